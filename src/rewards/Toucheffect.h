#pragma once
#include "platform/Component.h"

class ParticleEffect;

// The burst where a touch was released; returns itself when the burst is over.
class Toucheffect : public Component {
 public:
  ParticleEffect* particleSystem = nullptr;
  void OnEnable() override;
  void Update() override;
};
