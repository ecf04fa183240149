/*
 * Handles taps on the boost icons and on the row of alumni effects. Both click handlers write the
 * description into the one shared buffDestext and then call ShowBubble, which sets the font, opens
 * the bubble and starts the hiding routine. The alumni row keeps its open state in the toggle's
 * label and the icons' own active flags.
 */
#include "hud/BufficonController.h"

#include "alumni/AlumniManager.h"
#include "core/TotalTextManager.h"
#include "platform/GameObject.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Text.h"
#include "round/MainGameManager.h"

using UI = TotalTextManager::UITexts;

namespace {
// The pointer to member lets one bounds check serve both the names and the descriptions; a missing
// manager or an index out of range gives an empty string.
std::string AlumniText(const std::vector<std::string> TotalTextManager::*list, int i) {
  const TotalTextManager* t = TotalTextManager::THIS;
  if (!t || i < 0 || static_cast<size_t>(i) >= (t->*list).size()) return {};
  return (t->*list)[i];
}
}  // namespace

void BufficonController::OnEnable() { Listen(Events::BuyBuff, &BufficonController::SettingButtons); }

void BufficonController::OnDisable() {
  if (buffDesobj) buffDesobj->SetActive(false);
}

void BufficonController::Start() { SettingButtons(); }

void BufficonController::SettingButtons(GameObject*, EventParam) {
  if (!SGs.empty() && SGs[0]) SGs[0]->SetAnimation("box_on", true);
}

void BufficonController::BuffButtonClick(int i) {
  // Stays -1 for numbers other than 0 to 2, which have no text row here and leave the bubble's
  // text as it was.
  int boost = -1;
  if (i == 0) boost = UI::버프_자동졸업;
  if (i == 1) boost = UI::버프_자동시작;
  if (i == 2) boost = UI::버프_자동부화;
  if (boost < 0) {
    if (MainGameManager::THIS && MainGameManager::THIS->nowInGame) ShowBubble();
    return;
  }
  if (buffDestext)
    buffDestext->text = TotalTextManager::UIText(boost) + "\n" + TotalTextManager::UIText(UI::버프_무제한);
  ShowBubble();
}

void BufficonController::ShowAlumniButtons() {
  // An open row with nothing raised shows no icon, yet its toggle still closes it.
  bool open = tempOnOffbutton && tempOnOffbutton->text == "<";
  // A shown icon counts as open too, so the row can be closed even when no toggle label is set.
  for (const GameObject* o : buffIcons_onoff) open = open || (o && o->activeSelf());
  if (open) {
    for (GameObject* o : buffIcons_onoff)
      if (o) o->SetActive(false);
    if (tempOnOffbutton) tempOnOffbutton->text = ">";
    return;
  }
  const AlumniManager* m = AlumniManager::THIS;
  for (size_t k = 0; k < buffIcons_onoff.size(); ++k) {
    const int e = EffectOfIcon(static_cast<int>(k));
    // Levels are looked up by effect, not by icon: k = 5 reads entry 6, and a list of 6 entries or
    // fewer leaves that icon hidden.
    const bool raised = m && e < static_cast<int>(m->동문회lvs.size()) && m->동문회lvs[e] > 0;
    if (buffIcons_onoff[k]) buffIcons_onoff[k]->SetActive(raised);
  }
  if (tempOnOffbutton) tempOnOffbutton->text = "<";
}

void BufficonController::AlumniBuffButtonClick(int i) {
  if (buffDestext)
    buffDestext->text =
        AlumniText(&TotalTextManager::alumni_name, i) + "\n" + AlumniText(&TotalTextManager::alumni_des, i);
  ShowBubble();
}

void BufficonController::ShowBubble() {
  if (buffDestext && TotalTextManager::THIS) buffDestext->style.font = TotalTextManager::THIS->나눔고딕;
  if (!buffDesobj) return;
  if (buffDesobj->activeSelf() && bubble_) StopRoutine(bubble_);
  buffDesobj->SetActive(true);
  bubble_ = StartRoutine(HideBubble());
}

Routine BufficonController::HideBubble() {
  co_await wfs;
  if (buffDesobj) buffDesobj->SetActive(false);
}
