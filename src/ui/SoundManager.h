// Effect sounds by kind name. With no sound manager in the scene, playing is a no-op.
#pragma once
#include <string_view>

#include "platform/Component.h"

class SoundManager : public Component {
 public:
  static inline SoundManager* THIS = nullptr;
  void Awake() override { if (!THIS) THIS = this; }
  void OnDestroy() override { if (THIS == this) THIS = nullptr; }
  virtual void PlaySound(std::string_view kind) {}
  static void Play(std::string_view kind) {
    if (THIS) THIS->PlaySound(kind);
  }
};
