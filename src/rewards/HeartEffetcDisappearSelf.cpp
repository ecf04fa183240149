/*
 * Plays the pooled icon's "touch" animation when it is activated and hands the object to
 * ObjectPooler when that animation completes.
 */
#include "rewards/HeartEffetcDisappearSelf.h"

#include <string>

#include "chicks/ObjectPooler.h"
#include "platform/skeleton/SkeletonAnimation.h"

void HeartEffetcDisappearSelf::OnEnable() {
  if (!SG) return;
  SG->SetAnimation("touch", false);
  SG->onComplete = [this](const std::string&) {
    if (ObjectPooler::THIS) ObjectPooler::THIS->PutbackHeartObj(gameObject);
  };
}
