/*
 * Throws a ring of particles outward from the object's origin, then lets them fall, shrink and
 * change colour. Play replaces the old burst, Update moves and ages the particles, and Render
 * derives colour and size from age. The list running empty is what ends the effect for IsAlive.
 */
#include "platform/ui/ParticleEffect.h"

#include <cmath>

#include "platform/Random.h"
#include "platform/Time.h"

void ParticleEffect::OnEnable() {
  if (playOnEnable) Play();
}

void ParticleEffect::Play() {
  particles_.clear();
  for (int i = 0; i < count; ++i) {
    // Each particle starts within the first 0.8 of its own slice of the circle: with 12 particles
    // a slice is 30 degrees and the random offset at most 24, so directions vary without crossing
    // into the next slice.
    const float a = 6.2831853f * (static_cast<float>(i) + Random::Range(0.0f, 0.8f)) / static_cast<float>(count);
    const float v = speed * Random::Range(0.55f, 1.0f);
    particles_.push_back({{0, 0}, {std::cos(a) * v, std::sin(a) * v}, 0, Random::Range(-3.0f, 3.0f)});
  }
}

void ParticleEffect::Update() {
  const float dt = Time::unscaledDeltaTime;
  for (auto& q : particles_) {
    q.age += dt;
    // Velocity changes before position, so gravity already acts on the first step.
    q.vel.y += gravity * dt;
    q.pos = q.pos + q.vel * dt;
  }
  std::erase_if(particles_, [&](const Particle& q) { return q.age >= lifetime; });
}

void ParticleEffect::Render(Painter& p) {
  for (const auto& q : particles_) {
    const float k = Clamp01(q.age / lifetime);
    const Color c{Lerp(color.r, endColor.r, k), Lerp(color.g, endColor.g, k), Lerp(color.b, endColor.b, k),
                  Lerp(color.a, endColor.a, k)};
    // Shrinks to half size over the lifetime, for example from 14 to 7.
    const float s = particleSize * (1 - 0.5f * k);
    switch (shape) {
      case Shape::Circle:
        p.FillCircle(q.pos, s / 2, c);
        break;
      case Shape::Star: {
        std::vector<Vec2> pts;
        for (int i = 0; i < 10; ++i) {
          const float a = q.spin * q.age + 3.14159f * i / 5;
          // Alternating radii over ten points give five spikes. Here s is the outer radius,
          // whereas the circle takes it as its diameter.
          const float r = (i % 2 ? 0.42f : 1.0f) * s;
          pts.push_back({q.pos.x + std::cos(a) * r, q.pos.y + std::sin(a) * r});
        }
        p.FillPolygon(pts, c);
        break;
      }
      case Shape::Heart:
        p.FillCircle({q.pos.x - s * 0.3f, q.pos.y + s * 0.15f}, s * 0.35f, c);
        p.FillCircle({q.pos.x + s * 0.3f, q.pos.y + s * 0.15f}, s * 0.35f, c);
        p.FillConvex({{q.pos.x - s * 0.62f, q.pos.y + s * 0.05f},
                      {q.pos.x + s * 0.62f, q.pos.y + s * 0.05f},
                      {q.pos.x, q.pos.y - s * 0.6f}},
                     c);
        break;
    }
  }
}
