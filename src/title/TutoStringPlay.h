// Writes the text of the label on its own object to the log when the scene
// starts, so a run's log shows which tutorial text a player was given.
#pragma once
#include "platform/Component.h"

class Text;

class TutoStringPlay : public Component {
 public:
  Text* text = nullptr;
  void Start() override;
};
