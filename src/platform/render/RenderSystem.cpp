/*
 * Walks a scene's object tree forwards to draw it into a Painter, and backwards to find the
 * graphic under a point. Both passes begin with CanvasLayers, which sorts the screen layers and
 * refills gNested, the shared list that Draw and Hit consult so that a nested override canvas is
 * handled as its own layer and not again under its parent. World roots lie under the camera's view
 * transform and behind the layers. Transforms compose as parent times local in both passes, or the
 * pointer would land beside what is drawn.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"

namespace {
// The nested layers of the pass running now; their parents skip them.
std::vector<const GameObject*> gNested;

// Root canvases have no parent and are not in gNested, so this is true for nested override
// canvases only. The answer belongs to the latest CanvasLayers call.
bool IsLayer(const GameObject* o) {
  for (const GameObject* n : gNested)
    if (n == o) return true;
  return false;
}

Affine Local(const GameObject* o) {
  const Transform& t = o->transform;
  return Affine::FromTransform(t.localPosition, t.localEulerAngles, t.localScale);
}

// Graphics A and B on one object run as push A, push B, render A, render B, children, after A,
// after B, pop B, pop A. Each loop asks isActiveAndEnabled afresh, so the answer has to stay the
// same from push to pop for the two to match.
void Draw(GameObject* o, Painter& p) {
  if (!o->activeSelf() || o->destroying()) return;
  p.PushTransform(Local(o));
  for (const auto& c : o->components())
    if (auto* g = AsGraphic(c.get()); g && g->isActiveAndEnabled()) g->PushState(p);
  for (const auto& c : o->components())
    if (auto* g = AsGraphic(c.get()); g && g->isActiveAndEnabled()) g->Render(p);
  for (size_t i = 0; i < o->children().size(); ++i)
    if (!IsLayer(o->children()[i].get())) Draw(o->children()[i].get(), p);
  for (const auto& c : o->components())
    if (auto* g = AsGraphic(c.get()); g && g->isActiveAndEnabled()) g->RenderAfterChildren(p);
  for (size_t i = o->components().size(); i-- > 0;)
    if (auto* g = AsGraphic(o->components()[i].get()); g && g->isActiveAndEnabled()) g->PopState(p);
  p.PopTransform();
}

// The camera only shifts the world: with its view origin at (200, 0), world x 500 is drawn at
// canvas x 300.
Affine WorldView() {
  if (!Camera::main) return {};
  return Affine::Translate(Vec2{0, 0} - Camera::main->viewOrigin());
}

struct Layer {
  GameObject* root;
  Affine parent;  // canvas transform of its parent (identity for roots)
  int order;
};

// The screen layers back to front: root canvases and override canvases by
// sortingOrder, ties in scene order with override canvases after the roots.
// Drawing walks this list forwards and hit testing backwards, so what is
// drawn on top is what takes the pointer.
std::vector<Layer> CanvasLayers(Scene& s) {
  std::vector<Layer> layers;
  for (const auto& r : s.roots())
    if (const Canvas* c = r->GetComponent<Canvas>()) layers.push_back({r.get(), {}, c->sortingOrder});
  for (const Canvas* c : Canvas::Enabled()) {
    GameObject* o = c->gameObject;
    // A parentless canvas is already listed as a root. activeInHierarchy is tested because the
    // layer is drawn without visiting its ancestors, whose activeSelf checks would otherwise hide
    // it.
    if (!c->overrideSorting || !o->parent() || o->scene() != &s || !c->enabled() || !o->activeInHierarchy()) continue;
    layers.push_back({o, RenderSystem::CanvasTransform(o->parent()), c->sortingOrder});
  }
  std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) { return a.order < b.order; });
  gNested.clear();
  for (const Layer& l : layers)
    if (l.root->parent()) gNested.push_back(l.root);
  return layers;
}

// Front to back: children after their parent are in front, later siblings in front of earlier ones.
Graphic* Hit(GameObject* o, const Affine& parent, Vec2 point) {
  if (!o->activeSelf() || o->destroying()) return nullptr;
  const auto& comps = o->components();
  const auto target = [&](size_t i) {
    auto* g = AsGraphic(comps[i].get());
    return g && g->raycastTarget && g->isActiveAndEnabled() ? g : nullptr;
  };
  // Most objects are leaves without a target: they need no transform at all.
  size_t top = comps.size();
  while (top > 0 && !target(top - 1)) --top;
  if (o->children().empty() && top == 0) return nullptr;
  const Affine t = parent * Local(o);
  for (size_t i = o->children().size(); i-- > 0;)
    if (IsLayer(o->children()[i].get()))
      continue;
    else if (Graphic* g = Hit(o->children()[i].get(), t, point))
      return g;
  if (top == 0) return nullptr;
  // Bringing the point into local space lets a turned or scaled object be tested against its
  // plain, upright rectangle.
  const Vec2 local = t.Inverse().Apply(point);
  for (size_t i = top; i-- > 0;)
    if (Graphic* g = target(i); g && g->localRect().Contains(local)) return g;
  return nullptr;
}
}  // namespace

// The topmost ancestor decides, so an override canvas below a world root still counts as world and
// moves with the camera.
bool RenderSystem::IsScreenSpace(const GameObject* obj) {
  while (obj->parent()) obj = obj->parent();
  return obj->GetComponent<Canvas>() != nullptr;
}

void RenderSystem::Render(Scene& scene, Painter& painter, Color background) {
  const auto layers = CanvasLayers(scene);
  painter.SetTransform({});
  painter.FillRect({0, 0, kCanvasWidth, kCanvasHeight}, background);
  painter.PushTransform(WorldView());
  for (size_t i = 0; i < scene.roots().size(); ++i) {
    GameObject* r = scene.roots()[i].get();
    if (!r->GetComponent<Canvas>()) Draw(r, painter);
  }
  painter.PopTransform();
  for (const Layer& l : layers) {
    painter.PushTransform(l.parent);
    Draw(l.root, painter);
    painter.PopTransform();
  }
}

Graphic* RenderSystem::HitTest(Scene& scene, Vec2 point) {
  const auto layers = CanvasLayers(scene);
  for (size_t i = layers.size(); i-- > 0;)
    if (Graphic* g = Hit(layers[i].root, layers[i].parent, point)) return g;
  const Affine view = WorldView();
  for (size_t i = scene.roots().size(); i-- > 0;) {
    GameObject* r = scene.roots()[i].get();
    if (r->GetComponent<Canvas>()) continue;
    if (Graphic* g = Hit(r, view, point)) return g;
  }
  return nullptr;
}

// Climbs to the root, multiplying each ancestor on the left so that the root applies last. An
// object at x 10 under a parent at x 100 with scale 2 has its origin at 2 * 10 + 100 = 120.
Affine RenderSystem::CanvasTransform(const GameObject* obj) {
  Affine t{};
  for (const GameObject* o = obj; o; o = o->parent()) t = Local(o) * t;
  return IsScreenSpace(obj) ? t : WorldView() * t;
}

// The rectangle is centred on the object's origin. A 100 x 100 square turned by 45 degrees yields
// bounds of about 141 x 141.
Rect RenderSystem::CanvasRect(const GameObject* obj, Vec2 size) {
  const Affine t = CanvasTransform(obj);
  const Vec2 corners[4] = {t.Apply({-size.x / 2, -size.y / 2}), t.Apply({size.x / 2, -size.y / 2}),
                           t.Apply({size.x / 2, size.y / 2}), t.Apply({-size.x / 2, size.y / 2})};
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (const Vec2& c : corners) {
    x0 = std::min(x0, c.x);
    x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y);
    y1 = std::max(y1, c.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}
