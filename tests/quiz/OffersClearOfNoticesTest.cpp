// The short offers play on while achievement notices come and go: a full
// corner of notices never lies over an offer, so its button stays seen and
// pressable for the whole countdown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SchoolFixture.h"
#include "achievements/AchievementManager.h"
#include "achievements/AchievenmentStack.h"
#include "platform/render/RenderSystem.h"

namespace {
bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

Rect RectOf(GameObject* o) {
  const auto* g = o->GetComponent<Image>();
  return RenderSystem::CanvasRect(o, g ? g->size : Vec2{});
}

// The shown notices' pictures.
std::vector<Rect> Notices() {
  std::vector<Rect> v;
  const AchievenmentStack* stack = AchievementManager::instance ? AchievementManager::instance->Stack : nullptr;
  GameObject* corner = stack ? stack->GetCurrentStack() : nullptr;
  if (!corner) return v;
  for (const auto& n : corner->children())
    if (n->activeInHierarchy() && !n->destroying())
      if (GameObject* back = n->Find("Back")) v.push_back(RectOf(back));
  return v;
}

TEST(OffersClearOfNotices, AFullCornerOfNoticesLeavesEveryOfferAndItsButtonUncovered) {
  struct Case {
    const char* opens;  // the name the router opens
    const char* panel;
  };
  const Case cases[] = {{"MinigameButton", "MinigameOffer"}, {"MinigameWinButton", "MinigameWinOffer"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opens);
    School s;
    s.t.Step();
    EventManager::TriggerEvent(Events::InfoOpen, nullptr, c.opens);
    ASSERT_TRUE(AchievementManager::instance);
    for (int i = 0; i < AchievementManager::instance->NumberOnScreen; ++i)
      AchievementManager::instance->Stack->ScheduleAchievementDisplay(i);
    s.t.Step();
    const auto notices = Notices();
    ASSERT_EQ(static_cast<int>(notices.size()), AchievementManager::instance->NumberOnScreen)
        << "an offer is not a panel being read: the notices still show";
    GameObject* panel = s.Find(std::string(c.panel) + "/Panel");
    ASSERT_TRUE(panel && panel->activeInHierarchy());
    for (GameObject* part : {panel, panel->Find("OfferButton")}) {
      SCOPED_TRACE(part == panel ? "the panel" : "its button");
      const Rect r = RectOf(part);
      for (const Rect& n : notices) EXPECT_FALSE(Overlap(r, n)) << "a notice at y " << n.y << " covers it";
    }
    // And the offer still takes its tap.
    s.Tap(std::string(c.panel) + "/Panel/OfferButton");
    EXPECT_FALSE(s.Find(c.panel)->activeInHierarchy());
  }
}
}  // namespace
