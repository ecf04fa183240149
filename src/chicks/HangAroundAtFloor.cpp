/*
 * Walks a figure along a list of points, one neighbour at a time. Start launches Walk, which snaps
 * the figure to its nearest point and then loops: NextPoint picks a neighbour, the figure moves
 * there frame by frame, and it rests before choosing again.
 */
#include "chicks/HangAroundAtFloor.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/skeleton/SkeletonAnimation.h"

void HangAroundAtFloor::Start() {
  if (!SG) SG = gameObject->GetComponent<SkeletonAnimation>();
  if (!movePoints.empty()) StartRoutine(Walk());
}

int HangAroundAtFloor::NextPoint(int from, int count) {
  // With a single point this would return -1, so Walk ends before calling it when count is below
  // 2.
  if (from + 1 >= count) return from - 1;
  if (from == 0) return 1;
  return Random::Range(0, 2) == 0 ? from + 1 : from - 1;
}

Routine HangAroundAtFloor::Walk() {
  Vec3& pos = gameObject->transform.localPosition;
  auto distanceTo = [&pos](Vec2 p) { return std::hypot(p.x - pos.x, p.y - pos.y); };
  nowpoint = 0;
  float nearest = 999;
  for (size_t i = 0; i < movePoints.size(); ++i)
    if (const float d = distanceTo(movePoints[i]); d < nearest) nearest = d, nowpoint = static_cast<int>(i);
  pos.x = movePoints[nowpoint].x;
  pos.y = movePoints[nowpoint].y;
  const int count = static_cast<int>(movePoints.size());
  if (count < 2) co_return;
  for (;;) {
    nowpoint = NextPoint(nowpoint, count);
    const Vec2 target = movePoints[nowpoint];
    gameObject->transform.localEulerAngles.y = target.x < pos.x ? 180.0f : 0.0f;
    if (SG) SG->SetAnimation("walk", true);
    for (;;) {
      const float d = distanceTo(target);
      if (d <= 1) break;
      // Capping the step at d prevents overshoot: a 0.1 s frame at speed 120 allows 12 units, but
      // with 5 left it moves 5. The exit at d <= 1 also keeps the division away from zero.
      const float step = std::min(d, Time::deltaTime * speed);
      pos.x += (target.x - pos.x) / d * step;
      pos.y += (target.y - pos.y) / d * step;
      co_await NextFrame{};
    }
    pos.x = target.x;
    pos.y = target.y;
    if (SG) SG->SetAnimation("idle", true);
    co_await x;
  }
}
