#include "scene/StoreyLook.h"

#include <string>

#include "building/Floor.h"
#include "platform/ui/Widgets.h"

void StoreyLook::Update() {
  if (!floor || !room) return;
  const int t = floor->classType();
  if (t == shownType_ && !room->sprite.empty()) return;  // name the picture only when the class changes
  shownType_ = t;
  room->sprite = t < 0 ? "building_site" : "room_" + std::to_string(t);
}
