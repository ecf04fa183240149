/*
 * Moves a content object behind a clip and keeps the offset between 0 and the height that does not
 * fit.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/ui/Scrollbar.h"

float ScrollView::maxScroll() const { return std::max(0.0f, contentHeight - size.y); }

void ScrollView::ScrollTo(float offset) {
  // With 500 of content in a view of 200 the limit is 300, so 350 becomes 300.
  scroll_ = std::clamp(offset, 0.0f, maxScroll());
  if (content) content->transform.localPosition.y = size.y / 2 + scroll_;
  if (scrollbar) scrollbar->value = maxScroll() > 0 ? scroll_ / maxScroll() : 0;
}

void ScrollView::Render(Painter& p) {
  if (content) content->transform.localPosition.y = size.y / 2 + scroll_;
  p.PushClip(localRect());
}

void ScrollView::RenderAfterChildren(Painter& p) { p.PopClip(); }
