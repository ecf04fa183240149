/*
 * Drives one pooled parade chick. Each enabling draws a random look and starts Run, which moves
 * the chick right every frame until it touches a Topblock and goes back to the pool.
 */
#include "festival/FestivalMove.h"

#include "chicks/ObjectPooler.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/physics/TriggerContacts.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "round/MainGameManager.h"

namespace {
constexpr const char* kCheers[3] = {"idle", "surprise", "happy"};
}

void FestivalMove::OnEnable() {
  const int grade = Random::Range(0, 5);
  const int type = Random::Range(0, 8);
  if (MainGameManager::THIS && SG) MainGameManager::THIS->SetSkin(SG, type, grade);
  StartRoutine(Run());
}

void FestivalMove::OnDisable() {
  // Clears the object's own active flag too, so a chick switched off with its panel does not
  // return with it.
  gameObject->SetActive(false);
  notFirst = true;
}

void FestivalMove::PickCheer() {
  const int i = Random::Range(0, 3);
  if (SG) SG->SetAnimation(kCheers[i], true);
}

Routine FestivalMove::Run() {
  PickCheer();
  float timer = 0;
  float hold = Random::Range(0.0f, 2.0f);
  for (;;) {
    // Each cheer lasts between 2 and 4 seconds: 2 plus a random 0 to 2.
    if (timer > hold + 2) {
      PickCheer();
      timer = 0;
      hold = Random::Range(0.0f, 2.0f);
    }
    gameObject->transform.localPosition.x += Time::deltaTime * kSpeed;
    timer += Time::deltaTime;
    co_await NextFrame{};
  }
}

void FestivalMove::OnTriggerEnter2D(Collider2D* other) {
  if (other->CompareTag("Topblock") && ObjectPooler::THIS) ObjectPooler::THIS->PutbackFchickObj(gameObject);
}
