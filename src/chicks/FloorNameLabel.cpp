/*
 * Writes the result of FloorName into the Text on the same object, once, in Awake.
 */
#include "chicks/FloorNameLabel.h"

#include "chicks/GraduationInfo.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"

void FloorNameLabel::Awake() {
  if (auto* t = gameObject->GetComponent<Text>()) t->text = FloorName(floor);
}
