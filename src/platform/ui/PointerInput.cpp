/*
 * Follows one pointer from press to release and turns it into a click, a view drag or a camera
 * drag. One static record carries the press from frame to frame: the down step picks the target,
 * the held step measures movement, and the release step clicks and clears. They run in that order
 * within one Process call, so a press and release reported in the same frame can still click.
 */
#include "platform/ui/PointerInput.h"

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"

namespace {
struct State {
  Button* pressed = nullptr;
  ScrollView* view = nullptr;
  bool dragCamera = false;
  bool dragging = false;
  Vec2 start, last;
  std::vector<std::function<void(Vec2)>> onRelease;
};
State& S() {
  static State s;
  return s;
}

// Climbs from the graphic that was hit, so a label or picture inside a button counts as that
// button.
Button* ButtonOf(Graphic* g) { return g ? g->gameObject->GetComponentInParent<Button>() : nullptr; }
}  // namespace

Button* PointerInput::pressedButton() { return S().pressed; }
std::vector<std::function<void(Vec2)>>& PointerInput::onRelease() { return S().onRelease; }

void PointerInput::Reset() {
  State& s = S();
  // The button draws itself from this flag, so it is cleared before the pointer to the button is
  // dropped.
  if (s.pressed) s.pressed->pressed = false;
  s.pressed = nullptr;
  s.view = nullptr;
  s.dragCamera = s.dragging = false;
}

void PointerInput::Process(Scene& scene) {
  State& s = S();
  const Vec2 pos = Input::pointerPosition;
  // A pressed button may have been hidden or destroyed since.
  if (s.pressed && (!s.pressed->isActiveAndEnabled() || s.pressed->gameObject->destroying())) {
    s.pressed->pressed = false;
    s.pressed = nullptr;
  }
  if (Input::pointerDown) {
    Reset();
    s.start = s.last = pos;
    Graphic* hit = RenderSystem::HitTest(scene, pos);
    Button* b = ButtonOf(hit);
    s.view = hit ? hit->gameObject->GetComponentInParent<ScrollView>() : nullptr;
    if (b && b->IsInteractable()) {
      s.pressed = b;
      b->pressed = true;
    }
    s.dragCamera = hit == nullptr;
  }
  if (Input::pointerHeld || Input::pointerUp) {
    const Vec2 d = pos - s.last;
    // This latches until Reset: moving back near the start does not turn a drag into a click
    // again.
    if ((pos - s.start).Length() > kDragSlop) s.dragging = true;
    if (s.dragging) {
      if (s.view) {
        s.view->ScrollBy(d.y);
        // Once the view scrolls, the button loses its press and the release will not click it.
        if (s.pressed) {
          s.pressed->pressed = false;
          s.pressed = nullptr;
        }
      } else if (s.dragCamera && Camera::main) {
        Camera::main->ScrollBy(-d.y);
      }
    }
    // Advances even below the slop, so a drag starts with the current frame's movement and not
    // with a jump of 24 pixels.
    s.last = pos;
  }
  if (Input::wheel != 0) {
    Graphic* hit = RenderSystem::HitTest(scene, pos);
    ScrollView* v = hit ? hit->gameObject->GetComponentInParent<ScrollView>() : nullptr;
    if (v)
      v->ScrollBy(-Input::wheel * 80);
    else if (Camera::main)
      Camera::main->ScrollBy(Input::wheel * 120);
  }
  if (Input::pointerUp) {
    Button* b = s.pressed;
    const bool wasDrag = s.dragging;
    // Reset wipes the press, so the button and drag flag are copied first. It runs before Click so
    // that callbacks find no press in progress.
    Reset();
    if (b) b->pressed = false;
    if (b && !wasDrag && b->IsInteractable() && ButtonOf(RenderSystem::HitTest(scene, pos)) == b) b->Click();
    // Iterates over a copy, because a listener may add or remove listeners.
    const auto listeners = s.onRelease;
    for (const auto& f : listeners) f(pos);
  }
}
