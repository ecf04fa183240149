// A line or block of text, a Graphic sized by `size` and centred on its object.
#pragma once
#include <string>

#include "platform/render/Graphic.h"

class Text : public Graphic {
 public:
  Text() { color = Color::Black(); }
  std::string text;
  TextStyle style;
  void Render(Painter& p) override;
};
