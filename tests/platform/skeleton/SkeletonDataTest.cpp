#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "platform/skeleton/ChickArt.h"
#include "platform/skeleton/SkeletonData.h"

namespace {
using namespace SkeletonNames;

const SkeletonData& Set(std::string_view name) {
  const SkeletonData* d = SkeletonData::Find(name);
  EXPECT_NE(d, nullptr) << name;
  return d ? *d : SkeletonData::Basic();
}

void ExpectSkin(std::string_view set, std::string_view skin) {
  EXPECT_TRUE(Set(set).HasSkin(skin)) << set << " / " << skin;
  EXPECT_TRUE(ChickArt::HasDrawing(Set(set), skin)) << set << " / " << skin;
}
void ExpectAnimation(std::string_view set, std::string_view animation) {
  EXPECT_NE(Set(set).FindAnimation(animation), nullptr) << set << " / " << animation;
}

TEST(SkeletonNamesTest, EverySkinTheGameDressesExists) {
  for (const KindLook& k : kKindLooks) ExpectSkin(k.dataSet, k.skin);
  for (auto s : kHarvestOutfits) ExpectSkin(kBasic, s);
  for (auto s : kWinterOutfits) ExpectSkin(kBasic, s);
  for (auto s : kWalkSkinByGrade) ExpectSkin(kBasic, s);
  for (auto s : kGraduationSkinByGrade) ExpectSkin(kBasic, s);
  for (auto s : kChickSkinLine) ExpectSkin(kBasic, s);
  for (auto s : kSchoolSkinLine) ExpectSkin(kSchool, s);
  for (auto s : {"candy", "songpyeon"}) ExpectSkin(kItem, s);
  for (auto s : {"heart", "feather"}) ExpectSkin(kReward, s);
  for (const SkeletonData* d : SkeletonData::All())
    for (const std::string& s : d->skins()) EXPECT_TRUE(ChickArt::HasDrawing(*d, s)) << d->name() << " / " << s;
}

TEST(SkeletonNamesTest, KindLooksFollowTheTableWithItsEdges) {
  struct Case {
    int type, grade;
    std::string_view set, skin;
  };
  const Case cases[] = {
      {2, 0, kBasic, "chicken"},
      {1, 3, kBasic, "seonbi"},
      {13, 3, kCerberus, kDefaultSkin},
      {14, 0, kSunfish, kDefaultSkin},
      {14, 1, kCrab, kDefaultSkin},
      {14, 4, kBasic, "poseidon"},
      {15, 4, kZeus, kDefaultSkin},
      {0, 7, kBasic, "teacher"},
      {9, -1, kBasic, "otter"},
      {16, 0, kBasic, ""},
      {-1, 2, kBasic, ""},
  };
  for (const Case& c : cases) {
    const KindLook k = KindLookOf(c.type, c.grade);
    EXPECT_EQ(k.dataSet, c.set) << c.type << "," << c.grade;
    EXPECT_EQ(k.skin, c.skin) << c.type << "," << c.grade;
  }
}

TEST(SkeletonNamesTest, EveryAnimationTheGamePlaysExists) {
  for (auto set : {kBasic, kCerberus, kSunfish, kCrab, kZeus}) {
    for (auto a : kChickAnimations) ExpectAnimation(set, a);
    for (int floor = -1; floor <= 1000; floor += floor < 20 ? 1 : 979) {
      ExpectAnimation(set, AnimationsForStorey(floor).walk);
      ExpectAnimation(set, AnimationsForStorey(floor).stand);
    }
  }
  EXPECT_EQ(AnimationsForStorey(3).walk, "class_science_walk");
  EXPECT_EQ(AnimationsForStorey(4).stand, "class_book");
  EXPECT_EQ(AnimationsForStorey(16).walk, "class_heaven_walk");
  EXPECT_EQ(AnimationsForStorey(999).stand, "idle");
  for (auto face : {"1", "2", "3", "4", "5", "6"}) ExpectAnimation(kDice, face);
  for (Language l : {Language::Korean, Language::Japanese, Language::English}) {
    ExpectAnimation(kStamp, "idle" + std::string(LanguageSuffix(l)));
    ExpectAnimation(kClassStart, "class_start" + std::string(LanguageSuffix(l)));
  }
  ExpectAnimation(kEgg, "break");
  ExpectAnimation(kBox, "box_on");
  ExpectAnimation(kBox, "box_off");
  for (auto set : {kHeart, kFeather, kStar, kItem}) ExpectAnimation(set, "touch");
  ExpectAnimation(kReward, "idle");
  ExpectAnimation(kSchool, "idle");
}

// Hashes the triangles a drawing makes.
class HashPainter final : public Painter {
 public:
  uint64_t hash = 1469598103934665603ull;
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
  seen[plain.hash] = "(plain)";
  for (const SkeletonData* d : SkeletonData::All()) {
    for (size_t i = 0; i < d->skins().size(); ++i) {
      const std::string name = d->name() + "/" + d->skins()[i];
      if (name == "basic/normal" || name == "basic/chicken") continue;
      HashPainter p;
      ChickArt::Draw(p, *d, static_cast<int>(i), ChickArt::SetupPose(), {160, 160});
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
    ChickArt::Draw(landed, dice, 0, ChickArt::PoseAt(roll, roll.duration * 0.9f), {160, 160});
    ChickArt::Draw(end, dice, 0, ChickArt::PoseAt(roll, roll.duration), {160, 160});
    EXPECT_EQ(landed.hash, end.hash) << "face " << face << " has landed and rests";
    faces.insert(end.hash);
  }
  EXPECT_EQ(faces.size(), 6u);
}
}  // namespace
