// Named pictures: drawing functions registered by name (we ship no bitmaps).
// A picture draws itself into a local rectangle.
//
// Contract: Find of an unknown name logs one line per name and returns the
// fallback picture (a soft rounded box), never nullptr.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/render/Painter.h"

using SpriteDraw = std::function<void(Painter&, Rect)>;

struct Sprite {
  std::string name;
  SpriteDraw draw;
  bool cacheable = true;  // static drawing: may go through DrawCached
};

class Sprites {
 public:
  static void Register(std::string name, SpriteDraw draw, bool cacheable = true);
  static const Sprite* Find(std::string_view name);
  static bool Has(std::string_view name);
  static const Sprite& Fallback();
};
