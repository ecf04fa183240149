// A pressable Graphic sized by `size` and centred on its object.
//
// Contract: the front-most raycast target under the pointer decides; a press
// goes to the Button on that graphic's object or its nearest ancestor, and
// clicks when released over the same button (PointerInput). A button that is
// not interactable (or whose object is inactive) ignores presses and blocks
// what is behind it. Click() runs the callbacks directly, after the one
// feedback hook every click goes through (the game's click sound).
#pragma once
#include <functional>
#include <vector>

#include "platform/render/Graphic.h"

class Button : public Graphic {
 public:
  Button() {
    raycastTarget = true;
    color = Color::Clear();
  }
  bool interactable = true;
  std::vector<std::function<void()>> onClick;
  void AddListener(std::function<void()> f) { onClick.push_back(std::move(f)); }
  void RemoveAllListeners() { onClick.clear(); }
  virtual void Click();
  static inline std::function<void(Button&)> onAnyClick;
  bool pressed = false;  // pointer held on it
  void PushState(Painter& p) override;
  void PopState(Painter& p) override;
  bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
};
