// Moonlight tales: the night forest with a full moon, and its five pieces of furniture.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/school/SchoolKit.h"
#include "art/school/SchoolPictures.h"

namespace schoolart {
namespace {
// Paints the night forest and its furniture as layers from far to near: sky, moon, two rows of
// trees, fireflies, then the floor. Glows are see-through discs laid under brighter ones. Pine
// serves only the backdrop here and is separate from the function of the same name in
// EventBoard.cpp, since both sit in unnamed namespaces. The furniture functions are independent of
// each other, and kMoonlightTalesPictures gathers them with the room.
void Pine(Painter& p, float x, float base, float h, Color c) {
  // Keeps the whole tree inside the room, as its lower tier reaches 0.32 of the height to each
  // side: a tree of 170 asked for at x 30 moves to 54.4. The height must stay below RW / 0.64, or
  // the limits swap over and std::clamp is undefined.
  x = std::clamp(x, h * 0.32f, RW - h * 0.32f);
  p.FillConvex({{x - h * 0.32f, base}, {x + h * 0.32f, base}, {x, base + h * 0.62f}}, c);
  // The upper tier starts at 0.36 of the height while the lower one ends at 0.62, so they overlap
  // and no gap shows between them.
  p.FillConvex({{x - h * 0.25f, base + h * 0.36f}, {x + h * 0.25f, base + h * 0.36f}, {x, base + h}}, c);
}
void MoonlightTalesRoom(Painter& p) {  // Moonlight tales: night forest with a full moon
  Wall(p, C(0x1a2a5a), C(0x304c8e));
  const Vec2 stars[] = {{60, 460},  {150, 400}, {260, 470},  {380, 430}, {470, 480}, {560, 410},
                        {640, 470}, {980, 450}, {1030, 360}, {330, 350}, {700, 380}};
  // Sizes cycle through 6, 9 and 12, and the 11 must match the number of stars above.
  for (int i = 0; i < 11; ++i) Twinkle(p, stars[i], 6 + (i % 3) * 3.0f, Alpha(C(0xfff3c0), 0.9f));
  // Moon with a glow and a rabbit shadow.
  p.FillCircle({840, 370}, 110, Alpha(C(0xfff3c0), 0.12f));
  // This disc lies on the wider, fainter one, so the glow deepens in steps towards the moon: 0.12
  // outside, about 0.28 where both overlap.
  p.FillCircle({840, 370}, 88, Alpha(C(0xfff3c0), 0.18f));
  p.FillCircle({840, 370}, 70, C(0xfff1b8));
  p.FillCircle({812, 392}, 12, C(0xf0dc98));
  p.FillCircle({866, 340}, 9, C(0xf0dc98));
  p.FillEllipse({850, 360}, 16, 12, Alpha(C(0xd8c080), 0.7f));
  p.FillEllipse({844, 380}, 4, 12, Alpha(C(0xd8c080), 0.7f), 10);
  p.FillEllipse({854, 381}, 4, 12, Alpha(C(0xd8c080), 0.7f), -10);
  // Layers of forest.
  for (int i = 0; i < 10; ++i) Pine(p, 30.0f + i * 115, kFloorTop + 40, 170 + (i % 3) * 40.0f, C(0x223a6a));
  // The nearer row stands 40 lower than the one before it and is darker; it must come second to
  // stand in front.
  for (int i = 0; i < 12; ++i) Pine(p, 70.0f + i * 90, kFloorTop, 150 + (i % 2) * 50.0f, C(0x172a52));
  Ridge(p, 0, RW, kFloorTop, 110, 18, 3, 0.5f, C(0x1a3358));
  // Fireflies.
  const Vec2 ff[] = {{200, 200}, {420, 160}, {610, 230}, {760, 170}, {950, 220}, {310, 280}};
  for (const Vec2& f : ff) {
    p.FillCircle(f, 11, Alpha(C(0xdfff8a), 0.25f));
    p.FillCircle(f, 4, C(0xf4ffb0));
  }
  Pillars(p, C(0x142042));
  Skirting(p, C(0x1f3a30));
  p.FillRect({0, 0, RW, kFloorTop - 3}, C(0x2c4a3c));
  for (float x = 30; x < RW; x += 120) {
    p.FillRect({x + 6, 14, 6, 14}, C(0xf0e6d0));
    // The cap's flat side is at y 27 and the stem's top at 28, so the cap covers the join. Both
    // are centred on x + 9.
    p.FillConvex(Arch({x + 9, 27}, 14, 10, true, 8), C(0xd86a6a));
  }
  Ceiling(p, C(0x142042));
}
void StumpSeat(Painter& p) {  // tree stump seat with mushrooms
  GroundShadow(p, 110, kGround, 80);
  Shape(p, {{44, kGround + 2}, {176, kGround + 2}, {160, 30}, {156, 110}, {64, 110}, {60, 30}}, C(0x8a5a3a), 5);
  Oval(p, {110, 112}, 48, 16, C(0xe2b07a));
  p.StrokeEllipse({110, 112}, 28, 8, 3, C(0xb8844a));
  p.FillRect({80, 40, 4, 60}, Alpha(kInk, 0.3f));
  p.FillRect({130, 36, 4, 60}, Alpha(kInk, 0.3f));
  for (int i = 0; i < 2; ++i) {
    // The left mushroom is drawn at 0.8 of the right one's size. Offsets from x and kGround are
    // multiplied by s, so a new part should be too.
    const float x = i ? 172.0f : 40.0f, s = i ? 1.0f : 0.8f;
    Box(p, {x - 6 * s, kGround, 12 * s, 30 * s}, 4, kCream, 3);
    // The cap's right corner goes in first and the arch follows, which leaves the flat underside
    // as the closing edge.
    std::vector<Vec2> cap{{x + 22 * s, kGround + 28 * s}};
    for (const Vec2& v : Arch({x, kGround + 28 * s}, 22 * s, 20 * s, true, 8)) cap.push_back(v);
    Shape(p, cap, C(0xe8534a), 3);
    p.FillCircle({x - 6 * s, kGround + 38 * s}, 3.5f, kWhite);
    p.FillCircle({x + 8 * s, kGround + 40 * s}, 3, kWhite);
  }
}
void FireflyJar(Painter& p) {  // firefly jar
  GroundShadow(p, 110, kGround, 56);
  p.FillCircle({110, 100}, 80, Alpha(C(0xdfff8a), 0.15f));
  // The glass is partly see-through, so the glow painted before it still shows. The fireflies come
  // after it and so are not dulled by it.
  Box(p, {62, kGround, 96, 150}, 24, C(0xe8f4ff, 0.45f));
  Box(p, {70, 160, 80, 26}, 6, C(0x9a6236));
  p.StrokePolyline(ArcPts({110, 186}, 24, 20, 160, 8), 4, kInk);
  const Vec2 ff[] = {{90, 50}, {128, 70}, {100, 104}, {132, 128}, {86, 136}, {116, 40}};
  for (const Vec2& f : ff) {
    p.FillCircle(f, 10, Alpha(C(0xdfff8a), 0.35f));
    p.FillCircle(f, 4.5f, C(0xf4ffb0));
  }
  p.FillRect({72, 40, 8, 90}, Alpha(kWhite, 0.5f));
}
void Storybook(Painter& p) {  // storybook on a lectern
  GroundShadow(p, 110, kGround, 60);
  Block(p, {70, kGround, 80, 18}, 6, C(0x5a3a6a));
  Box(p, {100, 30, 20, 90}, 4, C(0x6a4a7a));
  // The lectern, tilt, cover and pages use the same numbers as Spellbook in Magic.cpp, but nothing
  // is shared, so a change to one shape does not reach the other.
  p.PushTransform(Affine::Translate({110, 140}) * Affine::Rotate(10));
  Convex(p, {{-90, -26}, {90, -26}, {86, 6}, {-86, 6}}, C(0x5a3a6a));
  Shape(p, {{-84, -10}, {0, -18}, {0, 56}, {-84, 62}}, kCream, 3);
  Shape(p, {{0, -18}, {84, -10}, {84, 62}, {0, 56}}, kCream, 3);
  p.FillCircle({-42, 26}, 18, C(0x304c8e));
  p.FillCircle({-36, 30}, 10, C(0xfff1b8));
  for (int i = 0; i < 4; ++i) p.FillRect({14, 36.0f - i * 12, 58, 3}, Alpha(kInk, 0.4f));
  p.PopTransform();
  Twinkle(p, {40, 200}, 9, C(0xfff3c0));
  Twinkle(p, {184, 190}, 7, C(0xfff3c0));
}
void MoonRabbit(Painter& p) {  // moon rabbit pounding rice cakes
  GroundShadow(p, 110, kGround, 92);
  const Color fur = C(0xfbf8f4);
  Convex(p, {{130, kGround + 2}, {196, kGround + 2}, {204, 70}, {122, 70}}, C(0x9a6236));
  p.FillEllipse({163, 70}, 40, 8, kInk);
  p.FillEllipse({163, 70}, 36, 5, kCream);
  p.FillCircle({150, 76}, 8, C(0xffd4e0));
  p.FillCircle({170, 76}, 8, kWhite);
  Oval(p, {82, 64}, 48, 50, fur);
  Oval(p, {70, 142}, 13, 38, fur, 8);
  Oval(p, {98, 142}, 13, 38, fur, -8);
  p.FillEllipse({70, 144}, 6, 26, C(0xffd4e0), 8);
  p.FillEllipse({98, 144}, 6, 26, C(0xffd4e0), -8);
  // The head comes after the body and the ears: it reaches y 138 and hides the ears' lower ends,
  // which start near 104. The ears lean apart evenly about its middle, x 84.
  Disc(p, {84, 104}, 34, fur);
  p.FillCircle({74, 108}, 4, kInk);
  p.FillCircle({96, 108}, 4, kInk);
  p.FillCircle({68, 96}, 6, C(0xff8a9a, 0.55f));
  p.FillCircle({102, 96}, 6, C(0xff8a9a, 0.55f));
  p.FillCircle({85, 99}, 3, kPink);
  // The mallet swings about {134, 100}, beside the body. Its handle ends at 60 and the head starts
  // at 56, so they stay joined at any angle.
  p.PushTransform(Affine::Translate({134, 100}) * Affine::Rotate(-30));
  Box(p, {-5, -20, 10, 80}, 4, kWood, 3);
  Box(p, {-20, 56, 40, 24}, 8, kWoodDark, 3);
  p.PopTransform();
}
void FullMoonLantern(Painter& p) {  // Full Moon Lantern
  GroundShadow(p, 110, kGround, 70);
  p.FillCircle({110, 130}, 86, Alpha(C(0xfff3c0), 0.12f));
  p.FillCircle({110, 130}, 80, Alpha(C(0xfff3c0), 0.2f));
  Block(p, {70, kGround, 80, 20}, 6, C(0x3a4a7a));
  Box(p, {102, 32, 16, 30}, 4, C(0x3a4a7a), 3);
  Disc(p, {110, 130}, 66, C(0xfff1b8), 5);
  p.FillCircle({110, 130}, 48, C(0xfffbe0));
  p.FillCircle({88, 150}, 10, Alpha(C(0xf0dc98), 0.8f));
  p.FillCircle({132, 114}, 8, Alpha(C(0xf0dc98), 0.8f));
  // The moon spans y 64 to 196, and the two bands, at 58..70 and 190..202, each overlap it by 6. A
  // new radius means moving both bands, the cord above and the tassels below.
  Box(p, {88, 58, 44, 12}, 4, C(0xd8403a), 3);
  Box(p, {88, 190, 44, 12}, 4, C(0xd8403a), 3);
  Seg(p, {110, 202}, {110, 214}, kInk, 4);
  for (int i = 0; i < 3; ++i) Seg(p, {100.0f + i * 10, 58}, {100.0f + i * 10, 38}, C(0xd8403a), 3);
}
}  // namespace

// The furniture is listed by position, so a new order changes which piece gets which picture.
const ClassPictures kMoonlightTalesPictures{MoonlightTalesRoom,
                                            {StumpSeat, FireflyJar, Storybook, MoonRabbit, FullMoonLantern}};
}  // namespace schoolart
