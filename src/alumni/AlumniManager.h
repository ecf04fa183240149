// The alumni association's effect levels and values. Other systems read an
// effect's current value through V(e); with no association in the scene every
// value reads 0 (no effect).
#pragma once
#include <vector>

#include "platform/Component.h"

class AlumniManager : public Component {
 public:
  static inline AlumniManager* THIS = nullptr;
  static constexpr int kEffects = 8;

  std::vector<int> 동문회lvs = std::vector<int>(kEffects, 0);
  // 동문회value[e][level]
  std::vector<std::vector<float>> 동문회value = std::vector<std::vector<float>>(kEffects);

  void Awake() override {
    if (!THIS) THIS = this;
  }
  void OnDestroy() override {
    if (THIS == this) THIS = nullptr;
  }
  // The value of effect e at its level; 0 outside the tables or without the association.
  static float V(int e) {
    if (!THIS || e < 0 || e >= kEffects || e >= static_cast<int>(THIS->동문회lvs.size()) || e >= static_cast<int>(THIS->동문회value.size()))
      return 0;
    const int lv = THIS->동문회lvs[e];
    const auto& row = THIS->동문회value[e];
    return lv >= 0 && lv < static_cast<int>(row.size()) ? row[lv] : 0;
  }
};
