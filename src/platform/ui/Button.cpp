#include "platform/ui/Button.h"

#include "platform/PrefsStore.h"

void Button::Click() {
  // One press is one player action: whatever it changes is committed once.
  PrefsStore::Transaction tx;
  if (onAnyClick) onAnyClick(*this);
  // Copy: a callback may change the listeners (panels rebuild their buttons).
  const auto callbacks = onClick;
  for (const auto& f : callbacks) f();
}

void Button::PushState(Painter& p) {
  p.PushTransform(Affine::Scale(pressed && interactable ? Vec2{0.94f, 0.94f} : Vec2{1, 1}));
  p.PushTint(interactable ? Color::White() : Color(0.62f, 0.62f, 0.62f, 0.85f));
}

void Button::PopState(Painter& p) {
  p.PopTint();
  p.PopTransform();
}
