#include "platform/Component.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (!gameObject) return;
  if (on)
    gameObject->ActivateComponent(this);
  else
    gameObject->DeactivateComponent(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!live_) return {};  // an inactive component cannot run routines
  return Scene::routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { Scene::routines().Stop(handle); }
void Component::StopAllRoutines() { Scene::routines().StopAllOf(this); }

const std::string& Component::name() const { return gameObject->name; }
Scene* Component::scene() const { return gameObject ? gameObject->scene() : nullptr; }
