/*
 * Switches the spawner off and on at GameStart, so its activation handling reruns.
 */
#include "scene/SpawnerRestart.h"

#include "platform/GameObject.h"

void SpawnerRestart::OnEnable() { Listen(Events::GameStart, &SpawnerRestart::Restart); }

void SpawnerRestart::Restart(GameObject*, EventParam) {
  if (!spawner) return;
  spawner->SetActive(false);
  spawner->SetActive(true);
}
