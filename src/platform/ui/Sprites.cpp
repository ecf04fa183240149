/*
 * Keeps drawing functions in a process-wide map and finds them by name, with a plain box for
 * unknown names.
 */
#include "platform/ui/Sprites.h"

#include <map>
#include <set>

#include "platform/Log.h"

namespace {
// Built on first use, so it is ready whenever registration happens. std::less<> allows searching
// by string_view without building a string.
std::map<std::string, Sprite, std::less<>>& Registry() {
  static std::map<std::string, Sprite, std::less<>> r;
  return r;
}
}  // namespace

void Sprites::Register(std::string name, SpriteDraw draw, bool cacheable) {
  Sprite s{name, std::move(draw), cacheable};
  // An existing name is overwritten in place, so a pointer from an earlier Find stays valid and
  // sees the new drawing.
  Registry()[std::move(name)] = std::move(s);
}

bool Sprites::Has(std::string_view name) { return Registry().find(name) != Registry().end(); }

const Sprite& Sprites::Fallback() {
  static const Sprite fallback{"fallback", [](Painter& p, Rect r) {
                                 p.FillRoundedRect(r, std::min(r.w, r.h) * 0.2f, Color::Rgb(0xe8dcc8));
                                 p.StrokeRoundedRect(r, std::min(r.w, r.h) * 0.2f, 3, Color::Rgb(0xb8a48a));
                               }};
  return fallback;
}

const Sprite* Sprites::Find(std::string_view name) {
  auto it = Registry().find(name);
  if (it != Registry().end()) return &it->second;
  static std::set<std::string, std::less<>> reported;
  // insert tells whether the name is new, which keeps a picture missing in every frame from
  // flooding the log.
  if (reported.insert(std::string(name)).second)
    Log::Warning("Unknown picture \"" + std::string(name) + "\"; drawing a plain box");
  return &Fallback();
}
