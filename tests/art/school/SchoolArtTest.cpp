/*
 * Draws the registered school pictures into a painter that records vertices instead of showing
 * them, then tests the recording. Names are grouped by the rule they must obey: backgrounds
 * stretch to fill their rect, objects keep their proportions and stay centred. The tests use the
 * extent, the covered share and the hash of what was recorded. Registration has to come before any
 * drawing, which the fixture sees to.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "art/school/SchoolArt.h"
#include "platform/ui/Sprites.h"

namespace {

// Records what a picture emits: every vertex, the covered area and a hash.
class RecordingPainter final : public Painter {
 public:
  // The alpha is that of the first corner and stands for the whole triangle.
  struct Triangle {
    Vec2 a, b, c;
    float alpha;
  };
  std::vector<Vec2> points;
  std::vector<Triangle> triangles;
  // Counts calls to FillTriangles, not triangles.
  int fills = 0;
  uint64_t hash = 1469598103934665603ull;

  void FillTriangles(const Vertex* v, int n, const int* idx, int m) override {
    ++fills;
    for (int i = 0; i < n; ++i) {
      points.push_back(v[i].pos);
      Mix(v[i].pos.x);
      Mix(v[i].pos.y);
      // The different weights make swapped channels give different numbers, such as 1 for pure red
      // and 4 for pure blue. Alpha is left out of the hash.
      Mix(v[i].color.r + 2 * v[i].color.g + 4 * v[i].color.b);
    }
    // Three indices make one triangle; the condition stops before an incomplete group at the end.
    for (int t = 0; t + 2 < m; t += 3)
      triangles.push_back({v[idx[t]].pos, v[idx[t + 1]].pos, v[idx[t + 2]].pos, v[idx[t]].color.a});
  }
  // Share of a grid of sample points covered by a fairly opaque triangle.
  double Coverage(Rect r, int steps = 40) const {
    // A cross product whose sign tells on which side of the line from o to a the point b lies.
    // With o (0,0), a (1,0) and b (0,1) it is 1; with b (0,-1) it is -1.
    auto side = [](Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    int covered = 0;
    for (int i = 0; i < steps; ++i)
      for (int j = 0; j < steps; ++j) {
        // Samples sit in the middle of the grid cells, away from the rect's edges. For a width of
        // 1080 and 40 steps the first is 13.5 from the left.
        const Vec2 q{r.x + r.w * (i + 0.5f) / steps, r.y + r.h * (j + 0.5f) / steps};
        for (const Triangle& t : triangles) {
          // Faint shading does not hide what lies behind it, so it does not count as cover.
          if (t.alpha < 0.3f) continue;
          const float d1 = side(t.a, t.b, q), d2 = side(t.b, t.c, q), d3 = side(t.c, t.a, q);
          // Inside means on the same side of all three edges. Both signs are accepted because
          // triangles may wind either way, and a point on an edge counts as inside.
          if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) {
            ++covered;
            // One hit is enough: counting overlapping triangles again could push the share above
            // 1.
            break;
          }
        }
      }
    return double(covered) / (steps * steps);
  }
  // Text is recorded as two opposite corners of its box, so it takes part in the bounds tests but
  // adds nothing to the fills, the coverage or the hash. The transform is applied here because the
  // box arrives untransformed.
  void DrawText(std::string_view, const TextStyle&, Rect box) override {
    points.push_back(transform().Apply({box.x, box.y}));
    points.push_back(transform().Apply({box.x + box.w, box.y + box.h}));
  }
  // A made-up measure of half the text size per byte, which keeps layouts repeatable without a
  // font.
  Vec2 MeasureText(std::string_view text, const TextStyle& style, float) override {
    return {style.size * 0.5f * static_cast<float>(text.size()), style.size};
  }

  // With no points recorded the result is an empty rect at the origin.
  Rect Bounds() const {
    if (points.empty()) return {};
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (const Vec2& q : points) {
      x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }

 private:
  // Rounding to 1/64 absorbs most tiny float differences. Multiplying after each value makes the
  // order of the values matter.
  void Mix(float f) {
    hash ^= static_cast<uint64_t>(std::lround(f * 64));
    hash *= 1099511628211ull;
  }
};

// The name must already be registered, since the lookup result is used without a check. Each call
// starts with a new painter, so recordings never mix.
RecordingPainter Draw(const std::string& name, Rect r) {
  RecordingPainter p;
  Sprites::Find(name)->draw(p, r);
  return p;
}

std::vector<std::string> Rooms() {
  std::vector<std::string> v;
  for (int t = 0; t < 16; ++t) v.push_back("room_" + std::to_string(t));
  return v;
}
// Five pieces for each of 16 types, from furniture_0_0 to furniture_15_4, 80 in all.
std::vector<std::string> Furniture() {
  std::vector<std::string> v;
  for (int t = 0; t < 16; ++t)
    for (int k = 0; k < 5; ++k) v.push_back("furniture_" + std::to_string(t) + "_" + std::to_string(k));
  return v;
}
const std::vector<std::string> kStoreys = {
    "ground_storey", "heaven_storey", "graduation_area", "shop_storey", "building_site", "scaffolding", "roof"};
const std::vector<std::string> kStretchedUi = {
    "panel",    "panel_header", "button_green", "button_yellow", "button_blue",   "button_red",   "button_grey",
    "gauge_bg", "gauge_fill",   "sky",          "board_winter",  "board_harvest", "board_newyear"};
const std::vector<std::string> kObjects = {"button_round",       "badge_alarm",
                                           "badge_new",          "icon_heart",
                                           "icon_feather",       "icon_star",
                                           "icon_settings",      "icon_close",
                                           "icon_plus",          "icon_play",
                                           "icon_stop",          "icon_fast",
                                           "icon_book",          "icon_trophy",
                                           "icon_skin",          "icon_shop",
                                           "icon_alumni",        "icon_arrow_up",
                                           "icon_auto",          "icon_sound",
                                           "icon_music",         "icon_vibration",
                                           "icon_bell",          "icon_quit",
                                           "icon_lock",          "icon_teacher",
                                           "icon_level",         "egg",
                                           "egg_cracked",        "nest",
                                           "icon_candy",         "icon_songpyeon",
                                           "icon_luckybag",      "icon_dice",
                                           "board_start",        "board_tile_winter",
                                           "board_tile_harvest", "board_tile_newyear"};

// Pictures that must reach all four edges of whatever rect they are given.
std::vector<std::string> Backgrounds() {
  std::vector<std::string> v = Rooms();
  v.insert(v.end(), kStoreys.begin(), kStoreys.end());
  v.insert(v.end(), kStretchedUi.begin(), kStretchedUi.end());
  return v;
}
// Pictures that must keep their proportions whatever the rect's shape.
std::vector<std::string> Objects() {
  std::vector<std::string> v = Furniture();
  v.insert(v.end(), kObjects.begin(), kObjects.end());
  return v;
}
std::vector<std::string> Everything() {
  std::vector<std::string> v = Backgrounds();
  const auto o = Objects();
  v.insert(v.end(), o.begin(), o.end());
  // In neither group, so it is checked for registration and for staying inside its rect, but not
  // for filling it or keeping its shape.
  v.push_back("hill");
  return v;
}

class SchoolArtTest : public ::testing::Test {
 protected:
  // Runs before every test, so registration is repeated within one process and must stay harmless
  // when it is.
  void SetUp() override { RegisterSchoolArt(); }
};

TEST_F(SchoolArtTest, RegistersEveryNameOnceAndAgainHarmlessly) {
  const size_t before = SchoolArtNames().size();
  RegisterSchoolArt();
  EXPECT_EQ(SchoolArtNames().size(), before);
  const std::set<std::string> listed(SchoolArtNames().begin(), SchoolArtNames().end());
  EXPECT_EQ(listed.size(), before) << "a name is listed twice";
  for (const std::string& name : Everything()) {
    EXPECT_TRUE(Sprites::Has(name)) << name;
    EXPECT_TRUE(listed.count(name)) << name;
  }
  // The loop has shown that every expected name is listed, so equal sizes mean that no other name
  // is. A new picture therefore has to be added to the lists above as well.
  EXPECT_EQ(listed.size(), Everything().size());
}

TEST_F(SchoolArtTest, EveryPictureDrawsSomethingInsideItsRect) {
  // A square, a flat strip, a wide rect with a negative origin and an empty one. The empty rect
  // need not draw anything, but any point it does emit must stay within half a unit of (5,5).
  const Rect rects[] = {{100, 200, 220, 220}, {37, 55, 300, 90}, {-40, 900, 1080, 520}, {5, 5, 0, 0}};
  for (const std::string& name : Everything())
    for (const Rect& r : rects) {
      const RecordingPainter p = Draw(name, r);
      if (r.w > 0) {
        EXPECT_GT(p.fills, 0) << name;
      }
      int outside = 0;
      for (const Vec2& q : p.points)
        if (q.x < r.x - 0.5f || q.x > r.x + r.w + 0.5f || q.y < r.y - 0.5f || q.y > r.y + r.h + 0.5f) ++outside;
      EXPECT_EQ(outside, 0) << name << " in " << r.w << "x" << r.h;
    }
}

TEST_F(SchoolArtTest, BackgroundsFillTheirRect) {
  const Rect rects[] = {{0, 0, 1080, 520}, {50, 300, 400, 90}};
  for (const std::string& name : Backgrounds())
    for (const Rect& r : rects) {
      const Rect b = Draw(name, r).Bounds();
      // The tolerances grow with the rect: 21.6 across and 20.8 down for 1080x520, but 8 and 3.6
      // for 400x90. Only the outer extent is compared, so a gap in the middle would not show here.
      EXPECT_NEAR(b.x, r.x, r.w * 0.02f) << name;
      EXPECT_NEAR(b.x + b.w, r.x + r.w, r.w * 0.02f) << name;
      EXPECT_NEAR(b.y, r.y, r.h * 0.04f) << name;
      EXPECT_NEAR(b.y + b.h, r.y + r.h, r.h * 0.04f) << name;
    }
}

TEST_F(SchoolArtTest, ObjectsKeepTheirShapeCentredInWideOrTallRects) {
  // Same aspect and the same relative place whatever the rect's shape.
  const Rect rects[] = {{0, 0, 200, 200}, {10, 20, 600, 200}, {-30, 0, 200, 600}};
  for (const std::string& name : Objects()) {
    Rect b[3];
    for (int i = 0; i < 3; ++i) b[i] = Draw(name, rects[i]).Bounds();
    // The square rect is the reference, and its bounds are divided by below, so an empty picture
    // has to stop the test here.
    ASSERT_GT(b[0].w * b[0].h, 0) << name;
    for (int i = 1; i < 3; ++i) {
      EXPECT_NEAR(b[i].w / b[i].h, b[0].w / b[0].h, 0.01f * b[0].w / b[0].h) << name;
      // Offsets from the rect's centre are divided by the picture's own size, which cancels the
      // scale and leaves the relative place to compare.
      const Vec2 c0 = b[0].center() - rects[0].center(), ci = b[i].center() - rects[i].center();
      EXPECT_NEAR(ci.x / b[i].w, c0.x / b[0].w, 0.01f) << name;
      EXPECT_NEAR(ci.y / b[i].h, c0.y / b[0].h, 0.01f) << name;
    }
  }
}

TEST_F(SchoolArtTest, ScaffoldingLeavesTheRoomVisible) {
  const Rect r{0, 0, 1080, 520};
  // Less than 0.4 of the sample points may be covered, while a finished room must cover nearly all
  // of them.
  EXPECT_LT(Draw("scaffolding", r).Coverage(r), 0.4);
  EXPECT_GT(Draw("room_0", r).Coverage(r), 0.99);  // the measure itself works
}

TEST_F(SchoolArtTest, EachClassHasItsOwnRoomAndFurniture) {
  std::set<uint64_t> rooms, furniture;
  // Each group is drawn into one fixed rect, so different hashes come from the pictures and not
  // from their placing. Two equal pictures would leave the set short of 16 or 80.
  for (const std::string& name : Rooms()) rooms.insert(Draw(name, {0, 0, 1080, 520}).hash);
  for (const std::string& name : Furniture()) furniture.insert(Draw(name, {0, 0, 220, 220}).hash);
  EXPECT_EQ(rooms.size(), 16u);
  EXPECT_EQ(furniture.size(), 80u);
}

}  // namespace
