// The chick looks: plain and by grade.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/figures/Accessories.h"
#include "art/figures/FigureParts.h"

namespace figures {
namespace {
// The plain graduate's black gown and cap.
void GraduationGown(Ctx& c) {
  // The gown comes first, since the collar lies on it. Two of the graduation entries share this
  // function; the other two draw their own in their outfit hooks.
  Lower(c, -14, C(0x2d3436));
  Collar(c, kWhite);
}
// The {4, 19} and -5 are repeated in graduation_b and graduation_s, so change them there as well.
void GraduationCap(Ctx& c) { Mortarboard(c, {4, 19}, C(0x2d3436), kFigureGold, -5); }
}  // namespace

// Lists the plain looks and those told apart by a suffix. An entry with only a name draws the
// default chick. This group is joined first in the full table and PlainLook returns that table's
// front, so "chicken" must remain the first entry.
const std::vector<LookDef>& BasicLooks() {
  static const std::vector<LookDef> looks{
      // --- plain and by grade ---------------------------------------------
      {.name = "chicken"},
      {.name = "normal"},
      {.name = "normal_c",
       .back = [](Ctx& c) { Backpack(c, C(0x2ecc71)); },
       .outfit =
           [](Ctx& c) {
             // The bag is drawn by the back hook, behind the body, and its strap here, on top of
             // it.
             Strap(c, C(0x27ae60));
             Rect4(c, 12, -30, 10, 6, kWhite, 1.5f);
           }},
      {.name = "normal_b",
       .back = [](Ctx& c) { Backpack(c, C(0xe74c3c)); },
       .outfit = [](Ctx& c) { Strap(c, C(0xc0392b)); },
       .head = [](Ctx& c) { Cap(c, C(0x273c75), false, kFigureGold); }},
      {.name = "normal_s",
       .body = C(0xffcb2f),
       .belly = C(0xffe98a),
       .glow = kFigureGold,
       .back = [](Ctx& c) { Cape(c, C(0xd63031)); },
       .outfit = [](Ctx& c) { Medal(c, kFigureGold, C(0xd63031)); },
       .head = [](Ctx& c) { Crown(c, kFigureGold, kFigureRed, 14, 0.8f); }},
      {.name = "graduation", .mortarboard = true, .outfit = GraduationGown, .head = GraduationCap},
      {.name = "graduation_c",
       .mortarboard = true,
       .outfit = GraduationGown,
       .head = GraduationCap,
       .hand = [](Ctx& c) { Diploma(c); }},
      {.name = "graduation_b",
       .mortarboard = true,
       .outfit =
           [](Ctx& c) {
             Lower(c, -14, C(0x273c75));
             Collar(c, kWhite);
             Medal(c, C(0xdfe6e9), C(0x0984e3));
           },
       .head =
           [](Ctx& c) {
             Mortarboard(c, {4, 19}, C(0x273c75), C(0xdfe6e9), -5);
           },
       .hand = [](Ctx& c) { Diploma(c); }},
      {.name = "graduation_s",
       .glow = kFigureGold,
       .mortarboard = true,
       .outfit =
           [](Ctx& c) {
             Lower(c, -14, C(0x2d3436));
             // Two gold strips mirrored about kFront, 6 to 12 units away on each side, with the
             // outer lower corners 1 unit higher.
             Quad(c, {kFront - 12, -14}, {kFront - 6, -14}, {kFront - 6, -42}, {kFront - 12, -41}, kFigureGold);
             Quad(c, {kFront + 6, -14}, {kFront + 12, -14}, {kFront + 12, -41}, {kFront + 6, -42}, kFigureGold);
             Medal(c, kFigureGold, kFigureRed);
           },
       .head =
           [](Ctx& c) {
             Mortarboard(c, {4, 19}, C(0x2d3436), kFigureGold, -5);
             // Being in the head hook, this disappears together with the cap while DrawChick hides
             // it.
             Sparkle(c, {-18, 30}, 4, kFigureGold);
           },
       .hand = [](Ctx& c) { Diploma(c); }},
  };
  return looks;
}
}  // namespace figures
