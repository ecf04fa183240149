/*
 * Turns game events into SetActive calls on the panels it points to. OnEnable subscribes the
 * handlers; after that OpenPanel picks a panel by the event's string, CloseAll hides a set of
 * them, and ESCkey walks an ordered list and hides one. Two routines finish later what a handler
 * began: one hides the festival description, the other resets nowoff on the frame after a back key
 * press that closed something.
 */
#include "ui/InfoPopupManager.h"

#include <algorithm>

#include "building/ClassManager.h"
#include "building/Floor.h"
#include "building/InstantCompletePanel.h"
#include "core/TotalTextManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ui/Text.h"

namespace {
void Show(GameObject* o, bool on = true) {
  if (o) o->SetActive(on);
}
bool Shown(const GameObject* o) { return o && o->activeInHierarchy(); }
}  // namespace

void InfoPopupManager::Awake() {
  // A second instance destroys its own object and leaves THIS on the first one.
  if (THIS && THIS != this) {
    Scene::Destroy(gameObject);
    return;
  }
  THIS = this;
}

void InfoPopupManager::OnDestroy() {
  // A destroyed duplicate must not clear the pointer to the instance that stays.
  if (THIS == this) THIS = nullptr;
}

void InfoPopupManager::OnEnable() {
  Listen(Events::InfoOpen, &InfoPopupManager::OpenPanel);
  Listen(Events::CloseAllPanel, &InfoPopupManager::CloseAll);
  Listen(Events::Festival, &InfoPopupManager::FestivalStart);
  Listen(Events::GameStart, &InfoPopupManager::GameStart);
  Listen(Events::ESCKEY, &InfoPopupManager::ESCkey);
}

// A flag left true with no timer running would stop OpenPanel from starting another one.
void InfoPopupManager::OnDisable() { festivalDesPending_ = false; }

void InfoPopupManager::OpenPanel(GameObject* obj, EventParam name) {
  // An event without a name is ignored, and a name not in the chain changes nothing.
  if (!name) return;
  const std::string_view n = *name;
  if (n == "Settings")
    Show(SettingPanel);
  else if (n == "Graduation")
    Show(graduationInfo);
  else if (n == "MinigameButton")
    Show(MinigameButton);
  else if (n == "Minigame")
    Show(MinigamePanel);
  else if (n == "MinigameWinButton")
    Show(MinigameWinButton);
  else if (n == "FestivalDescription") {
    Show(FestivalDescription);
    // One timer at a time: a request one second after the first starts no new one, so the panel
    // hides three seconds after the first request, not four.
    if (!festivalDesPending_) {
      festivalDesPending_ = true;
      StartRoutine(FestivaldesOff());
    }
  } else if (n == "FestivalADs")
    Show(FestivalADs);
  else if (n == "FallingFeather")
    Show(FallingFeatherPanel);
  else if (n == "AlumniFailed")
    Show(AlumniFailedPanel);
  else if (n == "SkinPanel")
    Show(SkinPanel);
  else if (n == "InstantBuildComplete") {
    if (InstantBuildCompletePanel) {
      // The floor is set before the panel is shown again, so code that runs on activation already
      // finds it. Without a source object it becomes null.
      if (auto* p = InstantBuildCompletePanel->GetComponent<InstantCompletePanel>())
        p->floor = obj ? obj->GetComponent<Floor>() : nullptr;
      // Re-show so the panel fills for the new floor even if it was open.
      InstantBuildCompletePanel->SetActive(false);
      Show(InstantBuildCompletePanel);
    }
  } else if (n == "PausePanelOn")
    Show(pauseDesPanel);
  else if (n == "PausePanelOff")
    Show(pauseDesPanel, false);
  else if (n == "아침보상")
    Show(dailyrewards[0]);
  else if (n == "점심보상")
    Show(dailyrewards[1]);
  else if (n == "저녁보상")
    Show(dailyrewards[2]);
}

Routine InfoPopupManager::FestivaldesOff() {
  co_await WaitForSeconds{3.0f};
  festivalDesPending_ = false;
  Show(FestivalDescription, false);
}

void InfoPopupManager::CloseAll(GameObject*, EventParam) {
  for (GameObject* p :
       {SettingPanel, graduationInfo, FestivalDescription, MinigameButton, MinigameWinButton, MinigamePanel,
        InstantBuildCompletePanel, startConfirm, endConfirm, FallingFeatherPanel, reviewPanel, SkinPanel, FestivalADs})
    Show(p, false);
  for (GameObject* p : closeFirst) Show(p, false);
}

void InfoPopupManager::FestivalStart(GameObject*, EventParam param) {
  // Just the exact text "true" shows the panel; another value leaves it as it is and does not hide
  // it.
  if (param && *param == "true") Show(FestivalPanel);
}

void InfoPopupManager::GameStart(GameObject*, EventParam) { Show(GameStartEffectPanel); }

void InfoPopupManager::ESCkey(GameObject*, EventParam) {
  bool closed = false;  // this press, whatever an earlier one left in nowoff
  // The order decides what closes first. With a confirmation and its list in closeFirst, both open
  // over the settings, three presses close the confirmation, the list and then SettingPanel.
  std::vector<GameObject*> order = closeFirst;
  order.insert(order.end(), {SettingPanel, InstantBuildCompletePanel, startConfirm, endConfirm, FallingFeatherPanel,
                             reviewPanel, MinigamePanel});
  for (GameObject* p : order) {
    if (Shown(p)) {
      p->SetActive(false);
      nowoff = closed = true;
      break;
    }
  }
  if (!closed) {
    const ClassManager* cm = ClassManager::THIS;
    // These panels are not closed here, but while one is visible the key must not open the
    // settings on top of it.
    const bool blocked = Shown(PictorialBook) || Shown(achievementListMenu) || Shown(graduationInfo) ||
                         (cm && (Shown(cm->newClassPanel) || Shown(cm->ClassManagePanel) || Shown(cm->ClassLVPanel) ||
                                 Shown(cm->TeacherManagePanel))) ||
                         std::any_of(selfClosingPanels.begin(), selfClosingPanels.end(), Shown);
    if (!blocked) Show(SettingPanel);
  }
  // The delay keeps nowoff true for the rest of this frame, so code that reads it then can tell
  // that the press was used.
  if (closed) StartRoutine(ClearNowoff());
}

Routine InfoPopupManager::ClearNowoff() {
  co_await NextFrame{};
  nowoff = false;
}

void InfoPopupManager::ReadytoNextRound() { EventManager::TriggerEvent(Events::ReadyToNextRound); }
