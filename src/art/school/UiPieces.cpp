// The panel pieces, buttons and gauges: drawn in the rect's own units, so
// they stretch.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/school/SchoolKit.h"
#include "art/school/SchoolPictures.h"

namespace schoolart {
// Stacks shadow, border, cream face, inner line and gloss, each over the last. An empty or
// negative rect draws nothing.
void Panel(Painter& p, Rect r) {
  if (r.w <= 0 || r.h <= 0) return;
  // Fixed sizes are upper limits that give way on small panels. A 400 by 200 rect gets radius 40,
  // shadow 10 and border 7; an 80 by 60 one gets 15, 3 and 3.
  const float rad = std::min({40.0f, r.w / 4, r.h / 4});
  const float sh = std::min(10.0f, r.h * 0.05f);
  p.FillRoundedRect({r.x + sh * 0.4f, r.y, r.w - sh * 0.8f, r.h - sh}, rad, Alpha(kInk, 0.25f));
  // The body moves up by sh and loses the same height, so its top stays on the rect's edge and the
  // shadow shows below.
  const Rect body{r.x, r.y + sh, r.w, r.h - sh};
  p.FillRoundedRect(body, rad, C(0xd9b98c));
  const float b = std::min(7.0f, std::min(r.w, r.h) * 0.05f);
  // Taking the inset off the radius keeps inner and outer corners concentric.
  p.FillRoundedRect(Inset(body, b), std::max(0.0f, rad - b), C(0xfff8e7));
  const Rect in = Inset(body, b * 2.2f);
  p.StrokeRoundedRect(in, std::max(0.0f, rad - b * 2.2f), 2, C(0xf0dcb8));
  p.FillRoundedRect({in.x + in.w * 0.05f, in.y + in.h * 0.86f, in.w * 0.9f, in.h * 0.1f}, std::min(in.h * 0.05f, 20.0f),
                    Alpha(kWhite, 0.6f));
}
void PanelHeader(Painter& p, Rect r) {
  if (r.w <= 0 || r.h <= 0) return;
  const Color main = C(0xf29a5c), fold = C(0xc86a38), tail = C(0xe07f45);
  // The width limit leaves the ribbon body at least 64% of the rect. At 600 by 100 the tails are
  // 90 wide and the body 420.
  const float tw = std::min(r.h * 0.9f, r.w * 0.18f);  // tail width
  const float bodyY = r.y + r.h * 0.18f, bodyH = r.h * 0.82f;
  // Tails behind, lower.
  for (int side = 0; side < 2; ++side) {
    // Starts at the outer edge and points inwards, so one list of offsets draws both tails
    // mirrored.
    const float x0 = side == 0 ? r.x : r.x + r.w, dir = side == 0 ? 1.0f : -1.0f;
    const float ty = r.y + 2, th = bodyH * 0.78f;
    // The last point cuts a notch into the outer edge, making the shape concave, hence
    // FillPolygon. The inner end runs 14 past tw so the body covers it.
    std::vector<Vec2> t{{x0 + dir * 2, ty},
                        {x0 + dir * (tw + 14), ty},
                        {x0 + dir * (tw + 14), ty + th},
                        {x0 + dir * 2, ty + th},
                        {x0 + dir * tw * 0.42f, ty + th / 2}};
    p.FillPolygon(t, kInk);
    std::vector<Vec2> ti{{x0 + dir * 7, ty + 3.5f},
                         {x0 + dir * (tw + 11), ty + 3.5f},
                         {x0 + dir * (tw + 11), ty + th - 3.5f},
                         {x0 + dir * 7, ty + th - 3.5f},
                         {x0 + dir * (tw * 0.42f + 4), ty + th / 2}};
    p.FillPolygon(ti, tail);
    // The dark triangle links tail and body; its top reaches 2 under the body, drawn later, so no
    // seam shows.
    p.FillConvex({{x0 + dir * tw, ty + 3}, {x0 + dir * (tw + 12), ty + 3}, {x0 + dir * (tw + 12), bodyY + 2}}, fold);
  }
  const Rect body{r.x + tw, bodyY, r.w - 2 * tw, bodyH};
  const float rad = std::min(14.0f, bodyH * 0.3f);
  p.FillRoundedRect(body, rad, kInk);
  const Rect in = Inset(body, 4);
  p.FillRoundedRect(in, std::max(0.0f, rad - 4), Dark(main, 0.12f));
  // Starts 14% up, leaving the darker layer visible as a lower lip.
  p.FillRoundedRect({in.x, in.y + in.h * 0.14f, in.w, in.h * 0.86f}, std::max(0.0f, rad - 4), main);
  p.FillRoundedRect({in.x + 10, in.y + in.h * 0.62f, in.w - 20, in.h * 0.2f}, in.h * 0.1f, Alpha(kWhite, 0.35f));
  // Stitching along the ribbon.
  for (float x = in.x + 14; x < in.x + in.w - 14; x += 22) {
    p.FillRect({x, in.y + in.h * 0.12f, 10, 2}, Alpha(kWhite, 0.55f));
    p.FillRect({x, in.y + in.h * 0.86f, 10, 2}, Alpha(kWhite, 0.55f));
  }
}
void Pill(Painter& p, Rect r, Color main, Color low) {
  if (r.w <= 0 || r.h <= 0) return;
  // Half the shorter side makes fully round ends. A 120 by 40 pill gets radius 20, outline 4 and a
  // lip of about 4.5 in the low colour.
  const float rad = std::min(r.h, r.w) / 2;
  const float w = std::min(4.0f, rad * 0.3f);
  p.FillRoundedRect(r, rad, kInk);
  const Rect in = Inset(r, w);
  const float irad = std::max(0.0f, rad - w);
  p.FillRoundedRect(in, irad, low);
  const float edge = in.h * 0.14f;
  p.FillRoundedRect({in.x, in.y + edge, in.w, in.h - edge}, irad, main);
  const float hx = std::min(irad * 0.8f, in.w * 0.3f);
  p.FillRoundedRect({in.x + hx, in.y + in.h * 0.6f, in.w - 2 * hx, in.h * 0.24f}, in.h * 0.12f, Alpha(kWhite, 0.42f));
}
void RoundButton(Painter& p, Rect r) {
  const float rad = std::min(r.w, r.h) / 2;
  if (rad <= 0) return;
  const Vec2 c = r.center();
  const float w = std::min(4.0f, rad * 0.1f);
  p.FillCircle(c, rad, kInk);
  p.FillCircle(c, rad - w, C(0xe8a840));
  // Shrinks and rises by the same 6%, so the tops touch and a crescent remains below: at rad 50 it
  // is 6 deep.
  p.FillCircle({c.x, c.y + rad * 0.06f}, rad - w - rad * 0.06f, C(0xffe08a));
  p.FillEllipse({c.x, c.y + rad * 0.5f}, rad * 0.5f, rad * 0.2f, Alpha(kWhite, 0.45f));
}
// The flag picks one of two separate drawings, the dark trough or the bright bar; neither call
// draws both.
void Gauge(Painter& p, Rect r, bool fill) {
  if (r.w <= 0 || r.h <= 0) return;
  // Using the width too keeps a nearly empty bar rounded: 12 wide by 30 high gives radius 6, not
  // 15.
  const float rad = std::min(r.h, r.w) / 2;
  if (!fill) {
    p.FillRoundedRect(r, rad, kInk);
    const Rect in = Inset(r, std::min(4.0f, rad * 0.3f));
    p.FillRoundedRect(in, std::max(0.0f, rad - 4), C(0x7a5a44));
    p.FillRoundedRect({in.x, in.y + in.h * 0.55f, in.w, in.h * 0.45f}, std::max(0.0f, rad - 4), C(0x5e4434));
    return;
  }
  p.FillRoundedRectGradient(r, rad, C(0xff9b2f), C(0xffd75a));
  p.FillRoundedRect({r.x + rad * 0.6f, r.y + r.h * 0.58f, std::max(0.0f, r.w - rad * 1.2f), r.h * 0.22f}, r.h * 0.11f,
                    Alpha(kWhite, 0.5f));
}
}  // namespace schoolart
