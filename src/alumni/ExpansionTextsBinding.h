// What each expansion step brings, from the alumni texts once they are loaded.
#pragma once
#include "platform/Component.h"

class AlumniExpansion;

class ExpansionTextsBinding : public Component {
 public:
  AlumniExpansion* expansion = nullptr;
  void Awake() override;
};
