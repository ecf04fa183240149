// Opens panels by name ("InfoOpen"), closes a fixed set on "CloseAllPanel",
// shows the festival and semester-start panels, and owns the back key for its
// panels: close the first open one, else open the settings — never both in
// one press.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "platform/Component.h"
#include "platform/Routine.h"

class GameObject;
class Text;

class InfoPopupManager : public Component {
 public:
  static inline InfoPopupManager* THIS = nullptr;

  GameObject* SettingPanel = nullptr;
  GameObject* graduationInfo = nullptr;
  GameObject* PictorialBook = nullptr;
  GameObject* FestivalPanel = nullptr;
  GameObject* FestivalDescription = nullptr;
  GameObject* MinigameButton = nullptr;
  GameObject* MinigameWinButton = nullptr;
  GameObject* MinigamePanel = nullptr;
  GameObject* InstantBuildCompletePanel = nullptr;
  GameObject* GameStartEffectPanel = nullptr;
  GameObject* pauseDesPanel = nullptr;
  GameObject* startConfirm = nullptr;
  GameObject* endConfirm = nullptr;
  GameObject* FallingFeatherPanel = nullptr;
  GameObject* reviewPanel = nullptr;
  GameObject* AlumniFailedPanel = nullptr;
  GameObject* SkinPanel = nullptr;
  std::array<GameObject*, 3> dailyrewards{};
  GameObject* FestivalADs = nullptr;
  bool nowoff = false;
  // The achievement list menu, which keeps the back key from opening the settings.
  GameObject* achievementListMenu = nullptr;
  // Panels that close themselves on the back key (the shop): while one is
  // shown the key must not open the settings over it, or it never closes.
  std::vector<GameObject*> selfClosingPanels;
  // Panels opened over another of these (a confirmation over its list): the
  // back key closes the first shown of them before anything else.
  std::vector<GameObject*> closeFirst;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void OpenPanel(GameObject* obj, EventParam name);
  void CloseAll(GameObject* obj = nullptr, EventParam param = std::nullopt);
  void FestivalStart(GameObject* obj, EventParam param);
  void GameStart(GameObject* obj, EventParam param);
  void ESCkey(GameObject* obj, EventParam param);
  void ReadytoNextRound();

 private:
  Routine FestivaldesOff();
  Routine ClearNowoff();
  bool festivalDesPending_ = false;
};
