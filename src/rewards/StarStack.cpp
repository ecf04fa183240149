/*
 * Keeps a capped pile of stars that grows by production and is emptied into InitScript's balance.
 * Start restores the saved pile and adds the away pay, Update adds one production per tick, and
 * both go through AddStack, which applies the cap and refreshes the display. The pile and the time
 * away are kept in PrefsStore, so a restart continues from them.
 */
#include "rewards/StarStack.h"

#include <cmath>
#include <string>

#include "alumni/AlumniFurniture.h"
#include "alumni/AlumniManager.h"
#include "chicks/ObjectPooler.h"
#include "core/NumberText.h"
#include "platform/GameObject.h"
#include "platform/Locale.h"
#include "platform/Log.h"
#include "platform/PrefsStore.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"
#include "round/InitScript.h"

namespace {
constexpr const char* kStackKey = "StackStar";
constexpr const char* kAwayKey = "StarOffmodeStartTime";

// A number the stack may hold or add: finite and not below zero.
float Sane(float v) { return std::isfinite(v) && v > 0 ? v : 0.0f; }
}  // namespace

float StarStack::Production() { return AlumniFurniture::StarsPerMinute(); }

float StarStack::Capacity() {
  const AlumniManager* m = AlumniManager::THIS;
  if (!m) return 0;
  // With a table value of 100 and V(7) at 0.2 the capacity is 120.
  const float c = Sane(AlumniManager::Cell(m->기부함value, m->donationLv));
  // A bonus below -100 % would make room negative.
  return Sane(c * (AlumniManager::V(7) + 1));
}

std::optional<float> StarStack::AwayPay(const DateTime& since, const DateTime& now) {
  const int64_t seconds = now.ToSeconds() - since.ToSeconds();
  // No value, rather than 0, lets Start tell a clock moved back from an absence too short to pay.
  if (seconds < 0) return std::nullopt;
  // Both divisions drop the remainder: 25 minutes are 1500 seconds, giving 25 and then 2, so a
  // production of 3 pays 6 stars before the bonus.
  const int64_t tens = seconds / 60 / kAwayMinutesPerPay;
  return Sane(Production() * static_cast<float>(tens) * (AlumniManager::V(5) + 1));
}

void StarStack::Awake() {
  if (!THIS) THIS = this;
}

void StarStack::OnDestroy() {
  if (THIS == this) THIS = nullptr;
}

void StarStack::Start() {
  PrefsStore& store = PrefsStore::current();
  const float saved = store.GetFloat(kStackKey, 0);
  if (!(std::isfinite(saved) && saved >= 0))
    Log::Error(std::string("Saved ") + kStackKey + " " + NumberText(saved) +
               " is not a star count; the stack starts at 0");
  starstack = 0;
  // Going through AddStack also cuts a saved pile that is above today's capacity.
  AddStack(Sane(saved));

  const DateTime now = Clock::current().Now();
  timer = now;
  if (store.HasKey(kAwayKey)) {
    const std::string text = store.GetString(kAwayKey);
    if (const std::optional<DateTime> since = DateTime::Parse(text)) {
      timer = *since;
      if (const std::optional<float> pay = AwayPay(timer, now))
        AddStack(*pay);
      else
        Log::Error(std::string(kAwayKey) + " \"" + text + "\" is after now (" + now.Format(Locale::language()) +
                   "); the clock was moved back, so the time away pays nothing");
    } else {
      Log::Error(std::string(kAwayKey) + " \"" + text + "\" is not a date and time; the time away pays nothing");
    }
  }
  // Restarts the away period, so the time just paid is not paid again at the next start.
  StoreNow();
  store.SetFloat(kStackKey, starstack);
  ShowButtonIfWhole();
  started_ = true;
}

void StarStack::Update() {
  count += Time::deltaTime;
  if (count < kTickSeconds) return;
  count = 0;
  AddStack(Production());
  PrefsStore::current().SetFloat(kStackKey, starstack);
  ShowButtonIfWhole();
}

void StarStack::OnDisable() {
  // Away time counts from here; before the first frame nothing was counted yet.
  if (started_) StoreNow();
}

void StarStack::AddStack(float i) {
  if (!std::isfinite(i)) {
    Log::Error("StarStack: " + NumberText(i) + " stars is not a number; nothing added");
    i = 0;
  }
  // A negative amount can empty the pile but not take it below 0. With a capacity of 100, a pile
  // of 95 and 10 more ends at 100 and shows the badge.
  starstack = std::max(0.0f, starstack + i);
  const float limit = Capacity();
  if (starstack > limit) starstack = limit;
  // Without the limit check, a capacity of 0 would show an empty pile as full.
  if (fullBadge) fullBadge->SetActive(limit > 0 && starstack >= limit);
  if (starStackText) starStackText->text = NumberText(starstack, NumberForm::Whole);
}

void StarStack::GetStars() {
  if (!InitScript::THIS) return;  // nowhere to credit them: they stay in the stack
  const float stars = starstack;
  if (starButton && ObjectPooler::THIS) {
    if (GameObject* label = ObjectPooler::THIS->GetPooledTextObj()) {
      if (Text* t = label->GetComponent<Text>()) t->text = "+ " + NumberText(stars, NumberForm::Whole);
      // Label and star go under the button's parent, so they stay visible when the press handler
      // hides the button.
      label->SetParent(starButton->parent());
      label->SetPosition(starButton->position());
    }
    if (GameObject* star = ObjectPooler::THIS->GetPooledStarObj()) {
      star->SetParent(starButton->parent());
      star->SetPosition(starButton->position());
    }
  }
  InitScript::THIS->AddStars(stars);
  collectedTotal += stars;
  starstack = 0;
  PrefsStore::current().SetFloat(kStackKey, 0);
  if (starStackText) starStackText->text = "0";
  if (fullBadge) fullBadge->SetActive(false);
}

// Only shows the button; hiding it after a press is left to whoever wired the press.
void StarStack::ShowButtonIfWhole() {
  if (starButton && starstack >= 1) starButton->SetActive(true);
}

void StarStack::StoreNow() {
  PrefsStore::current().SetString(kAwayKey, Clock::current().Now().Format(Locale::language()));
}
