/*
 * Loops while the object is active and resets parent, place, rotation and scale of each chick it
 * gets; if the pool gives none, that round is skipped.
 */
#include "chicks/Fchickspawner.h"

#include "chicks/ObjectPooler.h"
#include "platform/GameObject.h"

void Fchickspawner::OnEnable() { StartRoutine(Fountain()); }

Routine Fchickspawner::Fountain() {
  for (;;) {
    if (GameObject* chick = ObjectPooler::THIS ? ObjectPooler::THIS->GetPooledFchicksObj() : nullptr) {
      chick->SetParent(gameObject);
      chick->SetPosition(gameObject->position());
      chick->transform.localEulerAngles = {0, 0, 0};
      chick->transform.localScale = {chickScale, chickScale, 1};
    }
    co_await wf;
  }
}
