/*
 * Holds the spawner's autopause from OnEnable to OnDisable; the end of the animation deactivates
 * the object, which releases the pause and puts the whole egg back.
 */
#include "chicks/EggAnimation.h"

#include "chicks/SpawnChickens.h"
#include "platform/GameObject.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Image.h"

void EggAnimation::OnEnable() {
  if (SG) {
    SG->SetAnimation("break", false);
    SG->onComplete = [this](const std::string&) { gameObject->SetActive(false); };
  }
  if (SC) SC->autopause = true;
}

void EggAnimation::OnDisable() {
  if (SC) SC->autopause = false;
  if (eggimg) {
    eggimg->sprite = eggsp;
    eggimg->gameObject->SetActive(true);
  }
}
