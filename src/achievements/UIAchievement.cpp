#include "achievements/UIAchievement.h"

#include <algorithm>
#include <cstdio>

#include "achievements/AchievementManager.h"
#include "achievements/AchievementManagerV.h"
#include "round/InitScript.h"
#include "core/NumberText.h"
#include "core/TotalTextManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Widgets.h"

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

  if (Icon) Icon->sprite = def.LockOverlay || state.Achieved ? def.AchievedIcon : def.LockedIcon;
  if (OverlayIcon) {
    const bool overlay = def.LockOverlay && !state.Achieved;
    OverlayIcon->gameObject->SetActive(overlay);
    if (overlay) OverlayIcon->sprite = def.LockedIcon;
  }
  nowAchieved = state.Achieved;

  if (def.Progression) {
    const AchievementManager* m = AchievementManager::instance;
    float shown = m && m->ShowExactProgress ? state.Progress
                                            : def.NotificationFrequency * static_cast<float>(state.LastProgressUpdate);
    if (state.Achieved) shown = def.ProgressGoal;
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

void UIAchievement::StartDeathTimer() {
  if (isActiveAndEnabled()) StartRoutine(DeathTimer());
}

Routine UIAchievement::DeathTimer() {
  const AchievementManager* m = AchievementManager::instance;
  co_await WaitForSeconds{m ? m->DisplayTime : 3.0f};
  if (auto* anim = gameObject->GetComponent<Animator>()) anim->SetTrigger("ScaleDown");
  co_await WaitForSeconds{0.1f};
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
    if (static_cast<int>(init->achievementReward.size()) <= thisIndex)
      init->achievementReward.resize(thisIndex + 1, false);
    if (!init->achievementReward[thisIndex]) {
      init->achievementReward[thisIndex] = true;
      init->SaveAchievementRewards();
      const AchievementManagerV* v = AchievementManagerV::THIS;
      const float amount = v ? v->RewardAt(thisIndex) : 0;
      if (v && v->RewardIsHeart(thisIndex)) {
        init->AddHeart(amount);
      } else {
        init->AddFeather(amount);
      }
    }
  }
  EventManager::TriggerEvent(Events::AchievementAlarm);
  gameObject->SetActive(false);
}

void AchievenmentListIngame::OnEnable() { Listen(Events::ESCKEY, &AchievenmentListIngame::ESCkey); }

void AchievenmentListIngame::ShowAchievementPanel() {
  if (Menu) MenuOpen = Menu->activeSelf();  // the router may have closed it behind our back
  MenuOpen = !MenuOpen;
  if (Menu) Menu->SetActive(MenuOpen);
  if (MenuOpen) {
    if (Filter) Filter->SetValue(0, false);
    AddAchievements("All");
  }
}

void AchievenmentListIngame::ChangeFilter() {
  if (!Filter || Filter->value < 0 || Filter->value >= static_cast<int>(Filter->options.size())) {
    AddAchievements("All");
    return;
  }
  // The options are shown in the player's language; the filter keys stay fixed.
  static const char* kKeys[3] = {"All", "Achieved", "Unachieved"};
  AddAchievements(Filter->value < 3 ? kKeys[Filter->value] : "All");
}

void AchievenmentListIngame::ESCkey(GameObject*, EventParam) {
  if (Menu && Menu->activeSelf()) ShowAchievementPanel();
}

void AchievenmentListIngame::AddAchievements(const std::string& filter) {
  if (scrollContent)
    for (const auto& c : scrollContent->children()) Scene::Destroy(c.get());
  entries_.clear();
  const AchievementManager* m = AchievementManager::instance;
  if (!m) return;
  SetText(CountText, std::to_string(m->GetAchievedCount()) + " / " + std::to_string(m->States.size()));
  // "달성 17%" / "Achieved 17%" / "達成 17%": the word from the UI texts, a whole percentage.
  const std::string word = TotalTextManager::THIS ? TotalTextManager::THIS->ReturnUIstring(103) : std::string();
  SetText(CompleteText, word + " " + std::to_string(static_cast<int>(m->GetAchievedPercentage() + 0.5f)) + "%");
  if (!scrollContent || !entryTemplate || !scene()) return;

  const std::vector<bool>* collected = InitScript::THIS ? &InitScript::THIS->achievementReward : nullptr;
  const size_t n = std::min(m->AchievementList.size(), m->States.size());
  for (size_t i = 0; i < n; ++i) {
    const AchievementInfromation& def = m->AchievementList[i];
    const AchievementState& st = m->States[i];
    if (def.Spoiler && !st.Achieved) continue;
    if (collected && i < collected->size() && (*collected)[i]) continue;
    const bool keep =
        filter == "All" || (filter == "Achieved" && st.Achieved) || (filter == "Unachieved" && !st.Achieved);
    if (!keep) continue;
    GameObject* o = scene()->Instantiate(entryTemplate, scrollContent, "Entry" + std::to_string(i));
    auto* ui = o->GetComponent<UIAchievement>();
    if (!ui) {
      Log::Warning("Achievements: the list entry template has no UIAchievement");
      Scene::Destroy(o);
      return;
    }
    ui->Set(def, st, static_cast<int>(i));
    entries_.push_back(ui);
  }
  std::stable_sort(entries_.begin(), entries_.end(), [](const UIAchievement* a, const UIAchievement* b) {
    if (a->nowAchieved != b->nowAchieved) return a->nowAchieved;
    return !a->nowAchieved && a->nowProgressed > b->nowProgressed;
  });
  for (size_t k = 0; k < entries_.size(); ++k) {
    GameObject* o = entries_[k]->gameObject;
    o->SetAsLastSibling();
    o->transform.localPosition = {0, -EntryHeight * (static_cast<float>(k) + 0.5f), 0};
  }
  if (View) {
    View->contentHeight = EntryHeight * static_cast<float>(entries_.size());
    View->ScrollTo(0);
  }
  if (Scrollbar) Scrollbar->value = 0;  // our bar counts from the top
}
