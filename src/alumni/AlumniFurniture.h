// The hall furniture's star production, as the donation box and the star
// stack read it. Stand-in until the furniture catalogue lands: it keeps the
// singleton and the total and nothing else.
#pragma once
#include "platform/Component.h"

class AlumniFurniture : public Component {
 public:
  static inline AlumniFurniture* THIS = nullptr;
  float starProductionPerMin = 0;  // stars per minute of every bought piece

  void Awake() override {
    if (!THIS) THIS = this;
  }
  void OnDestroy() override {
    if (THIS == this) THIS = nullptr;
  }
};
