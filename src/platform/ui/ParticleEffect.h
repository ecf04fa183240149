// A short burst of particles (sparkles, hearts, feathers) that plays once.
// IsAlive() is true from Play() until the last particle has faded; pools
// return the effect when it reports not alive.
#pragma once
#include <vector>

#include "platform/render/Graphic.h"

class ParticleEffect : public Graphic {
 public:
  enum class Shape { Circle, Star, Heart };
  int count = 12;
  float lifetime = 0.6f;
  float speed = 260;
  float gravity = -420;
  float particleSize = 14;
  Shape shape = Shape::Star;
  Color endColor = Color(1, 1, 1, 0);
  bool playOnEnable = true;

  void Play();
  bool IsAlive() const { return !particles_.empty(); }
  void OnEnable() override;
  void Update() override;
  void Render(Painter& p) override;

 private:
  struct Particle {
    Vec2 pos, vel;
    float age, spin;
  };
  std::vector<Particle> particles_;
};
