// A picture or plain shape, a Graphic sized by `size` and centred on its object.
//
// Contract: fillAmount 0..1 clips the picture horizontally or vertically, or
// draws a radial pie, from fillOrigin.
#pragma once
#include <string>

#include "platform/render/Graphic.h"
#include "platform/ui/Sprites.h"

class Image : public Graphic {
 public:
  enum class FillMethod { Horizontal, Vertical, Radial };
  std::string sprite;  // a picture name (Sprites); empty draws a plain shape
  SpriteDraw shape;    // a drawing of its own, used when sprite is empty
  float cornerRadius = 0;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1;
  bool fillFromEnd = false;  // right / top / counter-clockwise
  void Render(Painter& p) override;
  void RenderAfterChildren(Painter& p) override;

 private:
  bool clipped_ = false;
};
