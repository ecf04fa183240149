/*
 * Lets one comparison of balance and price decide both the button's colours and what a press does.
 */
#include "building/PriceButton.h"

#include "building/ClassPanels.h"
#include "platform/ui/Widgets.h"
#include "round/InitScript.h"
#include "ui/ShortNotice.h"

void PriceButton::OnEnable() {
  classpanel::ListenToClasses(this, &PriceButton::Refresh);
  Refresh();
}

// The price is asked for on every call. A balance equal to it suffices: 50 pays 50, 49 is short.
// With a negative price Press still calls buy.
bool PriceButton::Short() const {
  const float p = price ? price() : -1;
  if (p < 0 || !InitScript::THIS) return false;
  return (feathers ? InitScript::THIS->feather : InitScript::THIS->heart) < p;
}

void PriceButton::Refresh(GameObject*, EventParam) {
  const bool tooDear = Short();
  if (face) face->color = tooDear ? Color(0.62f, 0.62f, 0.62f, 0.9f) : Color::White();
  if (cost) cost->color = tooDear ? Color::Rgb(0xc0392b) : Color::Rgb(0x4a3220);
}

void PriceButton::Press() {
  if (Short()) {
    ShortNotice::Show(feathers ? ShortNotice::kShortOfFeathers : ShortNotice::kShortOfHearts);
    return;
  }
  if (buy) buy();
}
