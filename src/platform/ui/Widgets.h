// UI widgets. Each is a Graphic sized by `size` and centred on its object.
//
// Contract:
// - Button: the front-most raycast target under the pointer decides; a press
//   goes to the Button on that graphic's object or its nearest ancestor, and
//   clicks when released over the same button (PointerInput). A button that
//   is not interactable (or whose object is inactive) ignores presses and
//   blocks what is behind it. Click() runs the callbacks directly, after the
//   one feedback hook every click goes through (the game's click sound).
// - Toggle flips isOn on click and reports the new value.
// - Image fillAmount 0..1 clips the picture horizontally or vertically, or
//   draws a radial pie, from fillOrigin.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/render/Graphic.h"
#include "platform/ui/Sprites.h"

class Text : public Graphic {
 public:
  Text() { color = Color::Black(); }
  std::string text;
  TextStyle style;
  void Render(Painter& p) override;
};

class Image : public Graphic {
 public:
  enum class FillMethod { Horizontal, Vertical, Radial };
  std::string sprite;  // a picture name (Sprites); empty draws a plain shape
  SpriteDraw shape;    // a drawing of its own, used when sprite is empty
  float cornerRadius = 0;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1;
  bool fillFromEnd = false;  // right / top / counter-clockwise
  void Render(Painter& p) override;
  void RenderAfterChildren(Painter& p) override;

 private:
  bool clipped_ = false;
};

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

class Toggle : public Button {
 public:
  bool isOn = false;
  GameObject* checkmark = nullptr;  // shown while on
  std::vector<std::function<void(bool)>> onValueChanged;
  void Click() override;
  void SetIsOn(bool on, bool notify = true);
  void OnEnable() override;
};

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

// A clipped viewport over a taller `content` child that the pointer drags
// and the wheel scrolls; a linked Scrollbar shows and sets the position.
class Scrollbar;
class ScrollView : public Graphic {
 public:
  ScrollView() {
    raycastTarget = true;
    color = Color::Clear();
  }
  GameObject* content = nullptr;  // its localPosition.y moves; content top at the view top at 0
  float contentHeight = 0;
  Scrollbar* scrollbar = nullptr;
  float scroll() const { return scroll_; }  // 0 .. maxScroll()
  float maxScroll() const;
  void ScrollTo(float offset);
  void ScrollBy(float delta) { ScrollTo(scroll_ + delta); }
  void Render(Painter& p) override;
  void RenderAfterChildren(Painter& p) override;

 private:
  float scroll_ = 0;
};

class Scrollbar : public Graphic {
 public:
  float value = 0;  // 0 top .. 1 bottom
  float handleSize = 0.2f;
  ScrollView* view = nullptr;
  void Render(Painter& p) override;
};
