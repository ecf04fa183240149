// The chick looks: Ethics, Classics & History, Science, Economics.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/figures/Accessories.h"
#include "art/figures/FigureParts.h"

namespace figures {
// The table is built on the first call, and later calls return the same one. Each look names only
// the parts it needs and the rest keep LookDef's defaults. Designated initialisers must follow the
// order in which LookDef declares its members, so a new part can't just be added at the end. The
// lambdas capture nothing and get all they need from the context. Inside each one, later shapes
// cover earlier ones, so the order of the calls is part of the drawing.
const std::vector<LookDef>& StudyLooks() {
  static const std::vector<LookDef> looks{
      // --- 0 Ethics ---------------------------------------------------------
      {.name = "goodchick",
       .outfit =
           [](Ctx& c) {
             // The coat goes first as the base; the collar, bow tie and star are then laid over
             // it.
             Coat(c, C(0x2c3e6b), kWhite, -15);
             Collar(c, kWhite);
             BowTie(c, kFigureRed, -17);
             Star(c, {-10, -26}, 5, kFigureGold);
           },
       .head =
           [](Ctx& c) {
             Oval(c, {-4, 18}, 10, 4, Shade(kChickYellow, 0.9f), 12);
           }},
      {.name = "gangster",
       .outfit =
           [](Ctx& c) {
             Coat(c, C(0x6c3483), kWhite, -15);
             // Three studs in a slanting row at (-20, -30), (-14, -26) and (-8, -22).
             for (int i = 0; i < 3; ++i) Circle(c, {-20.0f + i * 6, -30.0f + i * 4}, 2, C(0xf1c40f));
             GoldChain(c, -18, 2.6f);
           },
       .face =
           [](Ctx& c) {
             Sunglasses(c, C(0x111111), C(0x111111));
             Stroke(c, {{33, -10}, {45, -5}}, 1.2f, C(0xe0c080));
           },
       .head =
           [](Ctx& c) {
             c.p.FillPolygon({{-18, 12}, {22, 13}, {26, 22}, {-4, 24}, {-20, 19}}, C(0x2b2b2b));
           }},
      {.name = "volunteer",
       .outfit =
           [](Ctx& c) {
             Lower(c, -15, C(0xb7f000));
             // The two strips are 3 units high each and leave 4 units of the vest's colour between
             // them.
             Band(c, -27, -24, C(0xe8edf0));
             Band(c, -34, -31, C(0xff8a2a));
             // Painted in the chick's own yellow over the vest, so this reads as an open neck and
             // not as a piece of cloth. It has to come after Lower.
             Tri(c, {kFront - 7, -14}, {kFront + 7, -14}, {kFront, -24}, kChickYellow);
           },
       .head = [](Ctx& c) { Cap(c, C(0x27ae60), false); },
       .hand =
           [](Ctx& c) {
             // Hand parts begin with AtHand and end with Done, and the shapes between are given
             // around the hand as origin. Keep the two calls paired, with no return between them,
             // in any new hand part.
             AtHand(c, 20);
             // Two legs that start 2 units apart and end 4 apart, like open tongs; the oval sits
             // midway between the tips at x 5.
             Stroke(c, {{0, 2}, {3, -20}}, 1.6f, C(0x95a5a6));
             Stroke(c, {{2, 2}, {7, -20}}, 1.6f, C(0x95a5a6));
             Oval(c, {5, -22}, 4, 3, C(0xecf0f1));
             Done(c);
           }},
      {.name = "teacher",
       .glow = kFigureGold,
       .outfit =
           [](Ctx& c) {
             Coat(c, C(0x4f8a3c), C(0xfdfdfd), -14);
             Tie(c, C(0xc0392b));
             Circle(c, {kFront, -24}, 1.6f, kFigureGold);
             Rect4(c, -26, -36, 18, 14, C(0x8e2b2b), 2);  // the register
             // The gold strip is inset by 2 units on the left, the right and the bottom of the
             // register, so it must be drawn after it.
             Rect4(c, -24, -34, 14, 2, kFigureGold);
           },
       .face = [](Ctx& c) { RoundGlasses(c, C(0x6d4c1f), 6.5f, 1.6f); },
       .hand =
           [](Ctx& c) {
             AtHand(c, -40);
             Stroke(c, {{0, 0}, {0, 32}}, 1.8f, C(0x8b5a2b));
             // The red tip is drawn last to cover the end of the stick.
             Circle(c, {0, 32}, 2, kFigureRed);
             Done(c);
           }},

      // --- 1 Classics & History ---------------------------------------------
      {.name = "graduate_student",
       .outfit =
           [](Ctx& c) {
             Lower(c, -14, C(0x8e9aaf));
             Rect4(c, kFront - 11, -38, 22, 9, C(0x7b879c), 3);
             Stroke(c, {{kFront - 4, -15}, {kFront - 4, -24}}, 1, kWhite);
             Stroke(c, {{kFront + 4, -15}, {kFront + 4, -24}}, 1, kWhite);
           },
       .face =
           [](Ctx& c) {
             // Shadows under the eyes, placed relative to kEyeFar and kEyeNear so that they follow
             // if the eyes are moved. The alpha of 0.55 lets the face show through.
             Oval(c, kEyeFar + Vec2{0, -5.5f}, 4, 1.6f, C(0x7d5ba6, 0.55f));
             Oval(c, kEyeNear + Vec2{0, -5.5f}, 4, 1.6f, C(0x7d5ba6, 0.55f));
           },
       .head =
           [](Ctx& c) {
             // The tufts are shaded from kChickYellow instead of having a colour of their own, so
             // they keep matching the body if that constant changes.
             Tri(c, {-6, 16}, {0, 17}, {-12, 27}, Shade(kChickYellow, 0.9f));
             Tri(c, {8, 17}, {14, 16}, {18, 27}, Shade(kChickYellow, 0.9f));
           },
       .hand =
           [](Ctx& c) {
             AtHand(c);
             // The cup widens from 10 units at the bottom to 12 at the top. The sleeve is 11 wide
             // to suit its middle, and the lid is 13 so that it sticks out on both sides.
             Quad(c, {-5, -6}, {5, -6}, {6, 8}, {-6, 8}, kWhite);
             Rect4(c, -5.5f, -1, 11, 5, C(0x8b5a2b));
             Rect4(c, -6.5f, 8, 13, 2.5f, C(0x5d4037), 1);
             // The steam is an effect and depends on c.fx; without it the cup is still complete.
             if (c.fx) Stroke(c, {{0, 12}, {2, 16}, {-1, 20}, {1, 24}}, 1, C(0xbdc3c7, 0.8f));
             Done(c);
           }},
      {.name = "official",
       .outfit =
           [](Ctx& c) {
             Lower(c, -14, C(0x1f6f6a));
             Collar(c, C(0xfdfdfd));
             Rect4(c, kFront - 8, -34, 16, 13, kFigureGold, 1.5f);
             // The blue field is inset by 2 units on all sides, which leaves an even gold frame.
             // The star at y -27.5 is at its exact centre.
             Rect4(c, kFront - 6, -32, 12, 9, C(0x1a5276), 1);
             Star(c, {kFront, -27.5f}, 3.2f, kWhite);
             Band(c, -39, -36, C(0x7b241c));
           },
       .head =
           [](Ctx& c) {
             Dome(c, {4, 12}, 18, 14, C(0x1c1c24));
             // The two side flaps mirror each other about x 4, the centre of the dome: both are 22
             // units away, with opposite angles. Move all the parts together.
             Oval(c, {-18, 20}, 10, 4.5f, C(0x1c1c24), 18);
             Oval(c, {26, 20}, 10, 4.5f, C(0x1c1c24), -18);
             Rect4(c, -15, 11, 38, 4, C(0x33333f), 2);
           }},
      {.name = "seonbi",
       .outfit =
           [](Ctx& c) {
             Lower(c, -14, C(0xf7f4ec));
             Stroke(c, {{kFront - 12, -14}, {kFront, -26}, {kFront + 12, -14}}, 2, C(0xd5d0c4));
             // A red and a blue cord, 4 units apart at the top and 7 at the bottom, so they seem
             // to hang loosely.
             Stroke(c, {{kFront - 2, -30}, {kFront - 4, -42}}, 1.4f, C(0xc0392b));
             Stroke(c, {{kFront + 2, -30}, {kFront + 3, -42}}, 1.4f, C(0x2e86de));
           },
       .head =
           [](Ctx& c) {
             // The wide brim comes first and the tall crown stands on it, both centred on x 4.
             // Both are partly transparent, so what is behind the hat shows faintly.
             Oval(c, {4, 14}, 36, 5, C(0x15151c, 0.8f));
             Rect4(c, -8, 14, 24, 15, C(0x15151c, 0.9f), 4);
             Stroke(c, {{27, 12}, {30, -2}, {28, -16}}, 1, C(0x4a3b2a));
           },
       .hand =
           [](Ctx& c) {
             AtHand(c, 10);
             c.p.FillArc({0, -4}, 15, 40, 100, C(0xfff4d6));
             // The ribs run from 40 to 140 degrees in steps of 25, which matches the 40 and 100
             // given to the arc, so the outer ribs lie on its edges. Change both if the fan is to
             // open wider.
             for (int i = 0; i < 5; ++i)
               Stroke(c, {{0, -4}, Vec2{0, -4} + Rot({15, 0}, 40.0f + i * 25)}, 0.8f, C(0x8b5a2b));
             Done(c);
           }},
      {.name = "king",
       .glow = kFigureGold,
       .outfit =
           [](Ctx& c) {
             Lower(c, -13, C(0xc0392b));
             Collar(c, C(0xf5d76e));
             // The smaller dark disc on top leaves a gold ring 2 units wide, and the gold line is
             // then drawn inside it.
             Circle(c, {kFront, -27}, 8.5f, kFigureGold);
             Circle(c, {kFront, -27}, 6.5f, C(0xa93226));
             Stroke(c, {{kFront - 4, -29}, {kFront - 1, -24}, {kFront + 2, -29}, {kFront + 4, -25}}, 1.5f, kFigureGold);
             Band(c, -38, -35, C(0x1e8449));
           },
       .head = [](Ctx& c) { Crown(c, kFigureGold, kFigureRed, 13, 1.0f); }},

      // --- 2 Science --------------------------------------------------------
      {.name = "nerd",
       .outfit =
           [](Ctx& c) {
             Lower(c, -15, C(0xf5f6fa));
             Collar(c, C(0xdcdde1));
             // The pocket is drawn first. The pens start at y -24, 2 units below its upper edge,
             // and end at different heights so that they look loosely stuck in.
             Rect4(c, kFront + 1, -31, 11, 9, C(0xdcdde1), 1);
             Rect4(c, kFront + 2.5f, -24, 1.6f, 6, C(0xe84118));
             Rect4(c, kFront + 5.5f, -24, 1.6f, 7, C(0x0097e6));
             Rect4(c, kFront + 8.5f, -24, 1.6f, 5, kFigureBlack);
           },
       .face =
           [](Ctx& c) {
             // The tinted lenses go under the frames. Their radius of 6.8 is less than the frames'
             // 7.2, so the rims cover their edges.
             Circle(c, kEyeFar, 6.8f, C(0xd6f0ff, 0.35f));
             Circle(c, kEyeNear, 6.8f, C(0xd6f0ff, 0.35f));
             RoundGlasses(c, C(0x1e1e1e), 7.2f, 2.6f);
           },
       .head =
           [](Ctx& c) {
             Oval(c, {-2, 18}, 14, 4.5f, Shade(kChickYellow, 0.88f), 10);
           }},
      {.name = "mechanic",
       .outfit =
           [](Ctx& c) {
             Lower(c, -27, C(0x2e6fb5));
             // The bib reaches 10 units to each side of kFront. The straps below run from the
             // shoulders to its upper corners, and the buttons come last to sit on the strap ends.
             Rect4(c, kFront - 10, -31, 20, 13, C(0x2e6fb5), 2);
             Quad(c, {-16, -12}, {-11, -10}, {kFront - 6, -20}, {kFront - 10, -21}, C(0x2e6fb5));
             Quad(c, {25, -10}, {29, -13}, {kFront + 10, -21}, {kFront + 6, -20}, C(0x2e6fb5));
             Circle(c, {kFront - 7, -20}, 1.6f, kFigureGold);
             Circle(c, {kFront + 7, -20}, 1.6f, kFigureGold);
             Oval(c, {-8, -5}, 3.5f, 2, C(0x3d3d3d, 0.6f));
           },
       .head = [](Ctx& c) { Cap(c, C(0xe84118), false); },
       .hand =
           [](Ctx& c) {
             AtHand(c, -25);
             Wrench(c);
             Done(c);
           }},
      {.name = "researcher",
       .outfit =
           [](Ctx& c) {
             Coat(c, C(0xfcfcfc), C(0xaed6f1), -14);
             // The pocket comes before the pen, which starts 2 units below the pocket's upper edge
             // and rises above it.
             Rect4(c, -20, -32, 10, 8, C(0xe8e8e8), 1);
             Rect4(c, -17, -26, 1.6f, 6, C(0x0097e6));
           },
       .face = [](Ctx& c) { Goggles(c, C(0x5d6d7e), C(0x9ff3ff, 0.45f)); },
       .head =
           [](Ctx& c) {
             Tri(c, {-10, 16}, {-2, 18}, {-16, 27}, Shade(kChickYellow, 0.9f));
             Tri(c, {0, 18}, {8, 18}, {2, 30}, Shade(kChickYellow, 0.9f));
             Tri(c, {10, 18}, {16, 16}, {20, 27}, Shade(kChickYellow, 0.9f));
           },
       .hand =
           [](Ctx& c) {
             AtHand(c, -10);
             Flask(c, C(0x2ecc71));
             if (c.fx)
               for (int i = 0; i < 3; ++i) {
                 // Each bubble is a third of a cycle from the next and starts again through fmod.
                 // It rises from y 12 to 28 while its radius shrinks from 2.4 to 0.6, so it is
                 // almost gone when it jumps back.
                 const float ph = std::fmod(c.time() * 0.9f + i / 3.0f, 1.0f);
                 Circle(c, {2.0f * Wave(ph), 12 + ph * 16}, 1.8f * (1 - ph) + 0.6f, C(0x7bed9f, 0.9f));
               }
             Done(c);
           }},
      {.name = "astronaut",
       .wing = C(0xe9edf2),
       .glow = C(0x74b9ff),
       .outfit =
           [](Ctx& c) {
             Lower(c, -11, C(0xf2f4f7));
             Rect4(c, kFront - 7, -32, 14, 10, C(0xb2bec3), 2);
             // Three knobs 4 units apart on the grey panel, which must be drawn before them.
             Circle(c, {kFront - 3.5f, -27}, 1.7f, kFigureRed);
             Circle(c, {kFront + 0.5f, -27}, 1.7f, C(0x0984e3));
             Circle(c, {kFront + 4.5f, -27}, 1.7f, kFigureGold);
             Rect4(c, -24, -26, 8, 6, C(0x0984e3), 1);
             Band(c, -14, -10, C(0x95a5a6));
           },
       .front =
           [](Ctx& c) {
             // The helmet is a front part because it has to lie over the face. The glass has an
             // alpha of only 0.28 to keep the eyes visible, and the ring from 26.5 to 28.5 covers
             // its edge at 28.
             Circle(c, {7, 0}, 28, C(0xbfe6ff, 0.28f));
             c.p.FillRing({7, 0}, 26.5f, 28.5f, C(0xdfe6e9, 0.9f));
             Oval(c, {-6, 14}, 7, 3.5f, C(0xffffff, 0.7f), 35);
             Oval(c, {22, 16}, 3, 2, kFigureGold);
           }},

      // --- 3 Economics ------------------------------------------------------
      {.name = "beggar",
       .outfit =
           [](Ctx& c) {
             Lower(c, -14, C(0x8d6e4f));
             Tri(c, {-30, -30}, {-22, -43}, {-14, -43}, C(0xffd64a));
             Rect4(c, -20, -28, 10, 9, C(0xb08d57), 1);
             // The stitches run along the patch's upper edge at y -19 over its full width, so the
             // patch and this line must move together.
             Stroke(c, {{-20, -19}, {-10, -19}}, 0.8f, C(0x5d4037));
             Rect4(c, 14, -36, 9, 8, C(0x6b8e23), 1);
           },
       .face =
           [](Ctx& c) {
             // The brows mirror each other about x 10.5, and their inner ends are 2 units lower
             // than the outer ones.
             Stroke(c, {{-1, 7}, {6, 5}}, 1.4f, kFigureInk);
             Stroke(c, {{15, 5}, {22, 7}}, 1.4f, kFigureInk);
           },
       .head =
           [](Ctx& c) {
             Tri(c, {-2, 17}, {6, 17}, {-6, 28}, Shade(kChickYellow, 0.85f));
           },
       .hand =
           [](Ctx& c) {
             AtHand(c);
             c.p.FillConvex({{-6, -6}, {6, -6}, {7, 7}, {2, 5}, {-7, 7}}, C(0xa4b0be));
             Oval(c, {0, 7}, 7, 2, C(0x747d8c));
             Circle(c, {2, 9}, 2.5f, kFigureGold);
             Done(c);
           }},
      {.name = "bank",
       .outfit =
           [](Ctx& c) {
             Lower(c, -15, C(0xfdfdfd));
             Collar(c, C(0xe5e5e5));
             Tie(c, C(0x1e8449));
             // Three bars of 3 units each are stacked without gaps. The top one is shifted by 1
             // and the colours alternate, so they can be told apart.
             Rect4(c, -22, -42, 10, 3, kFigureGoldDark, 1);
             Rect4(c, -22, -39, 10, 3, kFigureGold, 1);
             Rect4(c, -21, -36, 10, 3, kFigureGoldDark, 1);
           },
       .head =
           [](Ctx& c) {
             Headband(c, C(0x1e8449), 9);
             // The visor's alpha of 0.8 lets what lies beneath show through a little.
             Oval(c, {26, 11}, 15, 3.5f, C(0x27ae60, 0.8f), 4);
           },
       .hand =
           [](Ctx& c) {
             AtHand(c);
             // The darker inner disc leaves a bright rim of 1.6 units, which makes the circle look
             // like a coin.
             Circle(c, {0, 0}, 5, kFigureGold);
             Circle(c, {0, 0}, 3.4f, kFigureGoldDark);
             Done(c);
           }},
      {.name = "ceo",
       .wing = C(0x3b4446),
       .outfit =
           [](Ctx& c) {
             Coat(c, C(0x2d3436), kWhite, -14);
             Tie(c, C(0xc0392b));
             Rect4(c, -20, -24, 7, 3, kWhite, 1);
           },
       .head =
           [](Ctx& c) {
             c.p.FillPolygon({{-20, 10}, {20, 17}, {14, 22}, {-4, 23}, {-18, 18}}, Shade(kChickYellow, 0.85f));
           },
       .hand =
           [](Ctx& c) {
             AtHand(c);
             Rect4(c, -9, -14, 18, 13, C(0x6d4c41), 2);
             // The handle starts at y -1, exactly on the upper edge of the case, and rises to 3.
             // If the case changes height, these points must follow.
             Stroke(c, {{-4, -1}, {-4, 3}, {4, 3}, {4, -1}}, 1.6f, C(0x4e342e));
             Rect4(c, -1.5f, -6, 3, 2.5f, kFigureGold);
             Done(c);
           }},
      {.name = "politician",
       .glow = kFigureGold,
       .wingBias = 95,
       .outfit =
           [](Ctx& c) {
             Coat(c, C(0x1f3a68), kWhite, -14);
             Tie(c, C(0x0984e3));
             // The light band is 8 units wide at its upper end and the red one inside it only 3,
             // which leaves a light border on both sides. The red must come second, and the
             // rosette goes on after both.
             Quad(c, {-22, -8}, {-14, -8}, {26, -38}, {20, -42}, C(0xf5f6fa));
             Quad(c, {-19, -8}, {-16, -8}, {24, -39}, {21, -41}, kFigureRed);
             Circle(c, {-10, -22}, 4.5f, kFigureRed);
             Circle(c, {-10, -22}, 2.2f, kFigureGold);
           }},
  };
  return looks;
}
}  // namespace figures
