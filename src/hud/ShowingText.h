// The static labels that fill a fixed text of a panel from the text tables:
// the UI table (ShowingText) and, in the same family and this file, the
// alumni UI, harvest event, winter event and tutorial tables.
//
// Contract: each finds the Text on its own object; with the text manager and
// that Text present it sets the selected row and the shared font, otherwise it
// leaves the text as it is. ShowingText and the event and tutorial labels fill
// once, at their start; ShowingText_Alumni at its start and on every
// activation.
#pragma once
#include "platform/Component.h"

class Text;

class ShowingText : public Component {
 public:
  int uiText = 0;
  Text* thisText = nullptr;
  void Start() override;
};

class ShowingText_Alumni : public Component {
 public:
  int alumniText = 0;
  Text* thisText = nullptr;
  void OnEnable() override;
  void Start() override;

 private:
  void Fill();
};

class ShowingText_SonpyeonEvent : public Component {
 public:
  int uiText = 0;
  Text* thisText = nullptr;
  void Start() override;
};

class ShowingText_XmasCandyEvent : public Component {
 public:
  int uiText = 0;
  Text* thisText = nullptr;
  void Start() override;
};

class ShowingText_Tutorial : public Component {
 public:
  int uiText = 0;
  Text* thisText = nullptr;
  void Start() override;
};
