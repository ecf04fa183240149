// A Button showing the chosen option; a click opens the options below it.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Button.h"

class Dropdown : public Button {
 public:
  std::vector<std::string> options;
  int value = 0;
  TextStyle style;
  std::vector<std::function<void(int)>> onValueChanged;
  bool expanded() const { return list_ != nullptr; }
  void Click() override;
  void SetValue(int v, bool notify = true);
  void Render(Painter& p) override;
  void Close();
  void OnDisable() override { Close(); }

 private:
  GameObject* list_ = nullptr;
};
