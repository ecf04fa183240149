#include "hud/testspeedup.h"

#include "core/EventManager.h"
#include "platform/ui/Text.h"

void testspeedup::TestSpeedUpButton() {
  if (testSpeedup) {
    if (text) text->text = "속도업 꺼짐";
    testup = 1;
    testSpeedup = false;
  } else {
    if (text) text->text = "속도업 켜짐";
    testup = 10;
    testSpeedup = true;
  }
  EventManager::TriggerEvent(Events::BuyBuff);
}

// The factor is process-wide; a new scene starts at normal speed.
void testspeedup::OnDestroy() {
  if (testSpeedup) testup = 1;
}
