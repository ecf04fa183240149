// Base of every visible component. The render pass walks the hierarchy
// (parents first, later siblings over earlier ones) and calls Render with the
// Painter's transform set to the object's; the graphic draws centred on its
// origin within `size`.
//
// Contract:
// - raycastTarget graphics take part in pointer hit testing over their
//   `size` rectangle; the front-most one under the pointer receives it (see
//   Input hit testing in PointerInput.h).
// - RenderAfterChildren runs after the object's children were drawn (clips).
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/render/Painter.h"

class Graphic : public Component {
 public:
  Vec2 size{100, 100};
  Color color = Color::White();
  bool raycastTarget = false;

  virtual void Render(Painter& painter) {}
  virtual void RenderAfterChildren(Painter& painter) {}
  // Around the whole object (all its graphics and children): buttons grey
  // or squeeze what they hold.
  virtual void PushState(Painter& painter) {}
  virtual void PopState(Painter& painter) {}
  Rect localRect() const { return Rect::Centered({0, 0}, size); }
};

// Marks a root (or subtree) drawn in screen space over the world, by sortingOrder.
// A nested Canvas with overrideSorting lifts its subtree out of its parent:
// it is drawn, and hit tested, as a layer of its own at its sortingOrder
// among the root canvases (drop-down lists, overlays over their panel).
class Canvas : public Component {
 public:
  int sortingOrder = 0;
  bool overrideSorting = false;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

// The view onto the world: the world point shown at the bottom-left corner of the canvas.
class Camera : public Component {
 public:
  static inline Camera* main = nullptr;
  Vec2 shake;                // offset added for a short vibration shake
  float minY = 0, maxY = 0;  // scroll range of the bottom edge
  void Awake() override {
    if (!main) main = this;
  }
  void OnDestroy() override {
    if (main == this) main = nullptr;
  }
  Vec2 viewOrigin() const { return gameObject->position().xy() + shake; }
  void ScrollBy(float dy);
};
