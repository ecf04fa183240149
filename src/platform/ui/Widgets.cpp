/*
 * Draws the basic widgets and carries out their clicks and value changes. Toggle and Dropdown do
 * their own work on a click and then pass on to Button::Click, which runs the shared hook and the
 * listeners. SetIsOn and SetValue store the new value before they notify. Drawing leans on the
 * painter's stacks: what PushState or ScrollView::Render pushes stays in force until PopState or
 * RenderAfterChildren pops it.
 */
#include "platform/ui/Widgets.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PrefsStore.h"
#include "platform/Scene.h"
#include "platform/render/Canvas.h"

void Text::Render(Painter& p) {
  if (text.empty()) return;
  // Works on a copy, so the style field keeps its own colour.
  TextStyle s = style;
  s.color = color;
  p.DrawText(text, s, localRect());
}

void Image::Render(Painter& p) {
  const Rect r = localRect();
  const float amount = Clamp01(fillAmount);
  // Leaves before the first push, so nothing needs popping.
  if (amount <= 0) return;
  p.PushTint(color);
  clipped_ = false;
  if (amount < 1 && fillMethod == FillMethod::Radial) {
    // A gauge: a pie from the top, clockwise unless fillFromEnd.
    p.FillArc(r.center(), std::min(r.w, r.h) / 2, 90, fillFromEnd ? 360 * amount : -360 * amount, Color::White());
    // This path skips the end of the method and has to pop its own tint.
    p.PopTint();
    return;
  }
  if (amount < 1) {
    Rect c = r;
    if (fillMethod == FillMethod::Horizontal) {
      c.w = r.w * amount;
      if (fillFromEnd) c.x = r.x + r.w - c.w;
    } else {
      c.h = r.h * amount;
      // With y up, this fills from the top: at height 80 and amount 0.25 the band is 20 tall and
      // starts 60 above the bottom.
      if (fillFromEnd) c.y = r.y + r.h - c.h;
    }
    p.PushClip(c);
    clipped_ = true;
  }
  if (!sprite.empty()) {
    const Sprite* s = Sprites::Find(sprite);
    // A picture that changes over time must not be marked cacheable, because its key holds just
    // name and size and would not change with it.
    if (s->cacheable)
      p.DrawCached(HashKey(s->name, HashKey(std::to_string(static_cast<int>(r.w)) + "x" +
                                            std::to_string(static_cast<int>(r.h)))),
                   r, [&](Painter& q) { s->draw(q, r); });
    else
      s->draw(p, r);
  } else if (shape) {
    shape(p, r);
  } else if (cornerRadius > 0) {
    p.FillRoundedRect(r, cornerRadius, Color::White());
  } else {
    p.FillRect(r, Color::White());
  }
  if (clipped_) {
    // Popped in the reverse order of the pushes, clip before tint.
    p.PopClip();
    clipped_ = false;
  }
  p.PopTint();
}

void Image::RenderAfterChildren(Painter&) {}

void Button::Click() {
  // One press is one player action: whatever it changes is committed once.
  PrefsStore::Transaction tx;
  if (onAnyClick) onAnyClick(*this);
  // Copy: a callback may change the listeners (panels rebuild their buttons).
  const auto callbacks = onClick;
  for (const auto& f : callbacks) f();
}

void Button::PushState(Painter& p) {
  // An unpressed button pushes a scale of 1, so PopState can pop without testing a state that may
  // have changed since.
  p.PushTransform(Affine::Scale(pressed && interactable ? Vec2{0.94f, 0.94f} : Vec2{1, 1}));
  p.PushTint(interactable ? Color::White() : Color(0.62f, 0.62f, 0.62f, 0.85f));
}

void Button::PopState(Painter& p) {
  p.PopTint();
  p.PopTransform();
}

void Toggle::Click() {
  SetIsOn(!isOn);
  Button::Click();
}

void Toggle::SetIsOn(bool on, bool notify) {
  isOn = on;
  if (checkmark) checkmark->SetActive(on);
  if (!notify) return;
  // A listener may change the list while it runs, so the loop uses a copy.
  const auto callbacks = onValueChanged;
  for (const auto& f : callbacks) f(on);
}

void Toggle::OnEnable() {
  // isOn is public and may have been set without SetIsOn; the checkmark catches up here.
  if (checkmark) checkmark->SetActive(isOn);
}

void Dropdown::SetValue(int v, bool notify) {
  // Without options there is no valid index, so value stays as it was and nobody is notified.
  if (options.empty()) return;
  value = std::clamp(v, 0, static_cast<int>(options.size()) - 1);
  if (!notify) return;
  const auto callbacks = onValueChanged;
  for (const auto& f : callbacks) f(value);
}

void Dropdown::Close() {
  if (list_) Scene::Destroy(list_);
  list_ = nullptr;
}

void Dropdown::Click() {
  // A click on the open box just closes it; the return skips Button::Click, so the hook and click
  // listeners do not run.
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
  // One above the enclosing canvas, or 1 when there is none.
  layer->sortingOrder = (below ? below->sortingOrder : 0) + 1;
  const float h = size.y;
  for (size_t i = 0; i < options.size(); ++i) {
    GameObject* o = list_->AddChild("Option" + std::to_string(i));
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
    // index is captured by value, so each button keeps its own row number. Closing first means
    // listeners of the new value see the dropdown as no longer expanded.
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
  // Guards the index below, since value is public and options may have shrunk after it was set.
  if (value >= 0 && value < static_cast<int>(options.size()))
    p.DrawText(options[value], s, {r.x + 16, r.y, r.w - 70, r.h});
  const Vec2 c{r.x + r.w - 34, r.y + r.h / 2};
  p.FillConvex({{c.x - 12, c.y + 6}, {c.x + 12, c.y + 6}, {c.x, c.y - 8}}, Color::Rgb(0x8a6a3a));
}

// Content shorter than the view gives 0, not a negative limit, which also keeps the clamp in
// ScrollTo valid.
float ScrollView::maxScroll() const { return std::max(0.0f, contentHeight - size.y); }

void ScrollView::ScrollTo(float offset) {
  scroll_ = std::clamp(offset, 0.0f, maxScroll());
  if (content) content->transform.localPosition.y = size.y / 2 + scroll_;
  // Content that fits has no range to divide by, so the bar shows 0; otherwise an offset of 150
  // out of 300 gives 0.5.
  if (scrollbar) scrollbar->value = maxScroll() > 0 ? scroll_ / maxScroll() : 0;
}

void ScrollView::Render(Painter& p) {
  // Placed again at draw time, so a content object or view size set after the last ScrollTo still
  // takes effect.
  if (content) content->transform.localPosition.y = size.y / 2 + scroll_;
  p.PushClip(localRect());
}

// Ends the clip from Render, which has to last while the children are drawn.
void ScrollView::RenderAfterChildren(Painter& p) { p.PopClip(); }

void Scrollbar::Render(Painter& p) {
  const Rect r = localRect();
  p.FillRoundedRect(r, r.w / 2, Color(0, 0, 0, 0.12f));
  // The handle is at least twice as long as the bar is wide: width 20, height 300 and handleSize
  // 0.1 give 40, not 30.
  const float hh = std::max(r.h * handleSize, r.w * 2);
  // Clamping keeps the handle on the track when value is out of range; 0 puts it at the top and 1
  // at the bottom.
  const float y = r.y + r.h - hh - (r.h - hh) * Clamp01(value);
  p.FillRoundedRect({r.x, y, r.w, hh}, r.w / 2, Color(0.45f, 0.35f, 0.2f, 0.7f) * color);
}
