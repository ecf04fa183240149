#include "platform/render/Canvas.h"

namespace {
// Every enabled Canvas; the nested override ones become layers.
std::vector<Canvas*>& Registry() {
  static std::vector<Canvas*> r;
  return r;
}
}  // namespace

void Canvas::OnEnable() { Registry().push_back(this); }
void Canvas::OnDisable() { std::erase(Registry(), this); }
void Canvas::OnDestroy() { std::erase(Registry(), this); }

const std::vector<Canvas*>& Canvas::Enabled() { return Registry(); }
