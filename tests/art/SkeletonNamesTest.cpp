/*
 * Checks that the names the game uses for skeleton sets, skins and animations lead to real data
 * and, for skins, to a drawing. The tests walk the SkeletonNames tables and functions and pass
 * each name to the two Expect helpers, which look the set up through one shared function. A
 * missing name is recorded without stopping the test, so one run can report several.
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

// Returns a reference, so an unknown set falls back to the basic one after the failure is
// recorded. Checks that follow then run against the basic data and may fail as well.
const SkeletonData& Set(std::string_view name) {
  const SkeletonData* d = SkeletonData::Find(name);
  EXPECT_NE(d, nullptr) << name;
  return d ? *d : SkeletonData::Basic();
}

// Being listed in the data is not enough: the art code must also know how to draw the skin.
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
  // The other direction: skins in the data that no table above mentions need a drawing too.
  for (const SkeletonData* d : SkeletonData::All())
    for (const std::string& s : d->skins()) EXPECT_TRUE(ChickArt::HasDrawing(*d, s)) << d->name() << " / " << s;
}

TEST(SkeletonNamesTest, KindLooksFollowTheTableWithItsEdges) {
  struct Case {
    int type, grade;
    std::string_view set, skin;
  };
  // Type 14 changes its set with the grade: sunfish at 0, crab at 1, a basic skin at 4. Types -1
  // and 16 lie outside the table and give the basic set with an empty skin, while the odd grades 7
  // and -1 still give a look.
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
    // Goes one by one from -1 to 20, then adds 979 to reach 999, and the next step ends the loop.
    // That covers a negative storey, the low ones and one very high one.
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
  // These two sets have one animation per language, named by adding the suffix to a common stem.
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
}  // namespace
