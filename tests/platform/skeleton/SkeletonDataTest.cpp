/*
 * Checks that the process-wide registry keeps its first registration and that a set finds skins
 * and animations by exact name.
 */
#include <gtest/gtest.h>

#include "platform/skeleton/SkeletonData.h"

namespace {

TEST(SkeletonDataTest, TheFirstRegistrationStaysForTheWholeProcess) {
  // The test binary registers the game's figures at start-up, like the game.
  ASSERT_FALSE(SkeletonData::All().empty());
  const SkeletonData* basic = &SkeletonData::Basic();
  const auto draw = SkeletonData::Artist().draw;
  ASSERT_NE(draw, nullptr);
  // The registry is already filled, so this call has no effect and pointers taken earlier stay
  // valid.
  SkeletonData::Register({SkeletonData("intruder", 0, {"x"}, {{"idle", 1, 0, 0}})}, {});
  EXPECT_EQ(&SkeletonData::Basic(), basic) << "sets and pointers to them never change";
  EXPECT_EQ(SkeletonData::Artist().draw, draw);
  EXPECT_EQ(SkeletonData::Find("intruder"), nullptr);
  EXPECT_EQ(SkeletonData::Find(basic->name()), basic);
}

TEST(SkeletonDataTest, SkinsAndAnimationsAreFoundByExactName) {
  const SkeletonData set("set", 3, {"red", "blue"}, {{"walk", 0.5f, 2, 7}});
  EXPECT_EQ(set.figure(), 3);
  // Indexes start at 0, so the second skin gives 1. Both the plain look and an unknown name give
  // -1; HasSkin tells them apart.
  EXPECT_EQ(set.SkinIndex("blue"), 1);
  EXPECT_EQ(set.SkinIndex(""), -1) << "the plain look";
  EXPECT_EQ(set.SkinIndex("Blue"), -1);
  EXPECT_TRUE(set.HasSkin(""));
  EXPECT_FALSE(set.HasSkin("green"));
  ASSERT_NE(set.FindAnimation("walk"), nullptr);
  EXPECT_EQ(set.FindAnimation("walk")->param, 7);
  EXPECT_EQ(set.FindAnimation("walk_"), nullptr);
}
}  // namespace
