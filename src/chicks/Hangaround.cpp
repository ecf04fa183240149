/*
 * Alternates a stroll in a random direction with a cheering rest, in one endless routine. Each
 * frame of a stroll moves the way the figure faces, so the trigger callback turns it back just by
 * calling Face. The callbacks also leave the touched wall's side in wallSide_, which the next
 * stroll reads before setting off.
 */
#include "chicks/Hangaround.h"

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/physics/TriggerContacts.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace {
constexpr const char* kCheers[3] = {"idle", "surprise", "happy"};
}

void Hangaround::Start() { StartRoutine(Stroll()); }

void Hangaround::OnEnable() {
  // The first activation's stroll starts with the first frame.
  if (notFirst) StartRoutine(Stroll());
}

void Hangaround::OnDisable() {
  notFirst = true;
  wallSide_ = 0;
}

bool Hangaround::facingLeft() const { return gameObject->transform.localEulerAngles.y > 90; }
void Hangaround::Face(bool left) { gameObject->transform.localEulerAngles.y = left ? 180.0f : 0.0f; }

void Hangaround::PickCheer() {
  const int i = Random::Range(0, 3);
  if (SG) SG->SetAnimation(kCheers[i], true);
}

Routine Hangaround::Stroll() {
  PickCheer();
  for (;;) {
    const float d = Random::Range(0.0f, 2.0f);
    Face(Random::Range(0, 2) == 0);
    // A stroll that ended against a wall may not start into it: no new contact would turn it back.
    if (wallSide_ != 0) Face(wallSide_ > 0);
    if (SG) SG->SetAnimation("walk", true);
    float elapsed = 0;
    // With d between 0 and 2, a stroll lasts about 2 to 4 seconds, or 180 to 360 units.
    while (elapsed <= d + 2) {
      gameObject->transform.localPosition.x += (facingLeft() ? -kStrollSpeed : kStrollSpeed) * Time::deltaTime;
      elapsed += Time::deltaTime;
      co_await NextFrame{};
    }
    PickCheer();
    co_await x;
  }
}

void Hangaround::OnTriggerEnter2D(Collider2D* other) {
  if (!other->CompareTag("Topblock")) return;
  Face(!facingLeft());
  // A wall at x 930 touched from x 880 gives 1, so the next stroll is made to face left.
  wallSide_ = other->gameObject->position().x > gameObject->position().x ? 1 : -1;
}

void Hangaround::OnTriggerExit2D(Collider2D* other) {
  if (other->CompareTag("Topblock")) wallSide_ = 0;
}
