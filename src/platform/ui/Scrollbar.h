// The bar beside a ScrollView: shows its position (value 0 top .. 1 bottom).
#pragma once
#include "platform/render/Graphic.h"

class ScrollView;

class Scrollbar : public Graphic {
 public:
  float value = 0;  // 0 top .. 1 bottom
  float handleSize = 0.2f;
  ScrollView* view = nullptr;
  void Render(Painter& p) override;
};
