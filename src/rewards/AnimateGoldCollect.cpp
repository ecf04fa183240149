/*
 * Flies a pooled icon from a start object to a target over several frames, bulging sideways on the
 * way, then returns it to the heart pool.
 */
#include "rewards/AnimateGoldCollect.h"

#include "chicks/ObjectPooler.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/ui/Widgets.h"

void AnimateGoldCollect::SetDirection(GameObject* start, Vec2 target, Vec2 s, const std::string& picture) {
  if (auto* img = gameObject->GetComponent<Image>()) img->sprite = picture;
  // Must precede the routine, which reads the icon's own position as its starting point.
  gameObject->SetPosition(start->position());
  gameObject->transform.localScale = {s.x, s.y, 1};
  StartRoutine(StartAnimateIngredient(target));
}

Routine AnimateGoldCollect::StartAnimateIngredient(Vec2 target) {
  const Vec3 from = gameObject->position();
  const float swing = from.x + Random::Range(minXvalue, maxXvalue);
  const double start = Time::time;
  float d = 0;
  while (d < 0.5f) {
    d = static_cast<float>(Time::time - start) * speed;
    // A smooth swing out to `swing` at `time`, arriving at the target x by 0.4 and y by 0.5.
    const float tx = Clamp01(d / 0.4f), ty = Clamp01(d / 0.5f);
    // Rises to 1 at `time`, then falls to 0 at 0.4: with time 0.25, both d = 0.125 and d = 0.325
    // give 0.5.
    const float bump = d < time ? d / time : (d < 0.4f ? 1 - (d - time) / (0.4f - time) : 0);
    const float x = Lerp(from.x, target.x, tx * tx * (3 - 2 * tx)) + (swing - from.x) * bump * (1 - tx);
    const float y = Lerp(from.y, target.y, ty * ty * (3 - 2 * ty));
    gameObject->SetPosition({x, y, 0});
    gameObject->transform.localEulerAngles.z -= Time::deltaTime * 50;
    co_await NextFrame{};
  }
  if (ObjectPooler::THIS) ObjectPooler::THIS->PutbackHeartObj(gameObject);
}

void AnimateGoldCollect::OnDisable() {}
