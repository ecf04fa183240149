// A clipped viewport over a taller `content` child that the pointer drags
// and the wheel scrolls; a linked Scrollbar shows and sets the position.
#pragma once
#include "platform/render/Graphic.h"

class Scrollbar;

class ScrollView : public Graphic {
 public:
  ScrollView() {
    raycastTarget = true;
    color = Color::Clear();
  }
  GameObject* content = nullptr;  // its localPosition.y moves; content top at the view top at 0
  float contentHeight = 0;
  Scrollbar* scrollbar = nullptr;
  float scroll() const { return scroll_; }  // 0 .. maxScroll()
  float maxScroll() const;
  void ScrollTo(float offset);
  void ScrollBy(float delta) { ScrollTo(scroll_ + delta); }
  void Render(Painter& p) override;
  void RenderAfterChildren(Painter& p) override;

 private:
  float scroll_ = 0;
};
