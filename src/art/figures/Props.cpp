// The props of the round, the minigame and the icons: egg, die, stamp, box,
// banner, currency icons, reward burst and school decoration.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/figures/FigureParts.h"

namespace figures {
namespace {
// Samples the outline from one angle to the other in degrees, both ends included, so n steps give
// n + 1 points and n must be above 0. The sine term narrows the upper half and widens the lower
// one, with the top at y 34 and the bottom at -42.
std::vector<Vec2> EggOutline(float from, float to, int n) {
  std::vector<Vec2> pts;
  for (int i = 0; i <= n; ++i) {
    const float a = Rad(Lerp(from, to, float(i) / n));
    const float s = std::sin(a);
    pts.push_back({30 * std::cos(a) * (1 - 0.13f * s), -6 + (s > 0 ? 40 : 36) * s});
  }
  return pts;
}
// Nine points zigzag between y -7 and -1 from x -30 to 30. Both ends are then set to -6 so that
// they meet the outline exactly where it crosses 0 and 180 degrees.
std::vector<Vec2> CrackLine() {
  std::vector<Vec2> pts;
  for (int i = 0; i <= 8; ++i) pts.push_back({-30.0f + i * 7.5f, -6.0f + (i % 2 ? 5 : -1)});
  pts.front().y = pts.back().y = -6;
  return pts;
}
void EggSpots(Ctx& c) {
  Oval(c, {-12, 14}, 4, 5, C(0xf3d9a4));
  Oval(c, {10, 22}, 3, 3.5f, C(0xf3d9a4));
  Oval(c, {14, -22}, 4.5f, 4, C(0xf3d9a4));
  Oval(c, {-16, -24}, 3, 2.5f, C(0xf3d9a4));
}
}  // namespace
void DrawEgg(Ctx& c) {
  const FigurePose& P = c.pose;
  const Color shell = C(0xfff8e7), rim = C(0xd9c29a);
  float wobble = 0;
  if (P.motion == Motion::Bob) wobble = 4 * Wave(P.phase);
  // The shaking covers the first 40 percent of the break and stops where the shell splits; the
  // same 0.4 picks the branch below, so the two must change together.
  if (P.motion == Motion::Break && P.phase < 0.4f) wobble = 10 * Wave(P.phase / 0.4f, 2.5f);
  // Moves the pivot to y kGround + 4 and back, so the egg rocks and squashes about a point at its
  // foot instead of about the origin.
  c.p.PushTransform(Affine::Translate({0, kGround + 4}) * Affine::Rotate(wobble) *
                    Affine::Scale({P.squashX, P.squashY}) * Affine::Translate({0, -kGround - 4}));
  if (P.motion != Motion::Break || P.phase < 0.4f) {
    auto outline = EggOutline(0, 360, 40);
    c.p.FillConvex(outline, rim);
    // Reuses the outline, shrunk about its own centre at y -6, so the rim colour stays visible all
    // round: about 1.8 units at the sides and 2 at the top.
    c.p.PushTransform(Affine::Translate({0, -6}) * Affine::Scale({0.94f, 0.95f}) * Affine::Translate({0, 6}));
    c.p.FillConvex(outline, shell);
    c.p.PopTransform();
    EggSpots(c);
    Oval(c, {-12, 18}, 5, 9, Alpha(kWhite, 0.7f), -25);
    if (P.motion == Motion::Break && P.phase > 0.1f) Stroke(c, CrackLine(), 1.8f, C(0x8d6e4f));
  } else {
    // Restarts the progress at 0 for the opening, so phase 0.4 gives u = 0, 0.7 gives 0.5 and 1
    // gives 1.
    const float u = (P.phase - 0.4f) / 0.6f;
    if (c.fx) c.p.FillCircleGradient({0, -2}, 30 + 40 * u, C(0xfff6c0, 1 - u), C(0xfff6c0, 0));
    auto crack = CrackLine();
    std::vector<Vec2> top = crack, bottom = crack;
    for (const Vec2& q : EggOutline(0, 180, 18)) top.push_back(q);
    // Going from 360 down to 180 follows the lower half, starting on the right where the crack
    // line ends.
    for (const Vec2& q : EggOutline(360, 180, 18)) bottom.push_back(q);
    std::reverse(top.begin(), top.begin() + static_cast<long>(crack.size()));
    // The square keeps the halves visible for longer: at u = 0.5 they still have 0.75 of their
    // opacity, and they reach 0 only at the end.
    const float fade = 1 - u * u;
    auto half = [&](const std::vector<Vec2>& pts) {
      c.p.FillPolygon(pts, Alpha(rim, fade));
      c.p.PushTransform(Affine::Translate({0, -6}) * Affine::Scale({0.93f, 0.93f}) * Affine::Translate({0, 6}));
      c.p.FillPolygon(pts, Alpha(shell, fade));
      c.p.PopTransform();
    };
    // Only the top half gets this transform. It lifts by up to 34 units and tips by 35 degrees,
    // while the bottom half stays in place.
    c.p.PushTransform(Affine::Translate({-6 * u, 34 * u}) * Affine::Rotate(-35 * u));
    half(top);
    c.p.PopTransform();
    half(bottom);
    std::reverse(bottom.begin(), bottom.begin() + static_cast<long>(crack.size()));
    // Five shards fan out over the upper side at 20, 55, 90, 125 and 160 degrees. The squared term
    // pulls them down more and more: at u = 0.5 a shard is 30 units out and has dropped 5.
    for (int i = 0; i < 5; ++i) {
      const Vec2 d = Rot({1, 0}, 20.0f + i * 35);
      const Vec2 at = Vec2{0, -4} + d * (10 + 40 * u) + Vec2{0, -20 * u * u};
      Tri(c, at, at + Rot({5, 0}, i * 70 + u * 300), at + Rot({0, 5}, i * 70 + u * 300), Alpha(shell, 1 - u));
    }
  }
  c.p.PopTransform();
}
namespace {
// Each layout row lists a 3 by 3 grid from the top left, row by row. For face 2 the cells 0 and 8
// are set, which gives pips at (-14, 14) and (14, -14) around the centre.
void Pips(Ctx& c, int face, Vec2 at, float s) {
  static const int layout[6][9] = {{0, 0, 0, 0, 1, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0, 1},
                                   {1, 0, 0, 0, 1, 0, 0, 0, 1}, {1, 0, 1, 0, 0, 0, 1, 0, 1},
                                   {1, 0, 1, 0, 1, 0, 1, 0, 1}, {1, 0, 1, 1, 0, 1, 1, 0, 1}};
  // Keeps the table index valid for any param that a pose carries.
  face = std::clamp(face, 1, 6);
  for (int i = 0; i < 9; ++i) {
    if (!layout[face - 1][i]) continue;
    const Vec2 q = at + Vec2{(i % 3 - 1) * 14.0f, (1 - i / 3) * 14.0f} * s;
    if (face == 1)
      Circle(c, q, 7.5f * s, C(0xe8434a));
    else
      Circle(c, q, 4.6f * s, C(0x2d3436));
  }
}
}  // namespace
void DrawDice(Ctx& c) {
  const FigurePose& P = c.pose;
  // During a roll, param holds the result that the die must land on; in any other motion the die
  // shows 1.
  int face = P.motion == Motion::DiceRoll ? P.param : 1;
  float spin = 0, hop = 0, squash = 1;
  if (P.motion == Motion::DiceRoll) {
    // The roll takes the first 70 percent of the phase, and the rest is for landing and showing
    // the result.
    const float u = std::min(1.0f, P.phase / 0.7f);
    if (u < 1) {
      // The squared factor slows the spin towards the end: 720 degrees at the start, 180 at u =
      // 0.5, and 0 on landing, so the die stops upright.
      spin = 720 * (1 - u) * (1 - u);
      hop = 34 * std::sin(kPi * u) * (1 - 0.4f * u);
      // Flickers through the faces while in the air, by time and not by phase. With a result of 3
      // and time 0.5 the sum is 10, 10 % 6 is 4, and face 5 shows. Once u reaches 1 this is
      // skipped and the real result stays.
      face = 1 + static_cast<int>(P.time * 14 + face) % 6;
    } else {
      // One short squash on landing: the height dips to 0.92 at phase 0.775 and is back at 1 from
      // 0.85 on, where min holds it.
      squash = 1 - 0.08f * std::sin(kPi * std::min(1.0f, (P.phase - 0.7f) / 0.15f));
    }
  } else if (P.motion == Motion::Bob) {
    hop = 3 * (1 + Wave(P.phase));
  }
  // The shadow is drawn before the transform, so it stays on the ground and only gets narrower as
  // the die rises.
  Oval(c, {0, kGround + 6}, 30 - hop * 0.3f, 5, C(0x000000, 0.18f));
  c.p.PushTransform(Affine::Translate({0, hop}) * Affine::Translate({0, -40}) * Affine::Scale({2 - squash, squash}) *
                    Affine::Translate({0, 40}) * Affine::Rotate(spin));
  // The top and right sides that give depth are drawn only for an upright die. Spin is exactly 0
  // unless a roll is still in progress.
  if (spin == 0) {
    c.p.FillConvex({{-26, 20}, {26, 20}, {36, 30}, {-16, 30}}, C(0xeeeeee));
    c.p.FillConvex({{26, -32}, {36, -22}, {36, 30}, {26, 20}}, C(0xcfd3d6));
  }
  Rect4(c, -27, -33, 54, 54, C(0xb2bec3), 9);
  Rect4(c, -26, -32, 52, 52, C(0xfdfdfd), 8);
  Pips(c, face, {0, -6}, 1);
  c.p.PopTransform();
}
void DrawStamp(Ctx& c) {
  const FigurePose& P = c.pose;
  // A setup pose counts as finished, so a still shows the full stamp at its normal size.
  const float ph = P.setup ? 1 : P.phase;
  float s = 1, a = 1;
  // Comes down from scale 2.2 to 0.9 while the ink fades in, then settles at 1 by phase 0.6.
  // Halfway through the drop, at 0.175, the scale is 1.55 and a is 0.5.
  if (ph < 0.35f) {
    s = 2.2f - 1.3f * (ph / 0.35f);
    a = ph / 0.35f;
  } else if (ph < 0.6f) {
    s = 0.9f + 0.1f * (ph - 0.35f) / 0.25f;
  }
  const Color ink = C(0xe0303a, 0.92f * a);
  c.p.PushTransform(Affine::Scale({s, s}));
  // The tilt has its own transform, popped before the text, so only the rings and stars lean while
  // the word stays level.
  c.p.PushTransform(Affine::Rotate(-12));
  c.p.FillRing({0, 0}, 38, 45, ink);
  c.p.FillRing({0, 0}, 31, 33.5f, ink);
  Star(c, {0, 26}, 4, ink);
  Star(c, {0, -26}, 4, ink);
  c.p.PopTransform();
  static const char* words[3] = {"정답", "正解", "GOOD!"};
  TextStyle st;
  // The English word has five letters against two characters in the others, so it gets a smaller
  // size to fit the same 64 unit box without wrapping.
  st.size = P.param == 2 ? 17 : 26;
  st.bold = true;
  st.wrap = false;
  st.color = ink;
  c.p.DrawText(words[std::clamp(P.param, 0, 2)], st, {-32, -16, 64, 32});
  c.p.PopTransform();
  if (c.fx && ph > 0.35f && ph < 0.8f) {
    // The splash starts as the stamp hits at 0.35 and has faded by 0.8. Its dots move from 48 to
    // 62 units out, so their centres start just beyond the outer ring at 45.
    const float u = (ph - 0.35f) / 0.45f;
    for (int i = 0; i < 6; ++i) Circle(c, Rot({48 + 14 * u, 0}, i * 60.0f + 15), 3 * (1 - u), C(0xe0303a, 1 - u));
  }
}
void DrawBox(Ctx& c) {
  const FigurePose& P = c.pose;
  // Any motion other than BoxOff shows the open, lit box, including the setup pose.
  const bool on = P.motion != Motion::BoxOff;
  const Color box = on ? C(0xff9f43) : C(0xa4a9ad), lid = on ? C(0xffbe76) : C(0xc1c6ca);
  const Color ribbon = on ? C(0xe84a5f) : C(0x7f868c);
  if (on && c.fx) {
    c.p.FillCircleGradient({0, 4}, 52, C(0xfff3b0, 0.8f), C(0xfff3b0, 0));
    for (int i = 0; i < 3; ++i) {
      // The three sparkles are a third of a cycle apart. Their size is 0 at both ends of the rise,
      // which hides the jump back to the bottom.
      const float u = std::fmod(P.phase + i / 3.0f, 1.0f);
      Sparkle(c, {-24.0f + i * 24, 10 + u * 36}, 5 * std::sin(kPi * u), kWhite);
    }
  }
  Rect4(c, -28, -42, 56, 40, box, 5);
  Rect4(c, -5, -42, 10, 40, ribbon);
  const float open = on ? 10 + 4 * Wave(P.phase) : 0;
  // The lid turns about its left end, which serves as the hinge. When off, it lies flat on the
  // box's upper edge at y -2.
  c.p.PushTransform(Affine::Translate({-32, -2 + open * 0.6f}) * Affine::Rotate(on ? 14 + open : 0));
  Rect4(c, 0, 0, 64, 12, lid, 4);
  Rect4(c, 27, 0, 10, 12, ribbon);
  Circle(c, {26, 15}, 6, ribbon);
  Circle(c, {38, 15}, 6, ribbon);
  c.p.PopTransform();
  if (on) {
    Circle(c, {0, 6}, 9, C(0xfff8e7));
    Eye(c, {-3, 7}, 0.6f);
    Eye(c, {4, 7}, 0.6f);
  } else {
    Zed(c, {24, 20}, 4, C(0x7f868c));
  }
}
void DrawBanner(Ctx& c, float aspect) {
  const FigurePose& P = c.pose;
  // The setup pose uses the middle of the run, where the banner hangs still at full opacity.
  const float ph = P.setup ? 0.5f : P.phase;
  const float halfW = std::clamp(50 * aspect, 60.0f, 180.0f);
  float drop = 0, fade = 1;
  // Falls in from 90 units above, then dips 8 below its place and comes back. Both parts give 0 at
  // phase 0.18, so there is no jump between them.
  if (ph < 0.18f)
    drop = 90 * (1 - ph / 0.18f);
  else if (ph < 0.3f)
    drop = -8 * std::sin(kPi * (ph - 0.18f) / 0.12f);
  // The comma puts both assignments under the if, so the banner fades and rises together; at phase
  // 0.925 it is half faded and 20 units up.
  if (ph > 0.85f) fade = 1 - (ph - 0.85f) / 0.15f, drop = 40 * (ph - 0.85f) / 0.15f;
  c.p.PushTint({1, 1, 1, fade});
  c.p.PushTransform(Affine::Translate({0, drop}));
  const Color red = C(0xe84a5f), dark = C(0xb33951);
  c.p.FillConvex({{-halfW - 24, -10}, {-halfW + 6, -10}, {-halfW + 6, 18}, {-halfW - 24, 18}}, dark);
  Tri(c, {-halfW - 24, -10}, {-halfW - 12, 4}, {-halfW - 24, 18}, C(0x000000, 0));
  c.p.FillConvex({{halfW - 6, -10}, {halfW + 24, -10}, {halfW + 24, 18}, {halfW - 6, 18}}, dark);
  Rect4(c, -halfW, -18, 2 * halfW, 40, red, 8);
  Rect4(c, -halfW + 4, -14, 2 * halfW - 8, 32, C(0xff6b81), 6);
  // The factor 1 - ph makes the bell's swing die away over the run.
  const float swing = 20 * Wave(ph, 3) * (1 - ph);
  c.p.PushTransform(Affine::Translate({0, 34}) * Affine::Rotate(swing));
  Dome(c, {0, -6}, 12, 14, kFigureGold);
  Rect4(c, -13, -8, 26, 4, kFigureGoldDark, 2);
  Circle(c, {0, -9}, 2.5f, kFigureGoldDark);
  c.p.PopTransform();
  static const char* words[3] = {"수업 시작!", "授業スタート!", "Class Start!"};
  TextStyle st;
  st.size = 22;
  st.bold = true;
  st.color = kWhite;
  st.outline = 2;
  st.outlineColor = dark;
  st.wrap = false;
  c.p.DrawText(words[std::clamp(P.param, 0, 2)], st, {-halfW + 8, -14, 2 * halfW - 16, 32});
  c.p.PopTransform();
  if (c.fx && !P.setup)
    for (int i = 0; i < 10; ++i) {
      // The pieces are a tenth of a cycle apart and fall from y 50 to -40, fading on the way. They
      // are drawn after the banner's transform is popped, so they don't move with it, but its tint
      // still fades them.
      const float u = std::fmod(ph * 1.4f + i / 10.0f, 1.0f);
      const Color cols[3] = {C(0xfeca57), C(0x48dbfb), C(0x1dd1a1)};
      c.p.PushTransform(Affine::Translate({-halfW + i * (2 * halfW / 9), 50 - u * 90}) *
                        Affine::Rotate(u * 540 + i * 50));
      Rect4(c, -2.5f, -1.5f, 5, 3, Alpha(cols[i % 3], 1 - u));
      c.p.PopTransform();
    }
  c.p.PopTint();
}
namespace {
void FeatherShape(Ctx& c, Vec2 at, float s, float rot) {
  c.p.PushTransform(Affine::Translate(at) * Affine::Rotate(rot) * Affine::Scale({s, s}));
  c.p.FillPolygon({{0, -34}, {-8, -16}, {-14, 4}, {-12, 20}, {-4, 34}, {2, 36}, {10, 20}, {13, 2}, {8, -18}},
                  C(0x7ec8ff));
  c.p.FillPolygon({{0, -30}, {-5, -12}, {-8, 6}, {-4, 26}, {1, 30}, {0, 0}}, C(0xb8e2ff));
  Stroke(c, {{2, -40}, {1, -10}, {0, 20}, {-2, 34}}, 2, C(0x3d7fb8));
  Stroke(c, {{-12, 10}, {-16, 14}}, 1.6f, C(0x7ec8ff));
  c.p.PopTransform();
}
}  // namespace
void DrawIcon(Ctx& c, int kind, int skin) {
  const FigurePose& P = c.pose;
  float s = 1, rise = 0, alpha = 1;
  if (P.motion == Motion::Bob) rise = 3 * Wave(P.phase);
  if (P.motion == Motion::Pop) {
    const float ph = P.phase;
    // Swells to 1.45 in the first quarter and shrinks to 1.2 by the end; both formulas give 1.45
    // at phase 0.25.
    s = ph < 0.25f ? 1 + 0.45f * ph / 0.25f : 1.45f - 0.25f * (ph - 0.25f) / 0.75f;
    rise = 24 * ph;
    alpha = ph > 0.6f ? 1 - (ph - 0.6f) / 0.4f : 1;
    // The rays are drawn before the tint and transform are pushed, so they stay centred while the
    // icon rises, and they fade at their own rate.
    if (c.fx)
      for (int i = 0; i < 8; ++i) {
        const Vec2 d = Rot({1, 0}, i * 45.0f);
        Stroke(c, {d * (30 + 24 * ph), d * (36 + 30 * ph)}, 3, C(0xfff3b0, 1 - ph));
      }
  }
  c.p.PushTint({1, 1, 1, alpha});
  c.p.PushTransform(Affine::Translate({0, rise}) * Affine::Scale({s, s}));
  switch (kind) {
    case FigureKind::Heart:
      Heart(c, {0, 2}, 30, C(0xc0392b));
      Heart(c, {0, 3}, 27, C(0xff4d6d));
      Oval(c, {-11, 12}, 6, 4, Alpha(kWhite, 0.7f), 35);
      break;
    case FigureKind::Feather:
      FeatherShape(c, {0, 0}, 1, -25);
      break;
    case FigureKind::Star:
      Star(c, {0, 0}, 34, kFigureGoldDark);
      Star(c, {0, 1}, 29, kFigureGold);
      Oval(c, {-8, 10}, 5, 3, Alpha(kWhite, 0.7f), 35);
      break;
    default:            // event items
      if (skin == 1) {  // songpyeon
        c.p.FillConvex(Arch({0, -12}, 32, 30), C(0xf8c8dc));
        c.p.FillConvex(Arch({0, -12}, 26, 24), C(0xfde2ec));
        Stroke(c, {{-28, -12}, {28, -12}}, 2, C(0xe6a1bd));
        Oval(c, {-10, 4}, 4, 6, Alpha(kWhite, 0.7f), -30);
      } else {  // lollipop
        Rect4(c, -2.5f, -44, 5, 30, C(0xf5f0e1), 2);
        Circle(c, {0, 2}, 26, C(0xff6b81));
        std::vector<Vec2> swirl;
        // The radius grows from 2 to 24 over 880 degrees, nearly two and a half turns, which keeps
        // the line's points inside the disc of radius 26.
        for (int i = 0; i <= 40; ++i) swirl.push_back(Rot({2 + i * 0.55f, 0}, i * 22.0f) + Vec2{0, 2});
        Stroke(c, swirl, 4, kWhite);
      }
      break;
  }
  c.p.PopTransform();
  c.p.PopTint();
}
void DrawReward(Ctx& c, int skin) {
  const float ph = c.pose.setup ? 0.3f : c.pose.phase;
  if (c.fx) c.p.FillRing({0, 0}, 10 + 50 * ph, 14 + 52 * ph, C(0xfff3b0, 1 - ph));
  for (int i = 0; i < 8; ++i) {
    const Vec2 d = Rot({1, 0}, i * 45.0f + 10);
    // The square root sends the pieces out fast and then slows them: at phase 0.25 they are
    // already 29 of their final 50 units out. The squared term makes them sink late.
    const Vec2 at = d * (8 + 42 * std::sqrt(ph)) + Vec2{0, -10 * ph * ph};
    // FeatherShape has fixed colours and takes no alpha, so the fade has to come from a tint.
    c.p.PushTint({1, 1, 1, 1 - ph * ph});
    if (skin == 1)
      FeatherShape(c, at, 0.3f, i * 45.0f);
    else
      Heart(c, at, 9, C(0xff4d6d));
    c.p.PopTint();
  }
}
void DrawSchool(Ctx& c, int skin, float aspect) {
  const float halfW = std::clamp(50 * aspect, 50.0f, 500.0f);
  const float sway = 2.5f * Wave(c.pose.setup ? 0 : c.pose.phase);
  std::vector<Vec2> rope;
  const int n = 12;
  for (int i = 0; i <= n; ++i) {
    const float x = -halfW + 2 * halfW * i / n, u = x / halfW;
    // The factor 1 - u * u is 0 at both ends and 1 in the middle, so the string hangs from y 30
    // down to 8 and sways most in the middle while its ends stay fixed.
    rope.push_back({x, 30 - 22 * (1 - u * u) + sway * (1 - u * u)});
  }
  if (skin == 2) {  // winter: snow on the string and twinkling lights
    Stroke(c, rope, 2, C(0x2d3436));
    const Color bulbs[4] = {C(0xff6b6b), C(0xfeca57), C(0x48dbfb), C(0x1dd1a1)};
    // Leaves out the first and last points, so no bulb hangs at the fixed ends.
    for (int i = 1; i < n; ++i) {
      const float tw = 0.55f + 0.45f * std::fabs(Wave(c.pose.time * 0.7f + i * 0.37f));
      if (c.fx) Circle(c, rope[i] + Vec2{0, -8}, 9, Alpha(bulbs[i % 4], 0.3f * tw));
      Oval(c, rope[i] + Vec2{0, -8}, 4, 6, Alpha(bulbs[i % 4], tw));
      Oval(c, rope[i] + Vec2{-3, 2}, 6, 2.5f, kWhite);
    }
    return;
  }
  Stroke(c, rope, 1.8f, C(0x8d6e4f));
  const Color basic[4] = {C(0xff6b81), C(0xfeca57), C(0x48dbfb), C(0x1dd1a1)};
  const Color harvest[4] = {C(0xe17055), C(0xfdcb6e), C(0xd35400), C(0x6ab04c)};
  // Stops before n because each flag spans rope[i] to rope[i + 1]. The 13 points give 12 places.
  for (int i = 0; i < n; ++i) {
    const Vec2 a = rope[i], b = rope[i + 1], m = (a + b) * 0.5f;
    const Color col = skin == 1 ? harvest[i % 4] : basic[i % 4];
    // Picks places 1, 4, 7 and 10, so one fruit follows every two leaves at most.
    if (skin == 1 && i % 3 == 1) {  // persimmons hang between the leaves
      Circle(c, m + Vec2{0, -9}, 7, C(0xf0932b));
      Oval(c, m + Vec2{0, -2}, 4, 1.8f, C(0x27ae60));
    } else {
      Tri(c, a, b, m + Vec2{sway * 0.6f, -26}, col);
    }
  }
}
}  // namespace figures
