// Badges and icons (100 x 100), the egg and the nest.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/school/SchoolKit.h"
#include "art/school/SchoolPictures.h"

namespace schoolart {
namespace {
// Draws the badges, the button icons, the egg and the nest, each as a stack of plain shapes in its
// own small box with y growing upwards. Each icon function stands alone and can be called in any
// order; what matters is the order inside it, since later shapes cover earlier ones. Where an icon
// pushes a transform it pops it before returning, so the painter is handed back as it came. EggPts
// and Speaker are helpers private to the file.
std::vector<Vec2> EggPts(Vec2 c, float rx, float ry, int n = 36) {  // narrower at the top
  std::vector<Vec2> pts;
  for (int i = 0; i < n; ++i) {
    const float t = 2 * kPi * i / n, s = std::sin(t);
    // The width shrinks as the sine rises, so the upper half is slimmer than the lower. With rx
    // 40, the point at 45 degrees lies 25.1 from the axis and the one at 225 degrees 31.5; at the
    // middle the full 40 is kept.
    pts.push_back({c.x + rx * std::cos(t) * (1 - 0.16f * s), c.y + ry * s});
  }
  return pts;
}
}  // namespace
void BadgeAlarm(Painter& p) {
  // Discs of 44, 40 and 34 go down largest first, leaving an ink ring of 4 and a white ring of 6
  // round the red.
  p.FillCircle({50, 50}, 44, kInk);
  p.FillCircle({50, 50}, 40, kWhite);
  p.FillCircle({50, 50}, 34, C(0xf0473d));
  Shine(p, {38, 66}, 14, 7, 30);
  p.FillRoundedRect({44, 42, 12, 30}, 6, kWhite);
  p.FillCircle({50, 31}, 6.5f, kWhite);
}
void BadgeNew(Painter& p) {
  Shape(p, StarPts({50, 50}, 44, 33, 12), kGold);
  p.FillPolygon(StarPts({50, 50}, 34, 26, 12), C(0xffe27a));
  Shine(p, {36, 64}, 12, 6, 30);
  OutlinedPlus(p, {50, 50}, 32, 11, kWhite);
}
void IconHeart(Painter& p) {
  Shape(p, HeartPts({50, 46}, 44), C(0xff6b81), 5);
  Shine(p, {32, 62}, 11, 7, 35);
  p.FillCircle({66, 66}, 4, Alpha(kWhite, 0.6f));
}
void IconFeather(Painter& p) {
  // The feather is laid out upright around the origin and leans as a whole about the icon's
  // centre, so the coordinates down to PopTransform are offsets from {50, 50}.
  p.PushTransform(Affine::Translate({50, 50}) * Affine::Rotate(-40));
  std::vector<Vec2> vane = Painter::EllipsePoints({0, 4}, 23, 40, 0, 28);
  // The index is tied to the 28 points asked for above: another count moves the notch, and fewer
  // than 18 would write past the end of the vector.
  vane[17] = {-12, -8};  // a notch in the vane
  Shape(p, vane, C(0x8fd3f4), 5);
  std::vector<Vec2> half;
  // Dropping the points left of the shaft keeps the rest in order round the ellipse, so they still
  // form a convex outline with its flat side along the shaft.
  for (const Vec2& v : Painter::EllipsePoints({0, 4}, 19, 36, 0, 28))
    if (v.x >= 0) half.push_back(v);
  p.FillConvex(half, C(0xbde6fa));
  // The shaft runs down to -46 while the vane ends at 4 - 40 = -36, which leaves a bare quill of
  // 10.
  Seg(p, {0, -46}, {0, 36}, kInk, 4);
  for (int i = 0; i < 3; ++i) Seg(p, {0, -8.0f + i * 14}, {-16, -15.0f + i * 14}, Alpha(kInk, 0.6f), 3);
  for (int i = 0; i < 2; ++i) Seg(p, {0, 0.0f + i * 16}, {16, -6.0f + i * 16}, Alpha(kInk, 0.4f), 3);
  p.PopTransform();
}
void IconStar(Painter& p) {
  StarShape(p, {50, 48}, 44, kGold, 5);
  p.FillPolygon(StarPts({50, 48}, 26, 12), C(0xffe27a));
  Shine(p, {38, 60}, 8, 5, 30);
}
void IconSettings(Painter& p) {
  std::vector<Vec2> gear;
  for (int i = 0; i < 32; ++i) {
    const float a = 2 * kPi * i / 32;
    // Whole-number division pairs the points: i = 0 and 1 get radius 42, 2 and 3 get 30, and so
    // on. Four points make one tooth and one gap, so 32 points give 8 teeth.
    const float r = (i / 2) % 2 ? 30.0f : 42.0f;
    gear.push_back({50 + std::cos(a + kPi / 32) * r, 50 + std::sin(a + kPi / 32) * r});
  }
  Shape(p, gear, kSteel, 4);
  p.FillCircle({50, 50}, 26, Light(kSteel, 0.25f));
  // The hub is a cream disc painted on top, not a real hole, so it stays cream on any background.
  Disc(p, {50, 50}, 12, C(0xfff8e7));
  Shine(p, {38, 64}, 9, 5, 30);
}
void IconClose(Painter& p) {
  Disc(p, {50, 50}, 44, C(0xf0675a), 5);
  Shine(p, {36, 66}, 14, 7, 30);
  Cross(p, {50, 50}, 50, 15, 45, kWhite);
}
void IconPlus(Painter& p) {
  OutlinedPlus(p, {50, 50}, 76, 26, kGreen);
  p.FillRoundedRect({18, 52, 64, 8}, 4, Alpha(kWhite, 0.4f));
}
void IconPlay(Painter& p) {
  Shape(p, {{28, 12}, {86, 50}, {28, 88}}, kGreen, 6);
  p.FillConvex({{36, 62}, {62, 56}, {36, 76}}, Alpha(kWhite, 0.4f));
}
void IconStop(Painter& p) { Block(p, {14, 14, 72, 72}, 16, C(0xf0675a), 5); }
void IconFast(Painter& p) {
  // The arrows start at x 10 and 48. The first one's tip at 52 reaches into the second one's
  // notch, whose point is at 58, so they nest without the tip touching it.
  for (int i = 0; i < 2; ++i) {
    const float x = 10 + i * 38;
    Shape(p, {{x, 16}, {x + 42, 50}, {x, 84}, {x + 10, 50}}, C(0xffb13d), 5);
  }
}
void IconBook(Painter& p) {
  Shape(p, {{6, 22}, {50, 14}, {94, 22}, {94, 82}, {50, 74}, {6, 82}}, C(0xc0703a));
  // The pages stop at x 48 and start again at 52, so a strip of the cover shows between them as
  // the spine.
  Shape(p, {{12, 28}, {48, 22}, {48, 80}, {12, 84}}, kCream, 3);
  Shape(p, {{52, 22}, {88, 28}, {88, 84}, {52, 80}}, kCream, 3);
  for (int i = 0; i < 4; ++i) {
    const float y = 38 + i * 10.0f;
    Seg(p, {18, y + 2}, {42, y - 1}, Alpha(kInk, 0.45f), 2.5f);
    Seg(p, {58, y - 1}, {82, y + 2}, Alpha(kInk, 0.45f), 2.5f);
  }
  p.FillConvex({{64, 84}, {72, 84}, {72, 96}, {68, 92}, {64, 96}}, kRed);
}
void IconTrophy(Painter& p) {
  // Both handles are drawn in ink from radius 10 to 18 and then in gold from 13 to 15, leaving 3
  // of ink on either side. They come before the cup, which hides their inner halves.
  p.FillRing({24, 64}, 10, 18, kInk);
  p.FillRing({76, 64}, 10, 18, kInk);
  p.FillRing({24, 64}, 13, 15, kGoldDark);
  p.FillRing({76, 64}, 13, 15, kGoldDark);
  Block(p, {26, 8, 48, 14}, 5, C(0xb06a3a));
  Box(p, {42, 20, 16, 18}, 3, kGoldDark);
  Shape(p, {{22, 90}, {78, 90}, {76, 62}, {68, 44}, {50, 36}, {32, 44}, {24, 62}}, kGold, 5);
  Shine(p, {36, 72}, 6, 12, -10);
  StarShape(p, {50, 66}, 9, C(0xffe27a), 2.5f);
}
void IconSkin(Painter& p) {
  const std::vector<Vec2> shirt{{30, 12}, {70, 12}, {70, 56}, {80, 50}, {94, 70}, {70, 88}, {60, 88},
                                {50, 80}, {40, 88}, {30, 88}, {6, 70},  {20, 50}, {30, 56}};
  Shape(p, shirt, C(0x7fb8f0), 5);
  p.FillConvex({{40, 86}, {50, 78}, {60, 86}}, C(0xfff8e7));
  p.FillRect({32, 40, 36, 8}, Alpha(kWhite, 0.6f));
  Shine(p, {26, 68}, 6, 4, 35);
}
void IconShop(Painter& p) {
  // The handle is a full ring centred at y 64; the bag drawn afterwards reaches y 72 and covers
  // the lower part, leaving only a loop above it.
  p.FillRing({50, 64}, 14, 22, kInk);
  p.FillRing({50, 64}, 16.5f, 19.5f, C(0xc86a38));
  Block(p, {14, 10, 72, 62}, 14, kOrange, 5);
  p.FillCircle({36, 52}, 5, kInk);
  p.FillCircle({64, 52}, 5, kInk);
  p.StrokePolyline(ArcPts({50, 44}, 12, 200, 340, 8), 4, kInk);
}
void IconAlumni(Painter& p) {
  Box(p, {14, 8, 72, 44}, 4, C(0xf4e2c4));
  Convex(p, {{8, 50}, {92, 50}, {50, 68}}, C(0xd9805a));
  for (int i = 0; i < 4; ++i) p.FillRect({24.0f + i * 16, 14, 6, 32}, C(0xc9a77c));
  Convex(p, {{50, 94}, {92, 80}, {50, 66}, {8, 80}}, C(0x3b3f5c));
  p.FillConvex({{34, 74}, {66, 74}, {64, 62}, {36, 62}}, C(0x2e3148));
  Seg(p, {80, 80}, {82, 62}, kGold, 3);
  p.FillCircle({82, 60}, 4, kGold);
}
void IconArrowUp(Painter& p) {
  Shape(p, {{50, 94}, {90, 52}, {66, 52}, {66, 8}, {34, 8}, {34, 52}, {10, 52}}, kGreen, 5);
  p.FillConvex({{40, 14}, {46, 14}, {46, 56}, {40, 56}}, Alpha(kWhite, 0.35f));
}
void IconAuto(Painter& p) {
  // The second arrow is the first turned by 180 degrees. Each band spans 135 degrees, which leaves
  // a gap of 45 for the arrowhead.
  for (int i = 0; i < 2; ++i) {
    const float a0 = i == 0 ? 20.0f : 200.0f;
    Shape(p, ArcBand({50, 50}, 24, 38, a0, a0 + 135, 12), C(0x5ab4f0), 3.5f);
    const float ah = Rad(a0 + 135);
    // The tip lies at radius 31, midway between the band's 24 and 38, and 0.45 radians (about 26
    // degrees) past its end, so some 19 degrees stay free before the other band. The base runs
    // from 16 to 46, 8 beyond the band on each side.
    const Vec2 tip{50 + std::cos(ah + 0.45f) * 31, 50 + std::sin(ah + 0.45f) * 31};
    const Vec2 o{50 + std::cos(ah) * 46, 50 + std::sin(ah) * 46}, in{50 + std::cos(ah) * 16, 50 + std::sin(ah) * 16};
    Shape(p, {o, tip, in}, C(0x5ab4f0), 3.5f);
  }
  Disc(p, {50, 50}, 9, kGold, 3);
}
namespace {
void Speaker(Painter& p) {
  Shape(p, {{10, 36}, {28, 36}, {50, 16}, {50, 84}, {28, 64}, {10, 64}}, C(0xffc75a), 5);
  p.FillRect({14, 54, 12, 6}, Alpha(kWhite, 0.5f));
}
}  // namespace
void IconSound(Painter& p) {
  Speaker(p);
  p.StrokePolyline(ArcPts({50, 50}, 16, -45, 45, 8), 6, kInk);
  p.StrokePolyline(ArcPts({50, 50}, 32, -50, 50, 10), 6, kInk);
}
void IconMusic(Painter& p) {
  Oval(p, {28, 24}, 16, 12, C(0xb58cf0), -20);
  Oval(p, {74, 34}, 16, 12, C(0xb58cf0), -20);
  p.FillConvex({{38, 26}, {44, 26}, {44, 80}, {38, 78}}, kInk);
  p.FillConvex({{84, 36}, {90, 36}, {90, 90}, {84, 88}}, kInk);
  // The beam climbs 12 from left to right, and it is drawn after the stems so that it covers their
  // tops.
  p.FillConvex({{38, 70}, {90, 82}, {90, 94}, {38, 82}}, kInk);
  Shine(p, {24, 28}, 5, 3, -20);
  Shine(p, {70, 38}, 5, 3, -20);
}
void IconVibration(Painter& p) {
  p.PushTransform(Affine::Translate({50, 50}) * Affine::Rotate(-12));
  Box(p, {-18, -34, 36, 68}, 8, C(0x6f7fa0));
  p.FillRoundedRect({-12, -24, 24, 46}, 3, C(0xbfe6fa));
  p.FillCircle({0, -29}, 2.5f, kWhite);
  // The transform ends here so that the shake lines below stay upright beside the tilted phone.
  p.PopTransform();
  // The sign mirrors the zigzag: it starts at x 18 or 82 and swings 6 outwards, to 12 or 88.
  for (int s = -1; s <= 1; s += 2) {
    const float x = 50 + s * 32;
    p.StrokePolyline({{x, 26}, {x + s * 6, 36}, {x, 46}, {x + s * 6, 56}, {x, 66}, {x + s * 6, 76}}, 4, kInk);
  }
}
void IconBell(Painter& p) {
  Disc(p, {50, 14}, 9, kGoldDark);
  std::vector<Vec2> bell{{12, 24}, {88, 24}, {78, 36}, {76, 60}};
  // The dome runs from the right side at 0 degrees over to the left at 180, carrying on in the
  // direction of the points before it; reversed, the outline would cross itself.
  for (const Vec2& v : ArcPts({50, 60}, 26, 0, 180, 10)) bell.push_back(v);
  bell.push_back({22, 36});
  Shape(p, bell, kGold, 5);
  Disc(p, {50, 88}, 6, kGoldDark, 3);
  Shine(p, {38, 62}, 5, 12, -10);
}
void IconQuit(Painter& p) {
  Box(p, {16, 8, 54, 84}, 6, C(0x9a6236));
  p.FillRect({24, 14, 38, 72}, C(0x3a2a20));
  // The open door shares its hinge side, x 24, with the doorway. Its free edge is 82 tall against
  // 72 at the hinge, which makes it seem to swing towards the viewer.
  Shape(p, {{24, 14}, {50, 6}, {50, 88}, {24, 86}}, C(0xc98e55));
  p.FillCircle({44, 48}, 4, kGold);
  Shape(p, {{62, 42}, {78, 42}, {78, 32}, {95, 50}, {78, 68}, {78, 58}, {62, 58}}, kGreen, 4);
}
void IconLock(Painter& p) {
  p.FillConvex(ArcBand({50, 52}, 14, 26, 0, 180, 12), kInk);
  p.FillConvex(ArcBand({50, 52}, 17, 23, 0, 180, 12), kSteel);
  p.FillRect({24, 40, 6, 14}, kInk);
  p.FillRect({70, 40, 6, 14}, kInk);
  p.FillRect({27, 40, 3, 13}, kSteel);
  p.FillRect({70, 40, 3, 13}, kSteel);
  // The body reaches y 60 and so covers the shackle's feet, which end at 54; it has to come after
  // them.
  Block(p, {14, 8, 72, 52}, 10, kGold, 5);
  Disc(p, {50, 38}, 7, kInk, 1);
  p.FillRect({47, 20, 6, 16}, kInk);
}
void IconTeacher(Painter& p) {
  Disc(p, {50, 44}, 38, C(0xffd64a), 5);
  p.FillEllipse({50, 32}, 24, 14, C(0xfff1a8));
  Shape(p, {{42, 36}, {58, 36}, {50, 26}}, kOrange, 3);
  for (int s = -1; s <= 1; s += 2) {
    p.FillRing({50 + s * 15.0f, 48}, 8, 11, kInk);
    p.FillCircle({50 + s * 15.0f, 48}, 3.5f, kInk);
  }
  // The bridge joins the rims exactly: the lenses are centred at 35 and 65 with an outer radius of
  // 11, so their inner edges are at 46 and 54.
  Seg(p, {46, 48}, {54, 48}, kInk, 3);
  Convex(p, {{50, 96}, {88, 84}, {50, 72}, {12, 84}}, C(0x3b3f5c));
  Seg(p, {82, 84}, {84, 66}, kGold, 3);
  p.FillCircle({84, 64}, 4, kGold);
  p.FillCircle({24, 34}, 6, C(0xff8a9a, 0.55f));
  p.FillCircle({76, 34}, 6, C(0xff8a9a, 0.55f));
}
void IconLevel(Painter& p) {
  Disc(p, {50, 50}, 44, kGreen, 5);
  Shine(p, {34, 68}, 13, 7, 30);
  const std::vector<Vec2> arrow{{50, 80}, {74, 52}, {60, 52}, {60, 22}, {40, 22}, {40, 52}, {26, 52}};
  p.FillPolygon(arrow, kWhite);
}
void IconEgg(Painter& p, bool cracked) {  // 100 x 120
  GroundShadow(p, 50, 8, 36);
  Shape(p, EggPts({50, 54}, 40, 46), C(0xfff1d6), 5);
  // The lighter egg is smaller and shifted right and down, leaving about 12 of the darker shell at
  // the left and top but only 4 at the right and bottom.
  p.FillPolygon(EggPts({54, 50}, 32, 38), C(0xfff8e8));
  const Vec2 dots[] = {{34, 76}, {62, 82}, {70, 56}, {30, 44}, {52, 30}, {72, 34}, {44, 60}};
  // Size and angle come from the index, so the speckles look uneven yet are the same on each draw.
  // The loop's 7 must match the number of dots.
  for (int i = 0; i < 7; ++i) p.FillEllipse(dots[i], 3.5f + (i % 3), 2.5f + (i % 2), C(0xe0b98a), i * 25.0f);
  Shine(p, {32, 72}, 7, 13, -25);
  if (cracked) {
    p.StrokePolyline({{14, 58}, {26, 66}, {34, 54}, {46, 66}, {54, 52}, {64, 64}, {74, 52}, {86, 60}}, 4, kInk);
    // The two side cracks start at {46, 66} and {64, 64}, which are corners of the main crack;
    // move those together or the branches come loose.
    p.StrokePolyline({{46, 66}, {48, 76}}, 3, kInk);
    p.StrokePolyline({{64, 64}, {62, 72}, {66, 78}}, 3, kInk);
  }
}
void Nest(Painter& p) {  // 200 x 100
  Oval(p, {100, 56}, 92, 30, C(0x8a5a30));
  p.FillEllipse({100, 62}, 76, 18, C(0x5e3a20));
  const std::vector<Vec2> bowl{{8, 56}, {192, 56}, {180, 30}, {150, 12}, {100, 6}, {50, 12}, {20, 30}};
  // The bowl's straight top edge lies on the oval's middle line, y 56, with the same ends 8 and
  // 192. Drawn last, it covers the front half of the rim and leaves the back half and the hollow
  // showing above.
  Shape(p, bowl, C(0xc9914e), 4);
  for (int i = 0; i < 9; ++i) {
    const float x = 24 + i * 19.0f, d = (i % 2 ? 1.0f : -1.0f);
    // The sign flips the lean from straw to straw: the top at x 24 goes to 14, the next at 43 goes
    // to 65.
    Seg(p, {x, 50}, {x + 16 * d + 6, 22}, C(0xe8b86a), 3);
    Seg(p, {x + 4, 20}, {x + 16, 44}, C(0x9a6a36), 3);
  }
  for (int i = 0; i < 5; ++i) Seg(p, {30.0f + i * 32, 58}, {52.0f + i * 32, 64}, C(0xe8b86a), 3);
}
}  // namespace schoolart
