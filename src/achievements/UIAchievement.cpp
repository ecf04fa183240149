/*
 * Fills one achievement item from its definition and state, times a notice out, and pays the
 * reward when its button is pressed. Set stores the achievement number in thisIndex, and the
 * payout later uses it to find the amount, the currency and the paid flag, so Set has to run
 * before a press. The timer is a coroutine that raises fading, then leaving, before it destroys
 * the object, so the corner stack can give the row away. The payout only hides the item.
 */
#include "achievements/UIAchievement.h"

#include <algorithm>
#include <cstdio>

#include "achievements/AchievementManager.h"
#include "achievements/AchievementManagerV.h"
#include "achievements/AchievenmentStack.h"
#include "core/EventManager.h"
#include "core/NumberText.h"
#include "core/TotalTextManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Widgets.h"
#include "round/InitScript.h"

namespace {
void SetText(Text* t, const std::string& s) {
  if (!t) return;
  t->text = s;
  if (TotalTextManager::THIS) t->style.font = TotalTextManager::THIS->나눔고딕;
}

}  // namespace

void UIAchievement::Set(const AchievementInfromation& def, const AchievementState& state, int index) {
  thisIndex = index;
  const TotalTextManager* tm = TotalTextManager::THIS;
  // An index outside the list gives an empty text, so a text list that is too short leaves a blank
  // label.
  const auto at = [index](const std::vector<std::string>& a) {
    return index >= 0 && index < static_cast<int>(a.size()) ? a[index] : std::string();
  };
  SetText(Title, tm ? at(tm->achievementTitle) : def.DisplayName);
  SetText(Description, FillNumber(tm ? at(tm->achievementDes) : def.Description, def.ProgressGoal));

  const AchievementManagerV* v = AchievementManagerV::THIS;
  const bool heart = v && v->RewardIsHeart(index);
  if (rewardImg) rewardImg->sprite = Imgs[heart ? 0 : 1];
  SetText(rewardText, "X " + NumberText(v ? v->RewardAt(index) : 0));
  if (receiveButton) receiveButton->interactable = state.Achieved;

  // With LockOverlay the achieved picture is the base even while locked, and the locked picture
  // goes on top of it below.
  if (Icon) Icon->sprite = def.LockOverlay || state.Achieved ? def.AchievedIcon : def.LockedIcon;
  if (OverlayIcon) {
    const bool overlay = def.LockOverlay && !state.Achieved;
    OverlayIcon->gameObject->SetActive(overlay);
    if (overlay) OverlayIcon->sprite = def.LockedIcon;
  }
  nowAchieved = state.Achieved;

  if (def.Progression) {
    const AchievementManager* m = AchievementManager::instance;
    // Without exact progress the number moves in notification steps: a frequency of 25 after 3
    // updates shows 75, even if Progress is already 80.
    float shown = m && m->ShowExactProgress ? state.Progress
                                            : def.NotificationFrequency * static_cast<float>(state.LastProgressUpdate);
    if (state.Achieved) shown = def.ProgressGoal;
    // A goal of 0 or less counts as full, which also avoids the division by zero.
    const float f = def.ProgressGoal > 0 ? std::clamp(shown / def.ProgressGoal, 0.0f, 1.0f) : 1.0f;
    nowProgressed = f;
    SetText(Percent, NumberText(shown) + " / " + NumberText(def.ProgressGoal));
    if (ProgressBar) ProgressBar->fillAmount = f;
  } else {
    nowProgressed = state.Achieved ? 1 : 0;
    SetText(Percent, state.Achieved ? "(Achieved)" : "(Locked)");
    if (ProgressBar) ProgressBar->fillAmount = state.Achieved ? 1 : 0;
  }
}

// Restarts the time of a notice already counting down (a refreshed notice gets its full time again).
void UIAchievement::StartDeathTimer() {
  // The old routine has to stop first; left running, it would still destroy the notice at the old
  // time.
  if (deathTimer_) StopRoutine(deathTimer_);
  deathTimer_ = {};
  if (isActiveAndEnabled()) deathTimer_ = StartRoutine(DeathTimer());
}

Routine UIAchievement::DeathTimer() {
  const AchievementManager* m = AchievementManager::instance;
  co_await WaitForSeconds{m ? m->DisplayTime : 3.0f};
  fading = true;
  if (auto* anim = gameObject->GetComponent<Animator>()) anim->SetTrigger("ScaleDown");
  co_await WaitForSeconds{0.1f};
  leaving = true;  // the waiting notice shown next takes this row, not one below the corner
  if (AS) AS->CheckBackLog();
  Scene::Destroy(gameObject);
}

void UIAchievement::RewardReceiveButton() {
  if (receiveButton) receiveButton->interactable = false;
  if (SG) {
    SG->gameObject->SetActive(true);
    SG->onComplete = [this](const std::string& name) {
      if (name == "idle") Offthis();
    };
    // A hidden item would never finish its animation; pay at once then.
    if (SG->gameObject->activeInHierarchy() && SG->SetAnimation("idle", false)) return;
  }
  Offthis();
}

void UIAchievement::Offthis() {
  if (SG) SG->onComplete = nullptr;
  InitScript* init = InitScript::THIS;
  if (init && thisIndex >= 0) {
    // The flag list grows on demand with unpaid entries: index 5 in a list of 3 makes it 6 long.
    if (static_cast<int>(init->achievementReward.size()) <= thisIndex)
      init->achievementReward.resize(thisIndex + 1, false);
    if (!init->achievementReward[thisIndex]) {
      // The flag is set and saved before the reward is added, so a repeated call finds it set and
      // adds nothing.
      init->achievementReward[thisIndex] = true;
      init->SaveAchievementRewards();
      const AchievementManagerV* v = AchievementManagerV::THIS;
      const float amount = v ? v->RewardAt(thisIndex) : 0;
      if (v && v->RewardIsHeart(thisIndex)) {
        init->AddHeart(amount, InitScript::Source::Achievement);
      } else {
        init->AddFeather(amount, InitScript::Source::Achievement);
      }
    }
  }
  EventManager::TriggerEvent(Events::AchievementAlarm);
  gameObject->SetActive(false);
}
