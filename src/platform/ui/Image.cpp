/*
 * Draws a named picture, a custom shape, a rounded box or a plain rectangle, in that order of
 * preference, tinted by color. A partial fill clips that drawing to a band or, for Radial,
 * replaces it with a pie. Each tint or clip pushed here is popped before Render returns.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <string>

void Image::Render(Painter& p) {
  const Rect r = localRect();
  const float amount = Clamp01(fillAmount);
  if (amount <= 0) return;
  p.PushTint(color);
  clipped_ = false;
  if (amount < 1 && fillMethod == FillMethod::Radial) {
    // A gauge: a pie from the top, clockwise unless fillFromEnd.
    p.FillArc(r.center(), std::min(r.w, r.h) / 2, 90, fillFromEnd ? 360 * amount : -360 * amount, Color::White());
    p.PopTint();
    return;
  }
  if (amount < 1) {
    Rect c = r;
    if (fillMethod == FillMethod::Horizontal) {
      c.w = r.w * amount;
      // Moves the band to the far edge: at width 100 and amount 0.25 it covers 75 to 100.
      if (fillFromEnd) c.x = r.x + r.w - c.w;
    } else {
      c.h = r.h * amount;
      if (fillFromEnd) c.y = r.y + r.h - c.h;
    }
    p.PushClip(c);
    clipped_ = true;
  }
  if (!sprite.empty()) {
    const Sprite* s = Sprites::Find(sprite);
    // The cache key uses the size in whole units, so widths of 80.2 and 80.9 give the same key.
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
    p.PopClip();
    clipped_ = false;
  }
  p.PopTint();
}

void Image::RenderAfterChildren(Painter&) {}
