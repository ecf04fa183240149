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
#include "platform/Math.h"
#include "platform/render/Painter.h"

class Graphic : public Component {
 public:
  Graphic() { graphic_ = this; }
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
