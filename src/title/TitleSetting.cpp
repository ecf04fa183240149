/*
 * Runs the title from first activation to the tap that closes it. Awake chooses between the
 * prologue and the title by a stored flag; each prologue page's completion opens the next through
 * Settrue and PrologueButton, and the last one, or a skip, stores the flag and shows the title.
 * Meanwhile the routines started in OnEnable wait on TitleShowing, so they begin their work
 * whichever way the title appears. The answers and progress are kept in PrefArrays.
 */
#include "title/TitleSetting.h"

#include "core/EventManager.h"
#include "core/PrefArrays.h"
#include "platform/GameObject.h"
#include "platform/Locale.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "round/InitScript.h"

void TitleSetting::Awake() {
  THIS = this;
  if (PrefArrays::GetBool("TitlePrologue", false)) {
    ShowTitle();
  } else if (prologue) {
    prologue->SetActive(true);
    blockbutton = true;
    Attach(sg01);
  } else {
    Log::Warning("TitleSetting: no prologue; showing the title");
    ShowTitle();
  }
}

void TitleSetting::OnDestroy() {
  // Leaves THIS alone if another instance has since taken it.
  if (THIS == this) THIS = nullptr;
}

void TitleSetting::OnEnable() {
  if (logo) logo->sprite = logos[Locale::language() == Language::Korean ? 0 : 1];
  // Routines start once the component is live, so the push question waits here too.
  StartRoutine(PushPrompt());
  StartRoutine(LogoFade());
  StartRoutine(SpawnChicks(&leftchickss, leftstart));
  StartRoutine(SpawnChicks(&rightchickss, rightstart));
}

bool TitleSetting::TitleShowing() const { return titles[0] && titles[0]->activeSelf(); }

void TitleSetting::ShowTitle() {
  for (GameObject* t : titles)
    if (t) t->SetActive(true);
}

// A page's end opens the next one.
void TitleSetting::Attach(SkeletonAnimation* sg) {
  if (!sg) return;
  sg->onComplete = [this](const std::string& name) { Settrue(name); };
}

// Lifts the block first, since PrologueButton returns at once while it is set.
void TitleSetting::Settrue(const std::string&) {
  blockbutton = false;
  PrologueButton();
}

// Opened pages stay active, so the first inactive one is the next: with 02 and 03 active, 04
// opens. When none is left, the prologue ends.
void TitleSetting::PrologueButton() {
  if (blockbutton) return;
  const std::array<std::pair<GameObject*, SkeletonAnimation*>, 4> next{
      {{p02, sg02}, {p03, sg03}, {p04, sg04}, {p05, sg05}}};
  for (const auto& [page, sg] : next) {
    if (!page || page->activeSelf()) continue;
    page->SetActive(true);
    Attach(sg);
    blockbutton = true;
    return;
  }
  PrefArrays::SetBool("TitlePrologue", true);
  if (prologue) prologue->SetActive(false);
  ShowTitle();
  // Keeps a further call from running the ending again.
  blockbutton = true;
}

void TitleSetting::Skipbutton() {
  PrefArrays::SetBool("TitlePrologue", true);
  if (prologue) prologue->SetActive(false);
  ShowTitle();
}

void TitleSetting::PushAgreeorNot(int i) {
  EventManager::TriggerEvent(Events::PushSetting, nullptr, i == 0 ? "true" : "false");
  // The answer is the settings' push switch too.
  PrefArrays::SetBool("NotificationSetting", i == 0);
  // Stored for either answer, so PushPrompt does not ask again.
  PrefArrays::SetBool("FirstPushSetting", true);
  if (agreePushobj) agreePushobj->SetActive(false);
}

void TitleSetting::TitleClick() {
  EventManager::TriggerEvent(Events::HeartAmountChanged);
  const int classes = InitScript::THIS ? InitScript::THIS->totalclass : 0;
  // Either sign is enough: the stored flag, or at least one class. Without an InitScript the class
  // count is taken as 0.
  if (PrefArrays::GetBool("FirstStartTutorial", false) || classes > 0)
    PrefArrays::SetBool("FirstStartTutorial_End", true);  // a returning player never sees the tutorial
  else if (tutorialCanvas)
    tutorialCanvas->SetActive(true);
  gameObject->SetActive(false);
}

GameObject* TitleSetting::SpawnFromPool(const std::vector<GameObject*>& pool, const GameObject* start) {
  for (GameObject* chick : pool) {
    if (!chick || chick->activeSelf()) continue;
    if (start) chick->transform.localPosition = start->transform.localPosition;
    chick->SetActive(true);
    return chick;
  }
  return nullptr;
}

Routine TitleSetting::PushPrompt() {
  co_await WaitUntil([this] { return TitleShowing(); });
  if (!PrefArrays::GetBool("FirstPushSetting", false) && agreePushobj) agreePushobj->SetActive(true);
}

Routine TitleSetting::LogoFade() {
  co_await WaitUntil([this] { return TitleShowing(); });
  float a = 0;
  if (logo) logo->color = Color(1, 1, 1, 0);
  if (nextbutton) nextbutton->interactable = false;
  while (a < 1) {
    co_await NextFrame{};
    a += Time::deltaTime;
    // The last step can pass 1, for example 0.99 + 0.02 = 1.01, so the alpha is capped.
    if (logo) logo->color = Color(1, 1, 1, std::min(a, 1.0f));
  }
  if (logo) logo->color = Color::White();
  if (nextbutton) nextbutton->interactable = true;
  if (nextDes) nextDes->SetActive(true);
}

// The pool is passed by pointer to a member of this component, so it stays valid while the routine
// runs and is read afresh at each turn.
Routine TitleSetting::SpawnChicks(const std::vector<GameObject*>* pool, const GameObject* start) {
  co_await WaitUntil([this] { return TitleShowing(); });
  for (;;) {
    // The result is ignored: with all chicks out, the turn passes and the loop tries again after
    // the wait.
    SpawnFromPool(*pool, start);
    co_await WaitForSeconds{0.7f + Random::Range(0.0f, 1.0f)};
  }
}
