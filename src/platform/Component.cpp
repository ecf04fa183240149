/*
 * Ties a component's own switches to the machinery around it: the enabled flag goes through its
 * GameObject, and routines go to the runner shared by all scenes. Subscriptions wait in a list
 * that GameObject::DeactivateComponent empties through EndListening.
 */
#include "platform/Component.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // With no object yet, only the flag changes; ActivateComponent reads it once the component is
  // attached.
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

void Component::EndListening() {
  // Swapped out first: an unsubscribe never re-enters this list.
  std::vector<Listening> ending;
  ending.swap(listening_);
  for (const Listening& l : ending) l.end(l.event, this, l.handler);
  ending.clear();
  // Skipped when an unsubscribe call added a new entry, which the swap would otherwise throw away.
  if (listening_.empty()) listening_.swap(ending);  // keep the capacity for the next enable
}

void Component::ListenOutsideEnabled(std::string_view event) const {
  Log::Warning("Listen to " + std::string(event) + " on " + (gameObject ? gameObject->name : std::string("?")) +
               " outside its enabled time: not subscribed");
}
