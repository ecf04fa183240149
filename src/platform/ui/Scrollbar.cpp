/*
 * Draws a track and a handle placed from value.
 */
#include "platform/ui/Scrollbar.h"

#include <algorithm>

void Scrollbar::Render(Painter& p) {
  const Rect r = localRect();
  p.FillRoundedRect(r, r.w / 2, Color(0, 0, 0, 0.12f));
  const float hh = std::max(r.h * handleSize, r.w * 2);
  // Measured up from the bottom: height 200, handle 40 and value 0.25 give 160 - 40 = 120.
  const float y = r.y + r.h - hh - (r.h - hh) * Clamp01(value);
  p.FillRoundedRect({r.x, y, r.w, hh}, r.w / 2, Color(0.45f, 0.35f, 0.2f, 0.7f) * color);
}
