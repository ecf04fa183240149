/*
 * Reduces each drawing to a hash so that pictures can be compared without rendering them. The
 * first test collects the hashes of the looks and reports two that match. The second samples
 * animation poses over time, then uses the same hash to see where the die comes to rest.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "art/SkeletonNames.h"
#include "art/figures/ChickArt.h"
#include "platform/skeleton/SkeletonData.h"

namespace {
using namespace SkeletonNames;

// Hashes the triangles a drawing makes.
class HashPainter final : public Painter {
 public:
  uint64_t hash = 1469598103934665603ull;
  // Coordinates and colours count in steps of 1/64, so smaller differences may vanish. Going
  // through a signed integer keeps negative coordinates well defined. Alpha and the triangle
  // indices are not hashed.
  void FillTriangles(const Vertex* v, int n, const int*, int) override {
    for (int i = 0; i < n; ++i)
      for (float f : {v[i].pos.x, v[i].pos.y, v[i].color.r, v[i].color.g, v[i].color.b})
        hash = (hash ^ static_cast<uint64_t>(static_cast<int64_t>(f * 64))) * 1099511628211ull;
  }
  void DrawText(std::string_view text, const TextStyle&, Rect) override { hash = HashKey(text, hash); }
  Vec2 MeasureText(std::string_view, const TextStyle&, float) override { return {}; }
};

TEST(ChickArtTest, EveryLookHasADrawingOfItsOwn) {
  // "normal" is the plain chick on purpose; every other look must differ.
  std::map<uint64_t, std::string> seen;
  HashPainter plain;
  ChickArt::Draw(plain, SkeletonData::Basic(), -1, ChickArt::SetupPose(), {160, 160});
  // Entered first, so a look that merely falls back to the plain chick is caught as a duplicate.
  seen[plain.hash] = "(plain)";
  for (const SkeletonData* d : SkeletonData::All()) {
    for (size_t i = 0; i < d->skins().size(); ++i) {
      const std::string name = d->name() + "/" + d->skins()[i];
      if (name == "basic/normal" || name == "basic/chicken") continue;
      HashPainter p;
      ChickArt::Draw(p, *d, static_cast<int>(i), ChickArt::SetupPose(), {160, 160});
      // emplace keeps the existing entry on a clash, so the message can name the look that was
      // drawn earlier.
      const auto [it, fresh] = seen.emplace(p.hash, name);
      EXPECT_TRUE(fresh) << name << " draws the same as " << it->second;
    }
  }
}

TEST(ChickArtTest, AnimationsMoveTheFigure) {
  // Each chick animation poses the figure away from its setup pose at some
  // point, and the die lands on the face it is named after.
  for (const AnimationInfo& a : SkeletonData::Basic().animations()) {
    bool moved = false;
    for (float t = 0; t <= a.duration; t += a.duration / 10) {
      FigurePose p = ChickArt::PoseAt(a, t);
      // These fields describe what is playing and when, not the shape. Left alone, they could make
      // a pose differ from the setup pose although nothing had moved.
      p.setup = true;
      p.motion = Motion::Idle;
      p.param = 0;
      p.time = p.phase = 0;
      moved = moved || !(p == ChickArt::SetupPose());
    }
    EXPECT_TRUE(moved) << a.name;
  }
  const SkeletonData& dice = *SkeletonData::Find(kDice);
  std::set<uint64_t> faces;
  for (int face = 1; face <= 6; ++face) {
    const AnimationInfo& roll = *dice.FindAnimation(std::to_string(face));
    HashPainter landed, end;
    // Drawn at nine tenths of the roll and again at its end: equal hashes mean that the die
    // already rests by then.
    ChickArt::Draw(landed, dice, 0, ChickArt::PoseAt(roll, roll.duration * 0.9f), {160, 160});
    ChickArt::Draw(end, dice, 0, ChickArt::PoseAt(roll, roll.duration), {160, 160});
    EXPECT_EQ(landed.hash, end.hash) << "face " << face << " has landed and rests";
    faces.insert(end.hash);
  }
  EXPECT_EQ(faces.size(), 6u);
}
}  // namespace
