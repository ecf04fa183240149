/*
 * Plays a sound when the item starts to fall and, on a tap, credits its items before calling
 * Shutdown.
 */
#include "rewards/FallingSongpyeon.h"

#include "platform/GameObject.h"
#include "rewards/GoldCollect.h"
#include "ui/SoundManager.h"

void FallingSongpyeon::OnEnable() {
  LeafFall::OnEnable();
  SoundManager::Play(SoundManager::ReturnClip(SoundManager::fallingfeather));
}

void FallingSongpyeon::Tap() {
  if (auto* pay = gameObject->GetComponent<GoldCollect>()) pay->SongpyeonCollectNormal(kItems);
  Shutdown();
}
