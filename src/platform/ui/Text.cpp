/*
 * Draws the text with the graphic's color in place of the style's.
 */
#include "platform/ui/Text.h"

void Text::Render(Painter& p) {
  if (text.empty()) return;
  TextStyle s = style;
  s.color = color;
  p.DrawText(text, s, localRect());
}
