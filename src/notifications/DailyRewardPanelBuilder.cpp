/*
 * Builds the three reward panels from one template and ties each claim button to the Noti_local
 * method that pays that window's reward. The amounts here are only displayed; the methods in
 * Noti_local grant their own numbers, so the two places must change together. The finished panels
 * go to the router in morning, lunch, evening order and are also added to its self-closing list.
 */
#include "notifications/DailyRewardPanelBuilder.h"

#include <vector>

#include "art/SkeletonNames.h"
#include "core/GameConfig.h"
#include "core/NumberText.h"
#include "core/TotalTextManager.h"
#include "notifications/Noti_local.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "ui/InfoPopupManager.h"
#include "ui/SceneKit.h"

using namespace kit;
using UI = TotalTextManager::UITexts;

namespace {
// Rows of the UI table with the panels' greetings.
constexpr int kMorningText = 196, kLunchText = 197, kEveningText = 198;

struct Reward {
  const char* icon;  // a picture, or "" for the event item figure
  int amount;
};

GameObject* RewardPanel(GameObject* canvas, const char* name, int title, int greeting, const char* chickSkin,
                        const std::vector<Reward>& rewards, void (Noti_local::*claim)(), Noti_local* noti) {
  const Color ink = art::kTextInk;
  GameObject* root = Modal(canvas, name, {840, 1040});
  GameObject* p = root->Find("Panel");
  GameObject* head = Node(p, "Header", {0, 430});
  Pic(head, "panel_header", {700, 130});
  UiLabel(Node(head, "Title", {0, 0}), title, {640, 100}, 56, ink)->style.bold = true;
  auto* chick = Node(p, "Chick", {0, 220})->AddComponent<SkeletonAnimation>();
  chick->size = {240, 240};
  chick->SetSkeletonData(SkeletonNames::kBasic, chickSkin);
  chick->SetAnimation("idle", true);
  UiLabel(Node(p, "Greeting", {0, 30}), greeting, {740, 130}, 36, ink);
  GameObject* row = Node(p, "Rewards", {0, -130});
  Box(row, {700, 130}, Color(1, 1, 1, 0.7f), 30);
  // Splits the 700-wide row into equal cells and centres one reward in each: two rewards give a
  // step of 350 and x of -175 and 175, a single one gives 700 and 0.
  const float step = 700.0f / static_cast<float>(rewards.size());
  for (size_t i = 0; i < rewards.size(); ++i) {
    const float x = -350 + step * (static_cast<float>(i) + 0.5f);
    GameObject* cell = Node(row, "Reward" + std::to_string(i), {x, 0});
    GameObject* icon = Node(cell, "Icon", {-80, 0});
    // Reads the first character, so `icon` must point to a string and not be null.
    if (*rewards[i].icon) {
      Pic(icon, rewards[i].icon, {80, 80});
    } else {
      auto* item = icon->AddComponent<SkeletonAnimation>();
      item->size = {90, 90};
      item->SetSkeletonData(SkeletonNames::kItem, "candy");
    }
    Text* amount =
        Label(Node(cell, "Amount", {40, 2}), "+" + NumberText(rewards[i].amount), {170, 80}, 46, ink, TextAlign::Left);
    amount->style.bold = true;
  }
  // The closure keeps raw pointers, so `noti` and `root` must live as long as the button can be
  // pressed.
  MakeButton(
      p, "ClaimButton", {0, -350}, {400, 124}, "button_green", UI::받기,
      [noti, claim, root] {
        (noti->*claim)();
        root->SetActive(false);
      },
      46);
  return root;
}
}  // namespace

void BuildDailyRewardPanels(GameObject* canvas, InfoPopupManager* router, const GameConfig& config) {
  auto* noti = Node(canvas, "Noti_local", {0, 0})->AddComponent<Noti_local>();
  // Replaces the member's default of kNoFetch, with which the start check would send no request.
  noti->timeUrl = config.timeUrl;
  router->dailyrewards = {
      RewardPanel(canvas, "MorningRewardPanel", UI::아침보상, kMorningText, "normal", {{"icon_heart", 500}},
                  &Noti_local::ReceiveDailyReward_8, noti),
      RewardPanel(canvas, "LunchRewardPanel", UI::점심보상, kLunchText, "normal_b", {{"icon_feather", 10}, {"", 100}},
                  &Noti_local::ReceiveDailyReward_12, noti),
      RewardPanel(canvas, "EveningRewardPanel", UI::저녁보상, kEveningText, "normal_s",
                  {{"icon_heart", 1000}, {"icon_feather", 20}}, &Noti_local::ReceiveDailyReward_6, noti)};
  // The reward is taken with its button: the back key must not open the
  // settings behind it.
  for (GameObject* p : router->dailyrewards) router->selfClosingPanels.push_back(p);
}
