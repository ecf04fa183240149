// The broker pays what was registered last, once per delivery.
#include <gtest/gtest.h>

#include "TestScene.h"
#include "bonus/TotalBMController.h"

TEST(TotalBMController, DeliversTheLatestOfferOncePerPlayAndOnlyOneBrokerLives) {
  TestScene t(TestScene::Build{}, [](Scene& s) {
    s.CreateRoot("Broker")->AddComponent<TotalBMController>();
    s.CreateRoot("Second")->AddComponent<TotalBMController>();
  });
  ASSERT_NE(TotalBMController::THIS, nullptr);
  TotalBMController::THIS->RewardADsPlay();  // nothing registered: nothing happens
  int first = 0, second = 0;
  // Deliver registers the offer and plays it at once, which is why first ends at 1. SetADCallback
  // just replaces the offer, and that offer stays registered, so two plays pay it twice.
  TotalBMController::Deliver([&] { ++first; }, "상점하트광고");
  TotalBMController::THIS->SetADCallback([&] { ++second; }, "상점깃털광고");
  TotalBMController::THIS->RewardADsPlay();
  TotalBMController::THIS->RewardADsPlay();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
  EXPECT_EQ(TotalBMController::THIS->wkoAds, "상점깃털광고");
  // The second broker's object is gone from the scene once a frame has run.
  t.Step();
  EXPECT_EQ(t.scene().FindByName("Second"), nullptr);
}
