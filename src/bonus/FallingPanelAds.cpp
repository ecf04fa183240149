/*
 * Fills two optional labels with looked-up strings whenever the component is enabled; the font
 * changes only while a TotalTextManager exists.
 */
#include "bonus/FallingPanelAds.h"

#include "core/TotalTextManager.h"
#include "platform/ui/Text.h"

void FallingPanelAds::OnEnable() {
  using UI = TotalTextManager::UITexts;
  for (auto [label, n] :
       {std::pair{des, int{UI::떨깃털광고없이}}, std::pair{buttonText, int{UI::떨깃털광고없는버튼}}}) {
    if (!label) continue;
    label->text = TotalTextManager::UIText(n);
    if (TotalTextManager::THIS) label->style.font = TotalTextManager::THIS->나눔고딕;
  }
}
