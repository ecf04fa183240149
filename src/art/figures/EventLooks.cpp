// The chick looks: event outfits.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/figures/Accessories.h"
#include "art/figures/FigureParts.h"

namespace figures {
// Returns the table of event looks, built on the first call and kept unchanged afterwards, so
// references to its entries stay valid. Fields that an entry leaves out keep LookDef's defaults.
// The hooks capture nothing and take what moves, such as time, hand position and wing angle, from
// Ctx. Within a hook, later calls paint over earlier ones.
const std::vector<LookDef>& EventLooks() {
  static const std::vector<LookDef> looks{
      // --- event outfits ----------------------------------------------------
      {.name = "hanbok1",
       .wing = C(0xffb8d1),
       .outfit =
           [](Ctx& c) {
             // Skirt and jacket meet at y = -24. The collar and the two ribbon tails follow
             // because they lie on top.
             Lower(c, -24, C(0xe84a5f));
             Band(c, -24, -14, C(0xffd1e0));
             Stroke(c, {{kFront - 10, -14}, {kFront, -22}}, 2, kWhite);
             Quad(c, {kFront, -21}, {kFront + 3, -21}, {kFront + 6, -38}, {kFront + 2, -38}, C(0xc0392b));
             // This tail ends higher than the first, at -34 and not -38, so the bow hangs
             // unevenly.
             Quad(c, {kFront, -21}, {kFront - 2, -21}, {kFront - 6, -34}, {kFront - 3, -35}, C(0xc0392b));
           },
       .head =
           [](Ctx& c) {
             Circle(c, {-16, 16}, 6, C(0x3d2b1f));
             Rect4(c, -26, 8, 8, 3, C(0xe84a5f), 1);
           },
       .hand =
           [](Ctx& c) {
             // The stripes use the wing's own angle plus the look's bias, so they turn with the
             // sleeve. They lie 14, 17.5 and 21 units from the wing's pivot.
             const float a = c.pose.wingNear + c.bias;
             const Color stripes[3] = {C(0xfdcb6e), C(0x55efc4), C(0x74b9ff)};
             for (int i = 0; i < 3; ++i)
               Oval(c, kWingNear + Rot({3, -14.0f - i * 3.5f}, a), 6, 1.6f, stripes[i], a + 14);
           }},
      {.name = "hanbok2",
       .wing = C(0x55c1a8),
       .tuft = false,
       .outfit =
           [](Ctx& c) {
             Lower(c, -30, C(0x7f8fa6));
             Band(c, -30, -14, C(0x55c1a8));
             // The vest panel goes over the jacket but before the collar line, which has to stay
             // visible.
             Quad(c, {kFront - 2, -14}, {kFront + 16, -16}, {kFront + 14, -34}, {kFront - 2, -32}, C(0x273c75));
             Stroke(c, {{kFront - 10, -14}, {kFront, -22}}, 2, kWhite);
           },
       .head =
           [](Ctx& c) {
             Dome(c, {3, 10}, 24, 14, C(0x1c1c24));
             Quad(c, {-20, 20}, {-16, 12}, {-32, 0}, {-34, 6}, C(0x1c1c24));
           }},
      {.name = "santa",
       .wing = C(0xd63031),
       .tuft = false,
       .outfit =
           [](Ctx& c) {
             Lower(c, -14, C(0xd63031));
             // The fur trim spans -17 to -12 and so covers the coat's upper edge at -14.
             Band(c, -17, -12, kWhite);
             Band(c, -33, -29, C(0x2d3436));
             // The buckle runs from -33.5 to -28.5, half a unit past the belt on both sides, so it
             // stands out from it.
             Rect4(c, kFront - 4, -33.5f, 8, 5, kFigureGold, 1);
             Beard(c, kWhite, false);
           },
       .head =
           [](Ctx& c) {
             // The folded tip puts a notch in the outline, which calls for FillPolygon and not
             // FillConvex. The brim then hides the lower edge at y = 14, and the bobble covers the
             // tip.
             c.p.FillPolygon({{-20, 14}, {28, 14}, {18, 30}, {36, 26}, {6, 40}}, C(0xd63031));
             Rect4(c, -22, 10, 52, 7, kWhite, 3.5f);
             Circle(c, {37, 25}, 5, kWhite);
           }},
      {.name = "rudolph",
       .body = C(0xa0704a),
       .belly = C(0xdcb58a),
       .tuft = false,
       .outfit =
           [](Ctx& c) {
             Band(c, -19, -14, C(0xc0392b));
             Circle(c, {kFront, -22}, 3.5f, kFigureGold);
           },
       .face =
           [](Ctx& c) {
             Circle(c, {37, -7}, 4.8f, C(0xe8202a));
             // The highlight sits up and to the left of the nose's centre, which makes it look
             // round.
             Circle(c, {36, -5.5f}, 1.5f, C(0xffffff, 0.8f));
           },
       .head =
           [](Ctx& c) {
             const Color a = C(0x6d4320);
             Stroke(c, {{-8, 16}, {-14, 30}, {-22, 34}}, 2.6f, a);
             // The side branch starts at (-12, 26), on the line of the main antler, so the two
             // strokes join without a gap; the right antler is built alike.
             Stroke(c, {{-12, 26}, {-6, 34}}, 2.2f, a);
             Stroke(c, {{14, 16}, {20, 30}, {28, 32}}, 2.6f, a);
             Stroke(c, {{18, 26}, {16, 35}}, 2.2f, a);
           }},
      {.name = "winter",
       .tuft = false,
       .outfit = [](Ctx& c) { Scarf(c, C(0x0984e3), kWhite); },
       .head =
           [](Ctx& c) {
             Dome(c, {4, 10}, 26, 18, C(0xe17055));
             Rect4(c, -23, 7, 54, 7, kWhite, 3.5f);
             // Four triangles 9 units apart, with bases 4 wide, form the knitted pattern: the
             // first spans x = -14 to -10, the last 13 to 17.
             for (int i = 0; i < 4; ++i)
               Tri(c, {-14.0f + i * 9, 18}, {-10.0f + i * 9, 18}, {-12.0f + i * 9, 22}, kWhite);
             Circle(c, {4, 30}, 6, kWhite);
           },
       .hand = [](Ctx& c) { Circle(c, c.Hand(), 6, C(0xe17055)); }},
      {.name = "xmastree",
       .wing = C(0x2e8b57),
       .tuft = false,
       .outfit =
           [](Ctx& c) {
             c.p.FillConvex({{-40, -43}, {40, -43}, {20, -24}, {-20, -24}}, C(0x2e8b57));
             // The upper tier starts at -26, two units below the lower tier's top at -24, so no
             // body shows between them. Baubles and garland come last to lie over both.
             c.p.FillConvex({{-36, -26}, {36, -26}, {16, -12}, {-16, -12}}, C(0x3aa76d));
             Circle(c, {-18, -38}, 2.8f, kFigureRed);
             Circle(c, {14, -34}, 2.8f, kFigureGold);
             Circle(c, {-4, -20}, 2.5f, C(0x0984e3));
             Stroke(c, {{-30, -30}, {0, -36}, {30, -28}}, 1.2f, kFigureGold);
           },
       .head =
           [](Ctx& c) {
             c.p.FillConvex({{-16, 14}, {24, 14}, {4, 34}}, C(0x2e8b57));
             // The star rocks by 8 degrees around 90. The divisor 1.6 equals the length of the
             // idle animation, so a change to one may call for the other.
             Star(c, {4, 37}, 7, kFigureGold, 90 + 8 * Wave(c.time() / 1.6f));
           }},
      {.name = "snowman",
       .body = C(0xfafafa),
       .belly = C(0xffffff),
       .tuft = false,
       .beak = C(0xff7f27),
       .outfit =
           [](Ctx& c) {
             Band(c, -18, -12, C(0xd63031));
             // The scarf's loose end starts at -16, inside the band that spans -18 to -12, so it
             // seems to hang from it.
             Rect4(c, kFront - 12, -32, 7, 16, C(0xd63031), 2);
             // The buttons sit at y = -24, -30 and -36, shifted 4 units past the front line to
             // clear the scarf's end.
             for (int i = 0; i < 3; ++i) Circle(c, {kFront + 4, -24.0f - i * 6}, 2, C(0x2d3436));
           },
       .head = [](Ctx& c) { TopHat(c, C(0x2d3436), C(0xd63031)); },
       .hand =
           [](Ctx& c) {
             const Vec2 h = c.Hand();
             Stroke(c, {h, h + Vec2{8, -4}}, 1.4f, C(0x6d4320));
             // The side twig starts at (5, -2.5), which lies exactly on the main twig's line from
             // the hand to (8, -4).
             Stroke(c, {h + Vec2{5, -2.5f}, h + Vec2{8, 2}}, 1.2f, C(0x6d4320));
           }},
      {.name = "gingerman",
       .body = C(0xc68642),
       .belly = C(0xd9a066),
       .tuft = false,
       .outfit =
           [](Ctx& c) {
             // The icing is a zigzag with a point every 6 units from x = -30 to 30, alternating
             // between y = -30 and -34. It starts and ends high, so it is symmetric about the
             // middle.
             Stroke(c,
                    {{-30, -30},
                     {-24, -34},
                     {-18, -30},
                     {-12, -34},
                     {-6, -30},
                     {0, -34},
                     {6, -30},
                     {12, -34},
                     {18, -30},
                     {24, -34},
                     {30, -30}},
                    1.4f, kWhite);
             Circle(c, {kFront, -18}, 2.6f, C(0xff7675));
             Circle(c, {kFront, -25}, 2.6f, C(0x55efc4));
             Stroke(c, {{20, -14}, {24, -17}, {28, -14}}, 1.2f, kWhite);
           },
       .head =
           [](Ctx& c) {
             // The same icing idea on the brow: points 8 units apart, alternating between y = 12
             // and 15.
             Stroke(c, {{-14, 12}, {-6, 15}, {2, 12}, {10, 15}, {18, 12}}, 1.4f, kWhite);
           }},
  };
  return looks;
}
}  // namespace figures
