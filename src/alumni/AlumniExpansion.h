// The hall-expansion panel: which storey opens next, what it brings and its
// price; Expansion() buys it.
//
// Contract: des and costs hold one entry per expansion step (step n - 1
// opens storey n + 1 while n storeys are open) and are set in the scene.
// The panel fills itself on activation. With every storey open, or without
// an entry for the step, nothing can be bought and nothing is spent. A
// purchase raises the open storeys and the donation level (both saved),
// triggers "OpenAlumniButton" and closes the panel.
#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"

class Button;
class Text;

class AlumniExpansion : public Component {
 public:
  std::vector<std::string> des;
  std::vector<int> costs;
  Text* lv = nullptr;
  Text* NextDes = nullptr;
  Text* cost = nullptr;
  // Optional: made unusable when there is nothing left to buy.
  Button* expandButton = nullptr;

  void OnEnable() override { ShowInfo(); }
  void ShowInfo();
  void Expansion();

 private:
  // The index of the next step into des / costs, or -1 when there is none.
  int NextStep() const;
};
