// The rating request: at every sixth start of a vacation of one run, once the
// player is past semester 5 and has not rated yet, `reviewPanel` opens.
// `Reviewed` (its rate button) opens the game's page and remembers
// "ReviewSave" so the request never comes again.
//
// Contract: the count `x` is not saved (it starts at 0 every run). The page
// is `storePage` + `applicationId`, opened with Application::OpenURL (a web
// address on the desktop; never through a shell). "ReviewSave" is set even
// when no browser could be started, as the player did press the button.
#pragma once
#include <string>

#include "core/EventManager.h"
#include "platform/Component.h"

class GameObject;

class GotoReview : public Component {
 public:
  GameObject* reviewPanel = nullptr;
  int x = 0;
  std::string storePage = "https://play.google.com/store/apps/details?id=";
  std::string applicationId = "io.quillhaven.game";

  void OnEnable() override;
  void ReviewPanelActive(GameObject* obj = nullptr, EventParam param = std::nullopt);
  void Reviewed();
};
