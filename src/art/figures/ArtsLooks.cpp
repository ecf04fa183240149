// The chick looks: Music, PE, Art & Design, Cooking.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/figures/Accessories.h"
#include "art/figures/FigureParts.h"

namespace figures {
// Builds a table of looks by subject on the first call and hands out that same table afterwards.
// An entry is data plus small drawing hooks, and fields it leaves out keep their LookDef defaults.
// DrawChick runs the hooks from back to front: back, outfit, face, head, front, hand. The outfit
// is drawn on a still pose with effects off and its picture is cached, so it must not depend on
// time, pose or c.fx; the other hooks run live and may. The y axis points up, with headwear above
// zero and clothes below.
const std::vector<LookDef>& ArtsLooks() {
  static const std::vector<LookDef> looks{
      // --- 4 Music ----------------------------------------------------------
      {.name = "busker",
       .outfit =
           [](Ctx& c) {
             Lower(c, -15, C(0xc0392b));
             // Three stripes 1.5 high, one every 8 units: the first runs from -38 to -36.5, the
             // last from -22 to -20.5. They follow Lower because later shapes cover earlier ones.
             for (int i = 0; i < 3; ++i) Band(c, -38.0f + i * 8, -36.5f + i * 8, C(0x7b241c));
             Stroke(c, {{-8, -15}, {-8, -43}}, 1.2f, C(0x7b241c));
             Stroke(c, {{22, -15}, {22, -43}}, 1.2f, C(0x7b241c));
           },
       .head =
           [](Ctx& c) {
             Dome(c, {2, 12}, 24, 11, C(0x7f8c8d));
             Oval(c, {22, 13}, 11, 3, C(0x636e72), 10);
           },
       .front = [](Ctx& c) { Guitar(c, C(0xd69a4e), C(0x6e4b2a), false); }},
      {.name = "rapper",
       .outfit =
           [](Ctx& c) {
             Lower(c, -14, C(0x2d98da));
             GoldChain(c, -18, 3);
             Circle(c, {kFront + 2, -29}, 5.5f, kFigureGold);
             Star(c, {kFront + 2, -29}, 3.5f, kFigureGoldDark);
           },
       .head = [](Ctx& c) { Cap(c, C(0xe74c3c), true); },
       .hand =
           [](Ctx& c) {
             // From AtHand to Done the coordinates are relative to the hand, so the item moves
             // with the wing. The two calls must stay paired, because DrawChick goes on drawing in
             // its own frame after this hook.
             AtHand(c, -30);
             Rect4(c, -2, -10, 4, 12, kFigureBlack, 1.5f);
             Circle(c, {0, 4}, 4.5f, C(0x95a5a6));
             Done(c);
           }},
      {.name = "dj",
       .outfit =
           [](Ctx& c) {
             Lower(c, -15, C(0x1e1e24));
             Bolt(c, {kFront, -28}, 8, C(0x00e5ff));
           },
       .head =
           [](Ctx& c) {
             Stroke(c, {{-28, 2}, {-22, 20}, {4, 28}, {28, 20}, {33, 0}}, 3.5f, C(0x2d2d2d));
             Oval(c, {-29, -2}, 7, 10, C(0xff2e88));
             Oval(c, {33, -4}, 7, 10, C(0xff2e88));
             Oval(c, {33, -4}, 4, 6, C(0x2d2d2d));
           },
       .hand =
           [](Ctx& c) {
             // The angle grows by 360 for each unit of time, one full turn; at time 0.25 it stands
             // at 90.
             AtHand(c, c.time() * 360);
             Circle(c, {0, 0}, 10, C(0x111111));
             c.p.FillRing({0, 0}, 6, 7, C(0x3a3a3a));
             Circle(c, {0, 0}, 3.5f, kFigureRed);
             // Everything else on the disc is centred, so this dot, 2 units off the middle, is
             // what makes the turning visible.
             Circle(c, {0, 2}, 0.8f, kWhite);
             Done(c);
           }},
      {.name = "rocker",
       .wing = C(0x2b2b2b),
       .tuft = false,
       .outfit =
           [](Ctx& c) {
             Coat(c, C(0x1e1e1e), C(0xf5f5f5), -14);
             // Paired studs run down both sides and draw closer: 9 units from kFront at y -17,
             // then 0.8 nearer and 5 lower at each step, ending 6.6 away at y -32.
             for (int i = 0; i < 4; ++i) {
               Circle(c, {kFront - 9.0f + i * 0.8f, -17.0f - i * 5}, 1.3f, C(0xdfe6e9));
               Circle(c, {kFront + 9.0f - i * 0.8f, -17.0f - i * 5}, 1.3f, C(0xdfe6e9));
             }
           },
       .head =
           [](Ctx& c) {
             // The spikes make a concave outline, so this needs FillPolygon and not FillConvex.
             // The entry turns the usual tuft off, which would otherwise share this spot.
             c.p.FillPolygon(
                 {{-14, 14}, {-16, 30}, {-6, 18}, {-4, 36}, {4, 19}, {10, 36}, {12, 18}, {22, 30}, {20, 14}},
                 C(0xe84393));
           },
       .front = [](Ctx& c) { Guitar(c, C(0xd63031), C(0xc8a165), true); }},
      {.name = "kpop",
       .glow = C(0xff77c8),
       .outfit =
           [](Ctx& c) {
             Lower(c, -14, C(0x9b59b6));
             for (int i = 0; i < 6; ++i) Circle(c, {-22.0f + i * 9, -24.0f - (i % 2) * 8}, 1.6f, C(0xfff0ff));
             Star(c, {kFront, -26}, 5, kFigureGold);
             Band(c, -16, -13, C(0xf8c8ff));
           },
       .head =
           [](Ctx& c) {
             Stroke(c, {{-26, 0}, {-18, 20}, {4, 27}, {26, 20}, {31, 4}}, 1.5f, C(0x636e72));
             // The arm starts near the end of the headset's band and stops just above the dot that
             // follows, so moving one means moving all three.
             Stroke(c, {{31, 2}, {36, -6}, {35, -11}}, 1.2f, C(0x636e72));
             Circle(c, {35, -12}, 2, C(0x2d3436));
             Tri(c, {-12, 20}, {-22, 26}, {-22, 14}, C(0xff77c8));
             Tri(c, {-12, 20}, {-2, 26}, {-2, 14}, C(0xff77c8));
             Circle(c, {-12, 20}, 2.5f, C(0xffb8e6));
           }},

      // --- 5 PE -------------------------------------------------------------
      {.name = "fitness_soft",
       .outfit =
           [](Ctx& c) {
             Band(c, -19, -13, kWhite);
             Rect4(c, -16, -34, 8, 18, kWhite, 2);
             Stroke(c, {{-16, -31}, {-8, -31}}, 1, C(0x74b9ff));
           },
       .head = [](Ctx& c) { Headband(c, C(0xff6fa5), 8); },
       .hand =
           [](Ctx& c) {
             // The weight is laid out symmetrically about the grip at x 0, with plates from -9 to
             // -5 and from 5 to 9; the 90 then turns the whole item by a quarter.
             AtHand(c, 90);
             Rect4(c, -6, -1, 12, 2, C(0x95a5a6));
             Rect4(c, -9, -4, 4, 8, C(0xff6fa5), 1.5f);
             Rect4(c, 5, -4, 4, 8, C(0xff6fa5), 1.5f);
             Done(c);
           }},
      {.name = "fitness_hard",
       .width = 1.08f,
       .wingBias = 55,
       .farWingBias = 55,
       .outfit =
           [](Ctx& c) {
             Lower(c, -16, C(0xd63031));
             // These ovals lie over the sides of the clothes and belong to the cached body
             // picture, so they don't swing with the wings. They use kChickYellow directly and
             // would not follow a .body colour set on this entry.
             Oval(c, {-27, -18}, 6, 8, kChickYellow);
             Oval(c, {27, -19}, 6, 8, kChickYellow);
             Stroke(c, {{kFront - 5, -26}, {kFront + 5, -26}}, 1, C(0xa82525));
             Stroke(c, {{kFront - 5, -32}, {kFront + 5, -32}}, 1, C(0xa82525));
             Stroke(c, {{kFront, -22}, {kFront, -36}}, 1, C(0xa82525));
           },
       .face =
           [](Ctx& c) {
             Stroke(c, {{-2, 7}, {6, 5}}, 1.6f, kFigureInk);
             Stroke(c, {{14, 5}, {22, 7}}, 1.6f, kFigureInk);
             Oval(c, {-22, 8}, 2, 3, C(0x74b9ff, 0.9f));
           },
       .head = [](Ctx& c) { Headband(c, kWhite, 9); },
       .hand =
           [](Ctx& c) {
             // The bar needs both hands, so it is built from their positions and not inside
             // AtHand. It reaches 6 units past each: hands at x -30 and 30 would give a bar from
             // -36 to 36, with plates centred on its ends.
             const Vec2 a = c.FarHand(), b = c.Hand();
             Stroke(c, {a + Vec2{-6, 0}, b + Vec2{6, 0}}, 2.4f, C(0x95a5a6));
             for (const Vec2& end : {a + Vec2{-6, 0}, b + Vec2{6, 0}}) {
               Rect4(c, end.x - 3, end.y - 9, 6, 18, C(0x2d3436), 2);
               Rect4(c, end.x - 1.5f, end.y - 6, 3, 12, C(0x636e72), 1);
             }
           }},
      {.name = "boxer",
       .outfit =
           [](Ctx& c) {
             Lower(c, -31, C(0x2980b9));
             Band(c, -31, -26, kFigureGold);
             Circle(c, {kFront, -28.5f}, 4, C(0xffe08a));
             Star(c, {kFront, -28.5f}, 2.6f, kFigureGoldDark);
             Stroke(c, {{kFront - 6, -32}, {kFront - 6, -43}}, 1, C(0x1f6391));
           },
       .front = [](Ctx& c) { Circle(c, c.FarHand(), 8.5f, C(0xc0392b)); },
       .hand =
           [](Ctx& c) {
             // Radius 9 against 8.5 for the far glove, which the front hook has already drawn, so
             // the near one looks closer and covers it where they overlap.
             Circle(c, c.Hand(), 9, C(0xe74c3c));
             Oval(c, c.Hand() + Vec2{-2, 3}, 3, 2, C(0xffffff, 0.5f));
           }},
      {.name = "climber",
       .tuft = false,
       .outfit =
           [](Ctx& c) {
             Band(c, -34, -30, C(0x2d3436));
             Quad(c, {-18, -30}, {-14, -30}, {-4, -43}, {-8, -43}, C(0x2d3436));
             Quad(c, {20, -30}, {24, -30}, {18, -43}, {14, -43}, C(0x2d3436));
             c.p.FillRing({-12, -20}, 9, 12, C(0xd9a05b));
             c.p.FillRing({20, -36}, 2, 3.5f, C(0xb2bec3));
           },
       .head =
           [](Ctx& c) {
             Dome(c, {4, 10}, 27, 17, C(0xf39c12));
             // The rim covers the dome's base at y 10. Its width of 54 is twice the dome's 27, and
             // -23 is 4 - 27, so both have the same left and right edges.
             Rect4(c, -23, 8, 54, 4, C(0xd68910), 2);
             Circle(c, {22, 15}, 4, C(0xfff3b0));
           }},
      {.name = "national_athlete",
       .glow = kFigureGold,
       .wingBias = 140,
       .outfit =
           [](Ctx& c) {
             Lower(c, -13, kWhite);
             Band(c, -22, -19, kFigureRed);
             Band(c, -26, -23, C(0x0652dd));
             Stroke(c, {{kFront + 2, -13}, {kFront + 2, -43}}, 1, C(0xb2bec3));
             Medal(c, kFigureGold, kFigureRed, -28);
           }},

      // --- 6 Art & Design ---------------------------------------------------
      {.name = "street_artist",
       .outfit =
           [](Ctx& c) {
             Lower(c, -15, C(0x34495e));
             Circle(c, {-14, -24}, 3, C(0xff6b6b));
             Circle(c, {14, -34}, 2.5f, C(0x48dbfb));
             Circle(c, {-2, -38}, 2, C(0xfeca57));
             Circle(c, {-18, 0}, 2, C(0x1dd1a1));
           },
       .head = [](Ctx& c) { Beanie(c, C(0x16a085), C(0x0e6655)); },
       .hand =
           [](Ctx& c) {
             AtHand(c);
             Rect4(c, -3.5f, -8, 7, 14, C(0xe74c3c), 2);
             Rect4(c, -1.5f, 6, 3, 3, kWhite);
             // The puffs are left out when effects are off. Their x goes 6, 9, 12, 15 while y
             // alternates between 8 and 10.
             if (c.fx)
               for (int i = 0; i < 4; ++i) Circle(c, {6.0f + i * 3, 8.0f + (i % 2) * 2}, 1.4f, C(0xff6b6b, 0.6f));
             Done(c);
           }},
      {.name = "cartoonist",
       .outfit =
           [](Ctx& c) {
             Lower(c, -15, kWhite);
             for (int i = 0; i < 3; ++i) Band(c, -40.0f + i * 8, -37.5f + i * 8, C(0x2d3436));
             // As part of the outfit this smudge lies under the cheeks, eyes and beak, which are
             // drawn later.
             Oval(c, {-8, -6}, 2.5f, 1.6f, C(0x2d3436, 0.7f));
           },
       .head =
           [](Ctx& c) {
             Quad(c, {-24, 6}, {-21, 4}, {-8, 22}, {-11, 24}, C(0x0984e3));
             Tri(c, {-24, 6}, {-21, 4}, {-25, 2}, C(0x2d3436));
           },
       .front =
           [](Ctx& c) {
             // The pad belongs to the front hook, which runs before the hand hook, so the pen can
             // pass over the paper.
             Rect4(c, -30, -40, 22, 18, kWhite, 1.5f);
             Rect4(c, -30, -24, 22, 2, C(0xb2bec3));
             Circle(c, {-19, -32}, 4, C(0xffd64a));
             Circle(c, {-17.5f, -31}, 0.8f, kFigureInk);
           },
       .hand =
           [](Ctx& c) {
             AtHand(c, -30);
             Rect4(c, -1, -8, 2, 14, kFigureBlack, 1);
             Done(c);
           }},
      {.name = "taylor",
       .outfit =
           [](Ctx& c) {
             Coat(c, C(0x8e5b3a), C(0xf3e5d0), -15);
             for (int i = 0; i < 3; ++i) Circle(c, {kFront + 4, -28.0f - i * 5}, 1.2f, C(0x3e2723));
             Rect4(c, kFront - 16, -38, 4, 24, C(0xffd32a), 1);
             Rect4(c, kFront + 12, -38, 4, 24, C(0xffd32a), 1);
             // Five marks on each strip, at -36, -31.5, -27, -22.5 and -18, within the strip's
             // span of -38 to -14. Each begins on the strip's left edge and covers half its width
             // of 4.
             for (int i = 0; i < 5; ++i) {
               Stroke(c, {{kFront - 16, -36.0f + i * 4.5f}, {kFront - 14, -36.0f + i * 4.5f}}, 0.6f, kFigureInk);
               Stroke(c, {{kFront + 12, -36.0f + i * 4.5f}, {kFront + 14, -36.0f + i * 4.5f}}, 0.6f, kFigureInk);
             }
           },
       .hand =
           [](Ctx& c) {
             AtHand(c);
             Circle(c, {0, 0}, 6, C(0xe84118));
             Stroke(c, {{-2, 3}, {-4, 9}}, 0.8f, C(0x95a5a6));
             Stroke(c, {{2, 4}, {3, 10}}, 0.8f, C(0x95a5a6));
             Circle(c, {-4, 9}, 1.3f, C(0x00a8ff));
             Circle(c, {3, 10}, 1.3f, C(0xfbc531));
             Done(c);
           }},
      {.name = "game_artist",
       .back =
           [](Ctx& c) {
             // The back hook runs before the body is drawn, so only what sticks out past the
             // body's outline shows, like a lowered hood.
             Oval(c, {-10, 2}, 26, 16, C(0x5f50d6));
           },
       .outfit =
           [](Ctx& c) {
             Lower(c, -14, C(0x6c5ce7));
             Rect4(c, kFront - 11, -38, 22, 9, C(0x5f50d6), 3);
             Stroke(c, {{kFront - 4, -15}, {kFront - 4, -24}}, 1, kWhite);
             Stroke(c, {{kFront + 4, -15}, {kFront + 4, -24}}, 1, kWhite);
           },
       .head =
           [](Ctx& c) {
             Stroke(c, {{-26, 0}, {-18, 20}, {4, 27}, {26, 20}, {31, 2}}, 2.5f, C(0x2d3436));
             Oval(c, {-27, -2}, 5, 7, C(0x00cec9));
             Stroke(c, {{-27, -6}, {-14, -14}}, 1.2f, C(0x2d3436));
           },
       .hand =
           [](Ctx& c) {
             AtHand(c, 10);
             Rect4(c, -9, -7, 18, 13, C(0x2d3436), 2);
             Rect4(c, -7.5f, -5.5f, 15, 10, C(0x81ecec), 1);
             // Three 2-unit pixels touching at their corners, two above and one below in the
             // middle.
             Rect4(c, -3, -3, 2, 2, kFigureRed);
             Rect4(c, 1, -3, 2, 2, kFigureRed);
             Rect4(c, -1, -5, 2, 2, kFigureRed);
             Done(c);
           }},
      {.name = "fashion",
       .glow = C(0xff9ff3),
       .outfit =
           [](Ctx& c) {
             Lower(c, -16, C(0x2d2d2d));
             // Nine puffs 6.5 apart go from x -26 to 26; with radius 4 they overlap into an
             // unbroken trim. The sine lets the row sag by 2.5 in the middle, to -18.5 at i = 4,
             // and the odd ones are raised by 1.5.
             for (int i = 0; i < 9; ++i) {
               const float x = -26.0f + i * 6.5f;
               Circle(c, {x, -16 - 2.5f * std::sin(kPi * i / 8) + (i % 2) * 1.5f}, 4,
                      i % 2 ? C(0xff77c8) : C(0xff9ff3));
             }
             Circle(c, {kFront + 14, -24}, 4, C(0xff77c8));
             Circle(c, {kFront + 15, -31}, 3.5f, C(0xff9ff3));
           },
       .face =
           [](Ctx& c) {
             // These opaque frames are painted after the eyes and hide what they cover, so the
             // lenses tint the white and not the eyes.
             c.p.FillPolygon({{-8, 5}, {10, 3}, {9, -6}, {0, -8}, {-7, -4}}, C(0xfdfdfd));
             c.p.FillPolygon({{12, 3}, {30, 5}, {28, -4}, {22, -8}, {13, -6}}, C(0xfdfdfd));
             Oval(c, {1, -1.5f}, 7, 5, C(0xff6fa5, 0.85f));
             Oval(c, {21, -1.5f}, 7, 5, C(0xff6fa5, 0.85f));
           },
       .head =
           [](Ctx& c) {
             Oval(c, {-8, 19}, 9, 4, C(0x2d2d2d), 20);
             Stroke(c, {{-10, 20}, {-16, 32}, {-12, 40}}, 2, C(0xff77c8));
           }},

      // --- 7 Cooking --------------------------------------------------------
      {.name = "glutton",
       .width = 1.12f,
       .outfit =
           [](Ctx& c) {
             c.p.FillConvex(Arch({kFront, -14}, 14, 18, false), C(0xfdfdfd));
             // The edge traces the very same arch as the fill above; change the numbers in both
             // calls together.
             Stroke(c, Arch({kFront, -14}, 14, 18, false), 1.6f, C(0xff7675));
             Circle(c, {kFront - 2, -24}, 1.5f, C(0xff7675));
             Circle(c, {kFront + 4, -20}, 1.5f, C(0xff7675));
           },
       .front =
           [](Ctx& c) {
             Fork(c, c.FarHand() + Vec2{0, 4});
           },
       .hand =
           [](Ctx& c) {
             AtHand(c, -15);
             Rect4(c, -1, -10, 2, 12, C(0xc7ced6), 1);
             Oval(c, {0, 5}, 4, 5.5f, C(0xc7ced6));
             Done(c);
           }},
      {.name = "chicken_boss",
       .outfit =
           [](Ctx& c) {
             Rect4(c, kFront - 14, -43, 28, 26, kWhite, 4);
             // The straps start at -18, just under the apron's top edge of -17, so no gap shows
             // between them.
             Stroke(c, {{kFront - 12, -18}, {kFront - 6, -10}}, 1.6f, kWhite);
             Stroke(c, {{kFront + 12, -18}, {kFront + 6, -10}}, 1.6f, kWhite);
             Rect4(c, kFront - 6, -34, 12, 7, C(0xe8e8e8), 1);
           },
       .head =
           [](Ctx& c) {
             Headband(c, kWhite, 9);
             Tri(c, {-26, 11}, {-34, 16}, {-33, 6}, kWhite);
             Circle(c, {14, 11}, 2.2f, kFigureRed);
           },
       .hand =
           [](Ctx& c) {
             AtHand(c);
             Rect4(c, -1, 0, 2, 8, C(0x2d3436));
             Rect4(c, -8, -12, 16, 12, C(0xb2bec3), 2);
             for (int i = 0; i < 3; ++i) Oval(c, {-4.0f + i * 4, -3}, 2.5f, 3, C(0xe1a140));
             Done(c);
           }},
      {.name = "gourmet",
       .outfit =
           [](Ctx& c) {
             Lower(c, -16, C(0x8e2b4f));
             Tri(c, {kFront + 6, -13}, {kFront + 22, -13}, {kFront + 14, -30}, kWhite);
             Circle(c, {kFront - 3, -28}, 1.3f, kFigureGold);
             Circle(c, {kFront - 3, -34}, 1.3f, kFigureGold);
           },
       .face =
           [](Ctx& c) {
             // The hole of radius 5.3 leaves the near eye visible: even its wide state, 5.2 at
             // full size, fits inside.
             c.p.FillRing(kEyeNear, 5.3f, 6.8f, kFigureGold);
             // The chain's first point is relative to the eye and lies on the ring's outer rim, as
             // (2, -6.5) is about 6.8 from the centre. The remaining points are fixed, so moving
             // kEyeNear would stretch the chain.
             Stroke(c, {{kEyeNear.x + 2, kEyeNear.y - 6.5f}, {16, -16}, {12, -22}}, 0.7f, kFigureGold);
             Stroke(c, {{26, -11}, {22, -13}, {19, -11}, {20, -9}}, 1.6f, C(0x5d4037));
           },
       .hand =
           [](Ctx& c) {
             AtHand(c);
             Rect4(c, -0.7f, -6, 1.4f, 8, C(0xdfe6e9));
             Oval(c, {0, -6}, 4, 1, C(0xdfe6e9));
             c.p.FillConvex(Arch({0, 6}, 5, 6, false), C(0x8e44ad, 0.85f));
             Done(c);
           }},
      {.name = "youtuber",
       .outfit =
           [](Ctx& c) {
             Lower(c, -15, kWhite);
             Rect4(c, kFront - 7, -31, 14, 10, C(0xff0000), 3);
             Tri(c, {kFront - 2, -23}, {kFront - 2, -29}, {kFront + 3.5f, -26}, kWhite);
           },
       .head = [](Ctx& c) { Cap(c, C(0x2d3436), false); },
       .hand =
           [](Ctx& c) {
             AtHand(c, -30);
             Stroke(c, {{0, 0}, {0, 34}}, 1.5f, C(0x636e72));
             // The phone starts at 32, 2 below the stick's end at 34, and the lens at 36 is its
             // centre. All of it leans with the -30 passed to AtHand.
             Rect4(c, -5, 32, 10, 8, C(0x2d3436), 2);
             Circle(c, {0, 36}, 2.5f, C(0x74b9ff));
             // Lit for the first half of each time unit: 2.3 leaves 0.3 and shows the light, 2.7
             // leaves 0.7 and doesn't. Without effects it stays off.
             if (c.fx && std::fmod(c.time(), 1.0f) < 0.5f) Circle(c, {4, 39}, 1.2f, kFigureRed);
             Done(c);
           }},
      {.name = "franchise",
       .glow = kFigureGold,
       .tuft = false,
       .outfit =
           [](Ctx& c) {
             Coat(c, C(0x273c75), kWhite, -14);
             Tie(c, kFigureGold);
           },
       .head =
           [](Ctx& c) {
             ChefHat(c, C(0xffd54a));
             Star(c, {4, 17.5f}, 3, C(0xe17055));
           },
       .hand =
           [](Ctx& c) {
             AtHand(c, -20);
             Rect4(c, -1, -4, 2, 14, C(0x8b5a2b));
             Rect4(c, -5, 9, 10, 9, kFigureGold, 2);
             Done(c);
           }},
  };
  // The reference stays valid until the program ends, so pointers into the table may be kept.
  return looks;
}
}  // namespace figures
