/*
 * When a chick's collider leaves the trigger, moves it to the next storey's start and updates its
 * ChickController to match.
 */
#include "chicks/Teleport_end.h"

#include "building/Floor.h"
#include "chicks/ChickController.h"
#include "platform/GameObject.h"
#include "platform/physics/TriggerContacts.h"

void Teleport_end::OnTriggerExit2D(Collider2D* other) {
  if (!other->CompareTag("Chicken") || !nextTeleport) return;
  GameObject* chick = other->gameObject;
  auto* cc = chick->GetComponent<ChickController>();
  const Floor* floor = nextTeleport->GetComponentInParent<Floor>();
  nextfloorspeed = floor ? floor->floorSpeed : 1;
  const Vec3 target = nextTeleport->position();
  chick->SetParent(nextTeleport->parent());
  // Keeps the chick's own z, so its depth does not change with the storey.
  chick->SetPosition({target.x, target.y, chick->position().z});
  if (cc) {
    cc->floorSpeed = nextfloorspeed;
    // Floor number and speed are set before SetAni runs.
    cc->nowNeartheEndPoint = false;
    cc->nowFloornum = nextFloorNum;
    cc->SetAni();
  }
}
