// The chick looks: Magic, Underworld, Ocean, Sky & Myth.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/figures/Accessories.h"
#include "art/figures/FigureParts.h"

namespace figures {
// Builds the table of Magic, Underworld, Ocean and Sky & Myth looks on the first call and returns
// the same constant vector from then on, so a reference or pointer to an entry stays good. An
// entry sets just the fields that differ from the LookDef defaults, in the order LookDef declares
// them, as designated initializers demand. The drawing is in lambdas that capture nothing, which
// lets them convert to Hook pointers; whatever moves is worked out afresh from the Ctx's time and
// pose. Within a hook later shapes cover earlier ones, so the order of calls is part of the
// picture.
const std::vector<LookDef>& MythLooks() {
  static const std::vector<LookDef> looks{
      // --- 12 Magic ---------------------------------------------------------
      {.name = "mouse",
       .body = C(0xb0b0b8),
       .belly = C(0xe8e8ee),
       .tuft = false,
       .back =
           [](Ctx& c) {
             Stroke(c, {{-30, -34}, {-46, -36}, {-52, -26}, {-46, -18}}, 2, C(0xf8a5c2));
           },
       .face =
           [](Ctx& c) {
             Circle(c, {38, -7.6f}, 2.6f, C(0xff8fab));
             Whiskers(c, C(0x636e72));
           },
       .head = [](Ctx& c) { RoundEars(c, C(0xb0b0b8), C(0xf8a5c2), 12); }},
      {.name = "zombie",
       .body = C(0x9bc48a),
       .belly = C(0xc8e0b8),
       .wingBias = 78,
       .farWingBias = -70,
       .outfit =
           [](Ctx& c) {
             Quad(c, {-30, -22}, {-26, -28}, {20, -38}, {18, -32}, C(0xf5f0e1));
             Quad(c, {-16, 6}, {-12, 2}, {0, 14}, {-4, 17}, C(0xf5f0e1));
             Stroke(c, {{16, -20}, {24, -26}}, 1, C(0x4b6043));
             // The stitches step 3 right and 2 down, close to the slope of the scar above (6 down
             // over 8), so all three cross it.
             for (int i = 0; i < 3; ++i)
               Stroke(c, {{17.0f + i * 3, -20.0f - i * 2}, {19.0f + i * 3, -25.0f - i * 2}}, 0.8f, C(0x4b6043));
           },
       .face =
           [](Ctx& c) {
             // The lids use the body's green and cover the upper part of the eyes, which makes
             // them look half shut. Other eye states are left as drawn. A change of the body
             // colour has to be repeated here.
             if (c.pose.eyes == EyeState::Open) {
               Dome(c, kEyeFar + Vec2{0, -0.5f}, 4.2f, 5.5f, C(0x9bc48a));
               Dome(c, kEyeNear + Vec2{0, -0.5f}, 4.5f, 5.5f, C(0x9bc48a));
             }
           }},
      {.name = "broom",
       .tuft = false,
       .back =
           [](Ctx& c) {
             // At this height the body is about 27 wide on either side of the centre, so a stick
             // from -40 to 46 shows at both ends although it is drawn behind.
             Stroke(c, {{-40, -36}, {46, -26}}, 3.5f, C(0x8b5a2b));
             c.p.FillPolygon({{-38, -33}, {-38, -39}, {-58, -46}, {-60, -36}, {-58, -26}}, C(0xe1b12c));
           },
       .outfit = [](Ctx& c) { Scarf(c, C(0x8e44ad), C(0xf39c12)); },
       .head =
           [](Ctx& c) {
             PointyHat(c, C(0x2d2d3a), C(0x2d2d3a), 30);
             Rect4(c, -12, 15, 32, 3, C(0x8e44ad));
           }},
      {.name = "pellucid",
       .body = C(0xbfefff),
       .belly = C(0xe8fbff),
       .wing = C(0xbfefff, 0.45f),
       .bodyAlpha = 0.38f,
       .front =
           [](Ctx& c) {
             // Taking the absolute value of the wave gives two pulses per unit of time, with the
             // first radius going from 3 to 5 and back. The 0.4 shift keeps the second sparkle out
             // of step with it.
             const float t = c.time();
             Sparkle(c, {-12, -20}, 3 + std::fabs(Wave(t)) * 2, C(0xffffff, 0.9f));
             Sparkle(c, {10, -32}, 2 + std::fabs(Wave(t + 0.4f)) * 2, C(0xffffff, 0.9f));
             Sparkle(c, {-20, 6}, 2.5f, C(0xffffff, 0.8f));
           }},
      {.name = "wizard",
       .glow = C(0x74b9ff),
       .tuft = false,
       .outfit =
           [](Ctx& c) {
             Lower(c, -12, C(0x4834d4));
             Star(c, {-14, -30}, 3, kFigureGold);
             Star(c, {20, -36}, 2.5f, kFigureGold);
             Beard(c, C(0xf5f6fa), true);
           },
       .head =
           [](Ctx& c) {
             PointyHat(c, C(0x273c9e), C(0x1e2f7a), 42);
             // The stars stand at fixed design points, not relative to the hat, so they need
             // moving by hand when the hat's arguments change.
             Star(c, {-2, 24}, 3, kFigureGold);
             Star(c, {10, 34}, 2.4f, kFigureGold);
             Star(c, {19, 54}, 3, kFigureGold);
           },
       .hand = [](Ctx& c) { Staff(c, C(0x8b5a2b), C(0x00d2ff)); }},

      // --- 13 Underworld ----------------------------------------------------
      {.name = "devil",
       .back =
           [](Ctx& c) {
             Stroke(c, {{-28, -30}, {-42, -28}, {-46, -16}}, 2.2f, C(0xd63031));
             Tri(c, {-50, -14}, {-42, -16}, {-46, -6}, C(0xd63031));
           },
       .head = [](Ctx& c) { Horns(c, C(0xd63031), 0.7f); },
       .hand =
           [](Ctx& c) {
             // Up to Done the points are relative to the held thing's own origin, not the
             // figure's. Done has to close the block before the hook returns, or the later drawing
             // would inherit the hand's placement.
             AtHand(c, -15);
             Stroke(c, {{0, -10}, {0, 20}}, 1.6f, C(0xd63031));
             Stroke(c, {{-5, 26}, {-5, 20}, {5, 20}, {5, 26}}, 1.6f, C(0xd63031));
             Stroke(c, {{0, 20}, {0, 27}}, 1.6f, C(0xd63031));
             Done(c);
           }},
      {.name = "demon",
       .body = C(0x8e5cc2),
       .belly = C(0xc7a6e8),
       .tuft = false,
       .back = [](Ctx& c) { BatWings(c, C(0x4b2d73)); },
       .face =
           [](Ctx& c) {
             Tri(c, {27, -11}, {29.5f, -11}, {28, -14.5f}, kWhite);
             Tri(c, {31, -10.5f}, {33.5f, -10.5f}, {32, -14}, kWhite);
             // The brows mirror each other about kFront, x 10 (-2 with 22, 6 with 14), and drop 3
             // towards it, which gives the angry look.
             Stroke(c, {{-2, 7}, {6, 4}}, 1.5f, kFigureInk);
             Stroke(c, {{14, 4}, {22, 7}}, 1.5f, kFigureInk);
           },
       .head =
           [](Ctx& c) {
             c.p.FillPolygon({{-16, 12}, {-6, 16}, {-18, 28}, {-30, 34}, {-24, 24}}, C(0x3d2b56));
             // This horn bends inwards at (30, 24), so it is not convex and needs FillPolygon.
             c.p.FillPolygon({{14, 16}, {24, 12}, {30, 24}, {40, 32}, {26, 30}}, C(0x3d2b56));
           }},
      {.name = "golem",
       .body = C(0x8d8d8d),
       .belly = C(0xa9a9a9),
       .wing = C(0x7d7d7d),
       .tuft = false,
       .width = 1.08f,
       .outfit =
           [](Ctx& c) {
             Stroke(c, {{-30, -2}, {-22, -8}, {-26, -16}}, 1.2f, C(0x5e5e5e));
             Stroke(c, {{22, -34}, {14, -38}}, 1.2f, C(0x5e5e5e));
             // With effects on, the rune's alpha swings between 0.7 and 1 and repeats every 0.8 of
             // time, half the wave's period of 1.6. With effects off it stays at full strength.
             const Color rune = C(0x48e5ff, c.fx ? 0.7f + 0.3f * std::fabs(Wave(c.time() / 1.6f)) : 1.0f);
             c.p.FillRing({kFront - 6, -28}, 4, 5.5f, rune);
             // The bar reaches 4 above and below the ring's centre at -28, exactly its inner
             // radius, so it spans the hole.
             Stroke(c, {{kFront - 6, -24}, {kFront - 6, -32}}, 1.2f, rune);
             Stroke(c, {{-20, -20}, {-16, -14}, {-12, -20}}, 1.2f, rune);
           },
       .head =
           [](Ctx& c) {
             Oval(c, {-6, 18}, 12, 4, C(0x6ab04c));
             Oval(c, {12, 17}, 8, 3, C(0x6ab04c));
             Circle(c, {10, 21}, 2, C(0xfdcb6e));
           }},
      {.name = "hades",
       .body = C(0xd7dbe6),
       .belly = C(0xf2f3f7),
       .glow = C(0x4aa3ff),
       .tuft = false,
       .back = [](Ctx& c) { Cape(c, C(0x1b1b2f), 6); },
       .outfit =
           [](Ctx& c) {
             Coat(c, C(0x1b1b2f), C(0x4b3b8f), -12);
             Tri(c, {-22, -8}, {-10, -14}, {-26, -20}, C(0x2d2a4a));
             Tri(c, {30, -10}, {22, -16}, {34, -22}, C(0x2d2a4a));
             Circle(c, {kFront, -14}, 2.5f, kFigureGold);
           },
       .head = [](Ctx& c) { FlameCrown(c); }},

      // --- 14 Ocean ---------------------------------------------------------
      {.name = "mermaid",
       .feet = false,
       .back =
           [](Ctx& c) {
             // The sway of up to 4 either way goes into one low corner of the tail and into all
             // corners of the fin. The tail's other corners stay put, so it swings from the hips
             // while the fin keeps its hold.
             const float sw = 4 * Wave(c.time() / 1.2f);
             c.p.FillPolygon({{-22, -30}, {22, -30}, {8, -46}, {-16 + sw, -50}, {-26, -44}}, C(0x00b894));
             c.p.FillPolygon({{-16 + sw, -48}, {-34 + sw, -40}, {-38 + sw, -54}, {-22 + sw, -54}}, C(0x55efc4));
           },
       .outfit =
           [](Ctx& c) {
             Lower(c, -28, C(0x00b894));
             for (int i = 0; i < 4; ++i) Stroke(c, Arch({-18.0f + i * 12, -36}, 5, 3, false, 6), 1, C(0x55efc4));
             // Pearls hang along half a sine wave: the first and last are at y -16, the middle one
             // (i = 3, x 3) at -18.5.
             for (int i = 0; i < 7; ++i) Circle(c, {-12.0f + i * 5, -16.0f - 2.5f * std::sin(kPi * i / 6)}, 2, kWhite);
           },
       .head =
           [](Ctx& c) {
             c.p.FillArc({-12, 17}, 9, 30, 120, C(0xff9ff3));
             // The ribs stand at 55, 90 and 125 degrees, even about straight up. Their length of 9
             // is the fan's radius, so the two change together.
             for (int i = 0; i < 3; ++i)
               Stroke(c, {{-12, 17}, Vec2{-12, 17} + Rot({9, 0}, 55.0f + i * 35)}, 0.8f, C(0xe056c8));
           }},
      {.name = "turtle",
       .back =
           [](Ctx& c) {
             // The shell reaches x -50 and the body covers it from about -34 on, which leaves some
             // 16 units in view. The smaller oval leaves a rim of 4.
             Oval(c, {-20, -8}, 30, 32, C(0x2d7a4a));
             Oval(c, {-20, -8}, 26, 28, C(0x3c9a5f));
             c.p.FillConvex(Painter::EllipsePoints({-24, -6}, 9, 9, 0, 6), C(0x2d7a4a));
             c.p.FillConvex(Painter::EllipsePoints({-34, 12}, 6, 6, 0, 6), C(0x2d7a4a));
             c.p.FillConvex(Painter::EllipsePoints({-36, -22}, 6, 6, 0, 6), C(0x2d7a4a));
           },
       .head = [](Ctx& c) { Headband(c, C(0x3c9a5f), 9); }},
      {.name = "poseidon",
       .glow = C(0x48dbfb),
       .tuft = false,
       .outfit =
           [](Ctx& c) {
             Lower(c, -14, C(0x16a085));
             Band(c, -18, -14, kFigureGold);
             Quad(c, {-20, -14}, {-14, -14}, {8, -43}, {2, -43}, kFigureGold);
             Beard(c, C(0xd6f5ff), false);
           },
       .head =
           [](Ctx& c) {
             const Color coral = C(0xff7675);
             Rect4(c, -14, 13, 36, 4, kFigureGold, 2);
             // The coral branches start at y 16, 1 below the top of the gold band at 17, so no gap
             // opens between them.
             Stroke(c, {{-8, 16}, {-10, 28}, {-14, 32}}, 2.2f, coral);
             Stroke(c, {{-10, 24}, {-4, 30}}, 2, coral);
             Stroke(c, {{4, 16}, {4, 34}}, 2.4f, coral);
             Stroke(c, {{4, 26}, {10, 30}}, 2, coral);
             Stroke(c, {{16, 16}, {18, 28}, {22, 30}}, 2.2f, coral);
             Circle(c, {4, 16}, 2.5f, kWhite);
           },
       .hand =
           [](Ctx& c) {
             AtHand(c, -10);
             Stroke(c, {{0, -14}, {0, 30}}, 2.2f, kFigureGold);
             Stroke(c, {{-7, 38}, {-7, 30}, {7, 30}, {7, 38}}, 2, kFigureGold);
             Stroke(c, {{0, 30}, {0, 40}}, 2, kFigureGold);
             Done(c);
           }},

      // --- 15 Sky & Myth ----------------------------------------------------
      {.name = "albatross",
       .body = C(0xf7f7f7),
       .belly = C(0xffffff),
       .tuft = false,
       .beak = C(0xf7b2a0),
       .back = [](Ctx& c) { FeatherWings(c, C(0x4a4a52), 1.1f); },
       .face =
           [](Ctx& c) {
             Oval(c, kEyeNear + Vec2{-2, 5}, 5, 1.6f, C(0x8a8a92), -10);
           }},
      {.name = "thunder",
       .feet = false,
       .tuft = false,
       .lift = 6,
       .face =
           [](Ctx& c) {
             Stroke(c, {{-2, 6}, {6, 4}}, 1.5f, kFigureInk);
             Stroke(c, {{14, 4}, {22, 6}}, 1.5f, kFigureInk);
           },
       .head =
           [](Ctx& c) {
             // Opposite turns make the tops of the outer bolts lean away from the middle one. That
             // one reaches down to 30 - 11 = 19, the top of the body.
             Bolt(c, {-6, 26}, 9, kFigureGold, 20);
             Bolt(c, {6, 30}, 11, C(0xfff200), 0);
             Bolt(c, {18, 25}, 8, kFigureGold, -20);
           },
       .front =
           [](Ctx& c) {
             Cloud(c, {0, -44}, 30, C(0x57606f));
             Cloud(c, {6, -46}, 22, C(0x747d8c));
             // The flash lasts 0.15 out of each 1.2 of time, an eighth, and is left out when
             // effects are off.
             if (c.fx && std::fmod(c.time(), 1.2f) < 0.15f) Bolt(c, {-20, -58}, 8, C(0xfff200));
           }},
      {.name = "angel",
       .back = [](Ctx& c) { FeatherWings(c, C(0xfdfdfd)); },
       .outfit =
           [](Ctx& c) {
             Lower(c, -14, kWhite);
             Band(c, -26, -23, kFigureGold);
           },
       .head =
           [](Ctx& c) {
             // At its lowest the halo's centre is at 30.5 and its squashed outer edge reaches
             // 15.75 * 0.32, about 5, below that. It thus stays near 25.5, clear of the body's top
             // at 19.
             FlatRing(c, {4, 32 + 1.5f * Wave(c.time() / 1.6f)}, 14, 3.5f, 0.32f, kFigureGold);
           }},
      {.name = "pontifex",
       .tuft = false,
       .outfit =
           [](Ctx& c) {
             Lower(c, -12, C(0xfdfdfd));
             // The two stripes are mirrored about kFront, x 0 to 6 and 14 to 20 at the top, and
             // shift 1 outwards at the hem. The gold band comes last to cover their upper ends.
             Quad(c, {kFront - 10, -12}, {kFront - 4, -12}, {kFront - 5, -43}, {kFront - 11, -42}, kFigureGold);
             Quad(c, {kFront + 4, -12}, {kFront + 10, -12}, {kFront + 11, -42}, {kFront + 5, -43}, kFigureGold);
             Band(c, -16, -12, kFigureGold);
           },
       .head =
           [](Ctx& c) {
             c.p.FillPolygon({{-12, 12}, {22, 12}, {22, 30}, {5, 46}, {-12, 30}}, C(0xfdfdfd));
             Rect4(c, -12, 12, 34, 4, kFigureGold);
             // The upright is centred on x 5 under the mitre's peak. At its top, y 44, the mitre
             // is still about 2.1 wide on either side, just enough for the bar's 2.
             Rect4(c, 3, 12, 4, 32, kFigureGold);
             Rect4(c, -1, 30, 12, 3.5f, kFigureGold);
           },
       .hand =
           [](Ctx& c) {
             AtHand(c, -8);
             Stroke(c, {{0, -14}, {0, 30}, {2, 36}, {8, 38}, {12, 34}, {10, 30}}, 2.2f, kFigureGold);
             Done(c);
           }},
  };
  return looks;
}
}  // namespace figures
