/*
 * Shows the chosen option in a box and, on a click, builds a temporary list of option buttons
 * under its own object. list_ is both the handle to that list and the open flag, so Click either
 * closes or builds. Picking an option goes through SetValue, which stores the value before telling
 * the listeners.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>
#include <string>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void Dropdown::SetValue(int v, bool notify) {
  if (options.empty()) return;
  // Keeps value a valid index: with three options, 7 becomes 2 and -1 becomes 0. The empty case
  // has to return first, since the upper bound would be -1, below the lower one.
  value = std::clamp(v, 0, static_cast<int>(options.size()) - 1);
  if (!notify) return;
  const auto callbacks = onValueChanged;
  for (const auto& f : callbacks) f(value);
}

void Dropdown::Close() {
  if (list_) Scene::Destroy(list_);
  // Marks the list as closed, so a later Close, such as the one from OnDisable, does not destroy
  // it twice.
  list_ = nullptr;
}

void Dropdown::Click() {
  if (list_) {
    Close();
    return;
  }
  // The options open below the box as buttons of their own, on a layer over
  // everything of their canvas, so what they cover neither shows through nor
  // takes their taps.
  list_ = gameObject->AddChild("Options");
  auto* layer = list_->AddComponent<Canvas>();
  layer->overrideSorting = true;
  const Canvas* below = gameObject->GetComponentInParent<Canvas>();
  layer->sortingOrder = (below ? below->sortingOrder : 0) + 1;
  const float h = size.y;
  for (size_t i = 0; i < options.size(); ++i) {
    GameObject* o = list_->AddChild("Option" + std::to_string(i));
    // Row i sits i + 1 box heights down: at height 40 the first two are at y -40 and -80.
    o->transform.localPosition = {0, -h * static_cast<float>(i + 1), 0};
    auto* bg = o->AddComponent<Image>();
    bg->size = size;
    bg->cornerRadius = 12;
    bg->color = static_cast<int>(i) == value ? Color::Rgb(0xffe7a8) : Color::Rgb(0xfffaf0);
    auto* label = o->AddComponent<Text>();
    label->size = size;
    label->text = options[i];
    label->style = style;
    auto* b = o->AddComponent<Button>();
    b->size = size;
    const int index = static_cast<int>(i);
    b->AddListener([this, index] {
      Close();
      SetValue(index);
    });
  }
  Button::Click();
}

void Dropdown::Render(Painter& p) {
  const Rect r = localRect();
  p.FillRoundedRect(r, 14, Color::Rgb(0xfffaf0));
  p.StrokeRoundedRect(r, 14, 3, Color::Rgb(0xc9a66b));
  TextStyle s = style;
  // With no options the default value 0 is out of range, and the box stays without text.
  if (value >= 0 && value < static_cast<int>(options.size()))
    p.DrawText(options[value], s, {r.x + 16, r.y, r.w - 70, r.h});
  // The arrow spans 22 to 46 units from the right edge, inside the 54 that the text leaves free.
  const Vec2 c{r.x + r.w - 34, r.y + r.h / 2};
  p.FillConvex({{c.x - 12, c.y + 6}, {c.x + 12, c.y + 6}, {c.x, c.y - 8}}, Color::Rgb(0x8a6a3a));
}
