// Marks a panel the player reads: while any is shown, corner notices wait.
#pragma once
#include "platform/Component.h"

class ModalPanel : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  static bool anyOpen();
};
