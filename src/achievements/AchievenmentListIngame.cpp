/*
 * Toggles the achievement panel and fills its scrolling list. Opening the panel or changing the
 * filter leads to AddAchievements, which drops the old entries, instantiates one for each
 * definition that passes the spoiler, collected and filter checks, then sorts them and lays them
 * out. Definitions and states come from AchievementManager, the collected flags from InitScript.
 */
#include "achievements/AchievenmentListIngame.h"

#include <algorithm>

#include "achievements/AchievementManager.h"
#include "achievements/UIAchievement.h"
#include "core/TotalTextManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Widgets.h"
#include "round/InitScript.h"

namespace {
void SetText(Text* t, const std::string& s) {
  if (!t) return;
  t->text = s;
  if (TotalTextManager::THIS) t->style.font = TotalTextManager::THIS->나눔고딕;
}
}  // namespace

void AchievenmentListIngame::OnEnable() { Listen(Events::ESCKEY, &AchievenmentListIngame::ESCkey); }

void AchievenmentListIngame::ShowAchievementPanel() {
  if (Menu) MenuOpen = Menu->activeSelf();  // the router may have closed it behind our back
  MenuOpen = !MenuOpen;
  if (Menu) Menu->SetActive(MenuOpen);
  if (MenuOpen) {
    // Each opening starts on the first option, to match the full list built next.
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
  // ShowAchievementPanel is a toggle, so without this check the escape key would open a closed
  // panel.
  if (Menu && Menu->activeSelf()) ShowAchievementPanel();
}

void AchievenmentListIngame::AddAchievements(const std::string& filter) {
  if (scrollContent)
    for (const auto& c : scrollContent->children()) Scene::Destroy(c.get());
  // The pointers refer to the entries just destroyed, so they are cleared before any of the early
  // returns below.
  entries_.clear();
  const AchievementManager* m = AchievementManager::instance;
  if (!m) return;
  // The total covers all states, including spoilers and collected achievements that the list
  // leaves out.
  SetText(CountText, std::to_string(m->GetAchievedCount()) + " / " + std::to_string(m->States.size()));
  // "달성 17%" / "Achieved 17%" / "達成 17%": the word from the UI texts, a whole percentage.
  const std::string word = TotalTextManager::THIS ? TotalTextManager::THIS->ReturnUIstring(103) : std::string();
  SetText(CompleteText, word + " " + std::to_string(static_cast<int>(m->GetAchievedPercentage() + 0.5f)) + "%");
  if (!scrollContent || !entryTemplate || !scene()) return;

  const std::vector<bool>* collected = InitScript::THIS ? &InitScript::THIS->achievementReward : nullptr;
  // Bounds the loop by the shorter list, so index i is valid in both.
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
    // The entry carries its registry index, because after filtering and sorting its row number no
    // longer matches.
    ui->Set(def, st, static_cast<int>(i));
    entries_.push_back(ui);
  }
  // Achieved entries come first and compare equal among themselves, so the stable sort keeps their
  // table order. The others follow by falling nowProgressed: 3, achieved, 7 becomes achieved, 7,
  // 3.
  std::stable_sort(entries_.begin(), entries_.end(), [](const UIAchievement* a, const UIAchievement* b) {
    if (a->nowAchieved != b->nowAchieved) return a->nowAchieved;
    return !a->nowAchieved && a->nowProgressed > b->nowProgressed;
  });
  for (size_t k = 0; k < entries_.size(); ++k) {
    GameObject* o = entries_[k]->gameObject;
    o->SetAsLastSibling();
    // The half places the entry's centre in the middle of its row: at height 230, the first two
    // sit at -115 and -345.
    o->transform.localPosition = {0, -EntryHeight * (static_cast<float>(k) + 0.5f), 0};
  }
  if (View) {
    View->contentHeight = EntryHeight * static_cast<float>(entries_.size());
    View->ScrollTo(0);
  }
  if (Scrollbar) Scrollbar->value = 0;  // our bar counts from the top
}
