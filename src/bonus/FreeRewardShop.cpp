/*
 * Hands out hearts and feathers for ads, with a daily limit and a wait between takes for each. An
 * ADs_ call keeps the amount and passes a callback to TotalBMController; the callback ends in
 * Take, which pays out and stores the time and count. Refresh reads those two values back and lets
 * View decide the label, the button state and whether the count restarts. AnyFreeReward asks View
 * the same question without changing anything stored.
 */
#include "bonus/FreeRewardShop.h"

#include <cstdio>

#include "bonus/TotalBMController.h"
#include "core/TotalTextManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PrefsStore.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "round/InitScript.h"
#include "ui/InfoPopupManager.h"

namespace {
constexpr int kRemainingText = 63;  // 남은횟수, the remaining count

// Pads to at least two digits: 7 becomes "07".
std::string Two(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

// Null counts as hidden, and so does an object whose parent is inactive.
bool Shown(const GameObject* o) { return o && o->activeInHierarchy(); }

std::string ShopText(int n) { return TotalTextManager::THIS ? TotalTextManager::THIS->ReturnShoptring(n) : ""; }
}  // namespace

void FreeRewardShop::Awake() {
  // The first instance stays; a later one destroys its own object and never becomes THIS.
  if (THIS && THIS != this) {
    Scene::Destroy(gameObject);
    return;
  }
  THIS = this;
}

void FreeRewardShop::OnDestroy() {
  // The check keeps a destroyed duplicate from clearing the pointer to the surviving instance.
  if (THIS == this) THIS = nullptr;
}

void FreeRewardShop::OnEnable() {
  Listen(Events::ShowShop, &FreeRewardShop::ShowShop);
  Listen(Events::ESCKEY, &FreeRewardShop::ESCkey);
}

void FreeRewardShop::Update() {
  // Runs every frame so the countdown moves; a hidden shop costs no store reads.
  if (Shown(shopPanel)) 깃털하트광고제한셋팅();
}

void FreeRewardShop::ShowShop(GameObject*, EventParam) {
  if (!shopPanel) return;
  shopPanel->SetActive(true);
  깃털하트광고제한셋팅();
}

void FreeRewardShop::ADs_Heart(int a) {
  // Set before Deliver because the callback reads the field when it runs, not a copy made here.
  adheartamount = a;
  TotalBMController::Deliver([this] { GetRewardHeart(); }, "상점하트광고");
}

void FreeRewardShop::ADs_Feather(int a) {
  adfeatheramount = a;
  TotalBMController::Deliver([this] { GetRewardFeather(); }, "상점깃털광고");
}

void FreeRewardShop::GetRewardHeart() { Take(heart_, static_cast<float>(adheartamount), true); }

void FreeRewardShop::GetRewardFeather() { Take(feather_, static_cast<float>(adfeatheramount), false); }

void FreeRewardShop::Take(Item& item, float amount, bool hearts) {
  PrefsStore& store = PrefsStore::current();
  // Opened before the reward and held until the method returns, so the reward, time and count all
  // fall within its scope.
  PrefsStore::Transaction one(store);
  if (InitScript::THIS)
    hearts ? InitScript::THIS->AddHeart(amount, InitScript::Source::Shop)
           : InitScript::THIS->AddFeather(amount, InitScript::Source::Shop);
  const DateTime now = Clock::current().Now();
  // A take on a new day counts from 0 even when the shop was not refreshed since midnight.
  const auto last = DateTime::Parse(store.GetString(item.timeKey));
  // A missing or unreadable time also gives 0. After two takes yesterday, a take now stores 1, not
  // 3.
  const int count = last && last->DayOfYear() == now.DayOfYear() ? StoredCount(item) : 0;
  // This text must stay readable by DateTime::Parse, which every later check of the item depends
  // on.
  store.SetString(item.timeKey, now.Format(Locale::language()));
  store.SetInt(item.countKey, count + 1);
}

// Accepts 0 up to and including kDailyTakes. Anything else is overwritten with 0, so the same bad
// value is not reported again on the next frame.
int FreeRewardShop::StoredCount(const Item& item) {
  PrefsStore& store = PrefsStore::current();
  const int c = store.GetInt(item.countKey, 0);
  if (c >= 0 && c <= kDailyTakes) return c;
  Log::Warning("FreeRewardShop: stored " + std::string(item.countKey) + " " + std::to_string(c) + " is outside 0.." +
               std::to_string(kDailyTakes) + "; read as 0");
  store.SetInt(item.countKey, 0);
  return 0;
}

// Works only from its arguments and writes nothing, which lets both Refresh and AnyFreeReward use
// it. An empty interactable means the button keeps its present state; the last field asks the
// caller to zero the stored count.
FreeRewardShop::ItemView FreeRewardShop::View(const std::optional<DateTime>& taken, int count, const DateTime& now,
                                              const std::string& normalLabel, const std::string& remainingWord) {
  if (!taken) return {normalLabel, std::nullopt, false};
  if (taken->DayOfYear() != now.DayOfYear()) return {normalLabel, true, true};
  // Counts down to midnight. At 21:30:15 the line reads 02:29:45.
  if (count >= kDailyTakes)
    return {remainingWord + " 0/" + std::to_string(kDailyTakes) + "\n" + Two(23 - now.hour) + ":" +
                Two(59 - now.minute) + ":" + Two(60 - now.second),
            false, false};
  // After 75 seconds one whole minute has gone, so the label shows kMinutesBetween - 2 minutes and
  // 45 seconds.
  const int64_t elapsed = now.ToSeconds() - taken->ToSeconds();
  if (static_cast<float>(elapsed) / 60.0f >= static_cast<float>(kMinutesBetween)) return {normalLabel, true, false};
  // A whole minute shows as 60 seconds: 4:60 rather than 5:00.
  return {remainingWord + " " + std::to_string(kDailyTakes - count) + "/" + std::to_string(kDailyTakes) + "\n" +
              Two(kMinutesBetween - 1 - static_cast<int>(elapsed / 60)) + ":" +
              Two(60 - static_cast<int>(elapsed % 60)),
          false, false};
}

void FreeRewardShop::Refresh(Item& item, Button* button, Text* label, std::string& timer) {
  PrefsStore& store = PrefsStore::current();
  const DateTime now = Clock::current().Now();
  timer = store.GetString(item.timeKey);
  // An empty string means no take yet, which is normal and logs nothing.
  std::optional<DateTime> taken = timer.empty() ? std::nullopt : DateTime::Parse(timer);
  const char* bad = nullptr;
  if (!timer.empty() && !taken)
    bad = "does not parse";
  else if (taken && taken->DayOfYear() == now.DayOfYear() && taken->ToSeconds() > now.ToSeconds())
    bad = "lies ahead of the clock";
  // A time later today would make the elapsed seconds negative and stretch the wait beyond
  // kMinutesBetween, so it is treated as no take.
  if (bad) {
    taken.reset();
    // Refresh runs each frame while the shop is open; remembering the text limits the log to one
    // warning until the bad value changes.
    if (timer != item.lastBadTime) {
      item.lastBadTime = timer;
      Log::Warning("FreeRewardShop: stored " + std::string(item.timeKey) + " \"" + timer + "\" " + bad +
                   "; the item shows its normal label");
    }
  }
  const ItemView v = View(taken, StoredCount(item), now, ShopText(item.normalText), ShopText(kRemainingText));
  if (v.resetCount) store.SetInt(item.countKey, 0);
  // Tests whether a value is present, not whether it is true; a present false still disables the
  // button.
  if (button && v.interactable) button->interactable = *v.interactable;
  if (label) {
    label->text = v.label;
    if (TotalTextManager::THIS) label->style.font = TotalTextManager::THIS->나눔고딕;
  }
}

void FreeRewardShop::깃털하트광고제한셋팅() {
  Refresh(feather_, featherAdButton, featherAdTimeText, featherAdTimer);
  Refresh(heart_, heartAdButton, heartAdTimeText, heartAdTimer);
}

bool FreeRewardShop::AnyFreeReward() const {
  const DateTime now = Clock::current().Now();
  PrefsStore& store = PrefsStore::current();
  for (const auto& [item, button] : {std::pair{&heart_, heartAdButton}, std::pair{&feather_, featherAdButton}}) {
    if (!button) continue;
    const auto taken = DateTime::Parse(store.GetString(item->timeKey));
    const int c = store.GetInt(item->countKey, 0);
    // Corrects an out-of-range count only locally, unlike StoredCount, which writes and logs.
    // Labels are empty because only the button state matters here.
    const ItemView v = View(taken, c < 0 || c > kDailyTakes ? 0 : c, now, "", "");
    // With no verdict from View, the button's current state decides.
    if (v.interactable.value_or(button->interactable)) return true;
  }
  return false;
}

void FreeRewardShop::ESCkey(GameObject*, EventParam) {
  if (!Shown(shopPanel)) return;
  // An open popup takes the key first, so one press does not also close the shop behind it. With
  // no InfoPopupManager the shop closes at once.
  if (const InfoPopupManager* r = InfoPopupManager::THIS) {
    if (r->nowoff) return;
    for (const GameObject* p :
         {r->SettingPanel, r->graduationInfo, r->FestivalDescription, r->InstantBuildCompletePanel, r->MinigamePanel,
          r->PictorialBook, r->startConfirm, r->endConfirm, r->FallingFeatherPanel, r->reviewPanel})
      if (Shown(p)) return;
  }
  shopPanel->SetActive(false);
}
