// Fills its Text with a text of the seasonal event's table when the text
// tables are there (labels made while the scene is built).
#pragma once
#include "events/EventSeason.h"
#include "platform/Component.h"

class EventTextBinding : public Component {
 public:
  explicit EventTextBinding(const EventSeason& season, int number) : season(season), number(number) {}
  const EventSeason& season;
  int number;
  void Awake() override;
};
