// The chick looks: Film & Media, Swimming, Nature Studies, Moonlight Tales.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/figures/Accessories.h"
#include "art/figures/FigureParts.h"

namespace figures {
// Builds the table of Film & Media, Swimming, Nature Studies and Moonlight Tales looks once, on
// the first call, and hands out the same constant vector afterwards. An entry is plain data plus
// small drawing functions for the layers around the body; which slot a shape sits in decides
// whether it goes behind the body, on it or over the eyes. The functions hold no state, so
// movement comes from the Ctx's time and held things follow its wing tip. A transform pushed in a
// hook, or a hand block begun with AtHand, is closed in the same hook.
const std::vector<LookDef>& OutdoorLooks() {
  static const std::vector<LookDef> looks{
      // --- 8 Film & Media ---------------------------------------------------
      {.name = "leaflet",
       .outfit =
           [](Ctx& c) {
             Lower(c, -15, C(0x27ae60));
             Rect4(c, 12, -28, 10, 6, kWhite, 1.5f);
           },
       .head = [](Ctx& c) { Cap(c, C(0x2ecc71), false); },
       .hand =
           [](Ctx& c) {
             AtHand(c, 8);
             Rect4(c, -7, -9, 14, 18, C(0xffeaa7), 1);
             // The three sheets share one rectangle and fan out by their turns of 0, -10 and 8
             // degrees. Popping before the next push makes each turn start from the hand;
             // otherwise the last sheet would end up at -2. The pink block is drawn inside the
             // last push so that it tilts with its sheet.
             c.p.PushTransform(Affine::Rotate(-10));
             Rect4(c, -7, -9, 14, 18, C(0x81ecec), 1);
             c.p.PopTransform();
             c.p.PushTransform(Affine::Rotate(8));
             Rect4(c, -7, -9, 14, 18, kWhite, 1);
             Rect4(c, -5, 0, 10, 6, C(0xfd79a8));
             c.p.PopTransform();
             Done(c);
           }},
      {.name = "tree",
       .wing = C(0x5cae4a),
       .tuft = false,
       .outfit =
           [](Ctx& c) {
             Lower(c, -16, C(0x8b5a2b));
             Stroke(c, {{-12, -20}, {-14, -40}}, 1.2f, C(0x6d4320));
             Stroke(c, {{16, -22}, {18, -40}}, 1.2f, C(0x6d4320));
             Oval(c, {2, -30}, 3, 4, C(0x6d4320));
           },
       .head =
           [](Ctx& c) {
             // The crown is built from the sides inwards: the big middle circle overlaps the two
             // outer ones, the small ones lie on top, and the red fruit comes last so that no leaf
             // covers it.
             Circle(c, {-16, 18}, 12, C(0x44a340));
             Circle(c, {2, 26}, 15, C(0x5cb85c));
             Circle(c, {20, 18}, 12, C(0x44a340));
             Circle(c, {-4, 36}, 9, C(0x6cc56c));
             Circle(c, {14, 32}, 8, C(0x4cae4c));
             Circle(c, {10, 24}, 2.5f, kFigureRed);
           }},
      {.name = "camera",
       .outfit = [](Ctx& c) { Lower(c, -15, C(0x2c3e50)); },
       .head = [](Ctx& c) { Cap(c, C(0x7f8c8d), true); },
       .front =
           [](Ctx& c) {
             Rect4(c, 14, 6, 26, 15, C(0x2d3436), 2);
             Rect4(c, 40, 9, 8, 9, C(0x636e72), 1);
             Circle(c, {48, 13.5f}, 4.5f, C(0x74b9ff));
             // The reels reach down to 26 - 6 = 20 while the camera's top is at 21, so they
             // overlap it by 1 and look attached.
             Circle(c, {20, 26}, 6, C(0x2d3436));
             Circle(c, {33, 26}, 6, C(0x2d3436));
             Circle(c, {20, 26}, 2, C(0x95a5a6));
             Circle(c, {33, 26}, 2, C(0x95a5a6));
             Circle(c, {17, 17}, 1.5f, kFigureRed);
           }},
      {.name = "trophy",
       .wingBias = 150,
       .outfit =
           [](Ctx& c) {
             Coat(c, C(0x1a1a1a), kWhite, -14);
             BowTie(c, C(0x1a1a1a), -17);
           },
       .face =
           [](Ctx& c) {
             Oval(c, {23, -9}, 1.6f, 2.6f, C(0x74b9ff, 0.9f));
           },
       .hand =
           [](Ctx& c) {
             // The cup is scaled about its own origin and then moved to the wing tip, and it stays
             // upright whatever the wing's angle. With the rest angle of 150 and no pose angle,
             // Hand gives about (32, 7), which puts the cup's origin near (28, 15).
             c.p.PushTransform(Affine::Translate(c.Hand() + Vec2{-4, 8}) * Affine::Scale({1.3f, 1.3f}));
             c.p.FillConvex(Arch({0, 14}, 9, 12, false), kFigureGold);
             // The handle rings are centred at x -9 and 9, the bowl's own half width, so they sit
             // on its sides.
             c.p.FillRing({-9, 9}, 2, 4, kFigureGoldDark);
             c.p.FillRing({9, 9}, 2, 4, kFigureGoldDark);
             Rect4(c, -1.5f, -2, 3, 5, kFigureGoldDark);
             Rect4(c, -6, -6, 12, 4, kFigureGold, 1);
             Star(c, {0, 8}, 3, C(0xfff3b0));
             c.p.PopTransform();
           }},
      {.name = "movie",
       .glow = kFigureGold,
       .tuft = false,
       .outfit =
           [](Ctx& c) {
             Lower(c, -14, C(0x2c3e50));
             // The band ends at -13, 1 above the cloth's top edge at -14, and so hides that edge.
             Band(c, -18, -13, C(0xf1c40f));
           },
       .face = [](Ctx& c) { Sunglasses(c, C(0x111111), C(0x111111)); },
       .head =
           [](Ctx& c) {
             Oval(c, {2, 17}, 24, 8, C(0xc0392b), 8);
             Rect4(c, 1, 23, 2.5f, 5, C(0xc0392b));
           },
       .hand =
           [](Ctx& c) {
             AtHand(c, 70);
             c.p.FillConvex({{-3, -3}, {-3, 3}, {14, 9}, {14, -9}}, kWhite);
             // Both red pieces overlap the cone by 1, at its wide end (13 to 14) and at its narrow
             // end (-3 to -2), which leaves no seams.
             Rect4(c, 13, -9, 3, 18, kFigureRed, 1);
             Rect4(c, -6, -3, 4, 6, kFigureRed, 1);
             Done(c);
           }},

      // --- 9 Swimming -------------------------------------------------------
      {.name = "swimming",
       .tuft = false,
       .face = [](Ctx& c) { Goggles(c, C(0x0984e3), C(0x81ecec, 0.5f)); },
       .head =
           [](Ctx& c) {
             // At the cap's base, y 5, the body is about 28 wide on either side. The cap spans -29
             // to 33 and rises to 22, above the body's top at 19, so no yellow shows around it.
             Dome(c, {2, 5}, 31, 17, C(0xe84118));
             Oval(c, {-8, 15}, 6, 2.5f, C(0xffffff, 0.5f), 20);
           },
       .front = [](Ctx& c) { WaistRing(c, -32, C(0xff6b81), kWhite); }},
      {.name = "surfer",
       .back =
           [](Ctx& c) {
             Oval(c, {-38, -4}, 9, 40, C(0x00cec9), -10);
             Stroke(c, {{-43, 30}, {-31, -38}}, 2, kWhite);
           },
       .outfit =
           [](Ctx& c) {
             Lower(c, -32, C(0xf39c12));
             Circle(c, {-16, -37}, 2.4f, kWhite);
             Circle(c, {6, -39}, 2.4f, C(0xff7675));
             Circle(c, {22, -36}, 2.4f, kWhite);
             // Seven flowers hang from y -16 at the ends to -19 in the middle. They are 6 wide and
             // 6.5 apart, so they nearly touch, and the odd count gives both ends the same colour.
             for (int i = 0; i < 7; ++i)
               Circle(c, {-18.0f + i * 6.5f, -16.0f - 3 * std::sin(kPi * i / 6)}, 3, i % 2 ? C(0xff7675) : C(0xfdcb6e));
           }},
      {.name = "haenyeo",
       .tuft = false,
       .outfit =
           [](Ctx& c) {
             Lower(c, -7, C(0x222831));
             Band(c, -26, -24, C(0xf39c12));
           },
       .face =
           [](Ctx& c) {
             Oval(c, {11, -1}, 17, 9.5f, C(0x636e72));
             Oval(c, {11, -1}, 14.5f, 7.5f, C(0xc7ecee, 0.45f));
             Oval(c, {4, 2}, 3, 1.5f, C(0xffffff, 0.6f), 20);
           },
       .head =
           [](Ctx& c) {
             Dome(c, {1, 6}, 32, 16, C(0x222831));
           },
       .hand =
           [](Ctx& c) {
             AtHand(c);
             c.p.FillConvex(Arch({0, -8}, 8, 12, false), C(0x2d6a4f, 0.8f));
             // The strings run from 5 apart at the net's mouth to 2 apart at the bottom. The round
             // catch is drawn after them and covers their upper ends.
             for (int i = -1; i <= 1; ++i) Stroke(c, {{i * 5.0f, -8}, {i * 2.0f, -19}}, 0.8f, C(0xb7e4c7));
             Circle(c, {0, -2}, 10, C(0xff7f27));
             Oval(c, {-4, 3}, 3.5f, 2.2f, C(0xffffff, 0.55f), 20);
             Done(c);
           }},
      {.name = "duck",
       .tuft = false,
       .outfit = [](Ctx& c) { Band(c, 3, 20, C(0xfdfdfd)); },
       .head =
           [](Ctx& c) {
             Oval(c, {30, 11}, 12, 4.5f, C(0xffa502), -6);
             Oval(c, {31, 9}, 10, 2, C(0xe08e0b), -6);
             Circle(c, {12, 15}, 1.8f, kFigureInk);
             Circle(c, {20, 14}, 1.8f, kFigureInk);
             Oval(c, {-2, 22}, 3, 5, C(0xfdfdfd), 25);
           }},
      {.name = "otter",
       .body = C(0x9c6b45),
       .belly = C(0xe8cfa8),
       .glow = kFigureGold,
       .tuft = false,
       .back =
           [](Ctx& c) {
             Oval(c, {-38, -36}, 16, 6, C(0x7d5233), -25);
           },
       .outfit =
           [](Ctx& c) {
             // The muzzle reaches up to y 2 and so lies across the near eye at (19, -2). In the
             // face slot, which draws over the eyes, it would hide that eye.
             Oval(c, {18, -8}, 16, 10, C(0xe8cfa8));
           },
       .face = [](Ctx& c) { Whiskers(c, C(0x5d4037)); },
       .head = [](Ctx& c) { RoundEars(c, C(0x9c6b45), C(0x7d5233), 6); },
       .front =
           [](Ctx& c) {
             c.p.FillArc({4, -32}, 10, 20, 140, C(0xffc3a0));
             // The ribs stand at 40, 73, 106 and 139 degrees, and their length of 10 equals the
             // shell's radius; change both together.
             for (int i = 0; i < 4; ++i)
               Stroke(c, {{4, -32}, Vec2{4, -32} + Rot({10, 0}, 40.0f + i * 33)}, 0.8f, C(0xe17055));
             Oval(c, {-18, -26}, 4, 3, C(0x95a5a6));
           }},

      // --- 10 Nature Studies ------------------------------------------------
      {.name = "picnic",
       .tuft = false,
       .head =
           [](Ctx& c) {
             Oval(c, {4, 13}, 33, 6, C(0xe8c170));
             Dome(c, {4, 13}, 17, 12, C(0xf0cf86));
             // The ribbon runs from -13 to 21, exactly the crown's width of 17 on either side of x
             // 4.
             Rect4(c, -13, 13, 34, 3.5f, C(0xe84118));
           },
       .hand =
           [](Ctx& c) {
             AtHand(c);
             // The handle comes first: its feet at y -4 lie 1 below the basket's top at -3, so the
             // basket covers them.
             Stroke(c, Arch({0, -4}, 7, 8), 1.6f, C(0x8b5a2b));
             Rect4(c, -9, -14, 18, 11, C(0xc68642), 2);
             Stroke(c, {{-9, -9}, {9, -9}}, 0.8f, C(0x8b5a2b));
             Tri(c, {-6, -3}, {6, -3}, {0, 1}, kFigureRed);
             Done(c);
           }},
      {.name = "stone",
       .body = C(0x9aa0a6),
       .belly = C(0xb9bec3),
       .tuft = false,
       .outfit =
           [](Ctx& c) {
             Oval(c, {-18, -26}, 5, 3.5f, C(0x7f868c));
             Oval(c, {14, -36}, 4, 2.5f, C(0x7f868c));
             Oval(c, {-22, 4}, 3, 2, C(0x7f868c));
             Stroke(c, {{-28, -14}, {-20, -18}, {-22, -24}}, 1, C(0x6c7378));
           },
       .head =
           [](Ctx& c) {
             Stroke(c, {{6, 18}, {6, 25}}, 1.2f, C(0x27ae60));
             Oval(c, {3, 25}, 3.5f, 2, C(0x2ecc71), 30);
             Oval(c, {9, 26}, 3.5f, 2, C(0x2ecc71), -30);
           }},
      {.name = "sunflower",
       .back =
           [](Ctx& c) {
             // Sixteen petals stand 22.5 degrees apart on a circle of radius 40 and rock together
             // by up to 5 degrees. A petal spans 31 to 49 from the centre, so its inner end is
             // tucked in even at the body's shorter radius of 31. The even count keeps two petals
             // of one colour from meeting where the circle closes.
             for (int i = 0; i < 16; ++i) {
               const float a = 360.0f * i / 16 + 5 * Wave(c.time() / 2.4f);
               Oval(c, Vec2{0, BY} + Rot({RX + 6, 0}, a), 9, 5, i % 2 ? C(0xffb300) : C(0xffc933), a);
             }
             Oval(c, {-32, -42}, 11, 5, C(0x27ae60), 25);
             Oval(c, {32, -42}, 11, 5, C(0x27ae60), -25);
           },
       .head = [](Ctx& c) {}},
      {.name = "raccoon",
       .body = C(0x8e8e93),
       .belly = C(0xdcdcdc),
       .tuft = false,
       .back =
           [](Ctx& c) {
             // The tail's four ovals go 5 left and 5 up at a time, from (-36, -30) to (-51, -15),
             // and swap colour to make the rings.
             for (int i = 0; i < 4; ++i)
               Oval(c, {-36.0f - i * 5, -30.0f + i * 5}, 7, 6, i % 2 ? C(0x2d2d2d) : C(0xa8a8ad), -40);
           },
       .outfit =
           [](Ctx& c) {
             // The dark patches surround the eyes, so they belong on the body layer; the white
             // glints wait for the face layer, which comes over the eyes.
             Oval(c, kEyeFar + Vec2{-1, 0}, 8, 6, C(0x2d2d2d), -10);
             Oval(c, kEyeNear + Vec2{1, 0}, 8, 6, C(0x2d2d2d), 10);
             Oval(c, {28, -10}, 8, 6, C(0xf0f0f0));
           },
       .face =
           [](Ctx& c) {
             Circle(c, kEyeFar + Vec2{1, 1}, 1.2f, kWhite);
             Circle(c, kEyeNear + Vec2{1, 1}, 1.2f, kWhite);
           },
       .head = [](Ctx& c) { RoundEars(c, C(0x8e8e93), C(0x2d2d2d), 8); }},
      {.name = "weather",
       .glow = C(0x74b9ff),
       .tuft = false,
       .outfit =
           [](Ctx& c) {
             Coat(c, C(0x74b9ff), kWhite, -15);
             Collar(c, kWhite);
           },
       .head =
           [](Ctx& c) {
             // The sun is drawn before the cloud so that it peeks out from behind.
             Circle(c, {18, 30}, 7, C(0xfdcb6e));
             Cloud(c, {2, 20}, 18, C(0xf5f6fa));
           },
       .hand = [](Ctx& c) { Umbrella(c, C(0xfd79a8)); }},

      // --- 11 Moonlight Tales -----------------------------------------------
      {.name = "monkey",
       .body = C(0xa0643c),
       .belly = C(0xf0c896),
       .tuft = false,
       .back =
           [](Ctx& c) {
             Stroke(c, {{-30, -32}, {-44, -28}, {-48, -16}, {-42, -8}, {-36, -12}}, 3.5f, C(0x8a5230));
           },
       .outfit =
           [](Ctx& c) {
             Oval(c, {13, -4}, 21, 14, C(0xf0c896));
           },
       .head =
           [](Ctx& c) {
             // The body's edge at y 0 is about 31 from the centre, so the ear at -32 sits on the
             // outline, roughly half of it sticking out.
             Circle(c, {-32, 0}, 8, C(0xa0643c));
             Circle(c, {-32, 0}, 4.5f, C(0xf0c896));
           },
       .hand =
           [](Ctx& c) {
             AtHand(c, 20);
             c.p.FillPolygon(CrescentPts({0, 0}, 9, -60), C(0xfdd835));
             Done(c);
           }},
      {.name = "bandit",
       .back =
           [](Ctx& c) {
             Circle(c, {-28, 8}, 15, C(0x27ae60));
             Stroke(c, {{-36, 12}, {-30, 16}, {-24, 10}, {-30, 4}}, 1.5f, kWhite);
           },
       .outfit =
           [](Ctx& c) {
             Lower(c, -15, kWhite);
             // Stripes 3.5 high repeat every 8 units, from -40 to -20.5, leaving 4.5 of white
             // between them. Band bends them to the body's outline.
             for (int i = 0; i < 3; ++i) Band(c, -40.0f + i * 8, -36.5f + i * 8, C(0x2d3436));
             Band(c, -7, 4, C(0x1e1e1e));
             Stroke(c, {{-30, 0}, {-40, -4}, {-42, -10}}, 2, C(0x1e1e1e));
             Circle(c, {kFront + 4, -16}, 4, C(0x27ae60));
           },
       .face = [](Ctx& c) {}},
      {.name = "werewolf",
       .body = C(0x8a7f76),
       .belly = C(0xcfc6bd),
       .tuft = false,
       .back =
           [](Ctx& c) {
             Oval(c, {-36, -30}, 14, 8, C(0x6f655d), -35);
           },
       .outfit =
           [](Ctx& c) {
             // These tufts have the body's own colour and poke out past its edge, which makes the
             // round outline look shaggy. They must change along with the body colour.
             Tri(c, {-34, -6}, {-30, -16}, {-42, -14}, C(0x8a7f76));
             Tri(c, {26, -16}, {34, -12}, {36, -22}, C(0x8a7f76));
             c.p.FillPolygon({{-6, -16}, {0, -22}, {6, -18}, {12, -24}, {18, -18}, {20, -30}, {-4, -30}}, C(0xe7e0d9));
           },
       .head = [](Ctx& c) { PointyEars(c, C(0x8a7f76), C(0xf8a5c2)); },
       .hand =
           [](Ctx& c) {
             // The claws are placed from the wing tip in figure coordinates, without a transform,
             // so they follow the tip but point straight down at any wing angle.
             const Vec2 h = c.Hand();
             for (int i = -1; i <= 1; ++i)
               Tri(c, h + Vec2{i * 3.0f - 1, 0}, h + Vec2{i * 3.0f + 1, 0}, h + Vec2{i * 3.5f, -5}, kWhite);
           }},
      {.name = "ghost",
       .body = C(0xfafafa),
       .belly = C(0xffffff),
       .wing = C(0xeeeeee),
       .feet = false,
       .tuft = false,
       .lift = 5,
       .outfit =
           [](Ctx& c) {
             // The sheet starts with the body's left and right edges, and the hem then runs from
             // right to left so that the outline does not cross itself. Hem points are 8.5 apart
             // and alternate between -48 and -43, with a ripple of up to 2.5. At time 0 the second
             // one is at x 25.5, y -43 + 2.02, about -41.
             std::vector<Vec2> pts{{-RX, BY}, {RX, BY}};
             for (int i = 0; i <= 8; ++i) {
               const float x = RX - i * (2 * RX / 8), wob = 2.5f * Wave(c.time() * 0.8f + i * 0.15f);
               pts.push_back({x, -48.0f + (i % 2 ? 5 : 0) + wob});
             }
             c.p.FillPolygon(pts, C(0xfafafa));
             Oval(c, {12, -18}, 3.5f, 4.5f, C(0x636e72, 0.8f));
           }},
      {.name = "spirit",
       .body = C(0xe6e0ff),
       .belly = C(0xffffff),
       .glow = C(0xa29bfe),
       .feet = false,
       .tuft = false,
       .bodyAlpha = 0.85f,
       .lift = 6,
       .back =
           [](Ctx& c) {
             // The wisps shrink as they trail off to the left: 8 by 5, 6 by 4, then 4 by 3. The
             // width falls by 2 a step, so a fifth wisp would have none left.
             for (int i = 0; i < 3; ++i)
               Oval(c, {-20.0f - i * 9, -40.0f - i * 2}, 8.0f - i * 2, 5.0f - i, C(0xd6d0ff, 0.6f));
           },
       .head =
           [](Ctx& c) {
             c.p.FillPolygon(CrescentPts({4, 27}, 10, 20), C(0xfff3b0));
             Sparkle(c, {-16, 24}, 4, C(0xfff3b0));
           }},
  };
  return looks;
}
}  // namespace figures
