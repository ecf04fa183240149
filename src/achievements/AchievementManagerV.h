// The game's side of the achievements: graduate statistics per class type and
// grade, read by the storeys, teachers and the collection book.
#pragma once
#include <map>
#include <vector>

#include "platform/Component.h"

class AchievementManagerV : public Component {
 public:
  static inline AchievementManagerV* THIS = nullptr;
  // class type -> graduates so far per grade 0..4
  std::map<int, std::vector<int>> accumulatedChickenTypes;

  void Awake() override {
    if (!THIS) THIS = this;
  }
  void OnDestroy() override {
    if (THIS == this) THIS = nullptr;
  }
  // Graduates of (type, grade) so far; 0 when unknown.
  static int Graduates(int type, int grade) {
    if (!THIS) return 0;
    auto it = THIS->accumulatedChickenTypes.find(type);
    if (it == THIS->accumulatedChickenTypes.end() || grade < 0 || grade >= static_cast<int>(it->second.size())) return 0;
    return it->second[grade];
  }
  static bool HasType(int type) { return THIS && THIS->accumulatedChickenTypes.count(type) > 0; }
};
