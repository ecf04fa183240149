// Base of every behaviour on a GameObject.
//
// Contract (the lifecycle, in this order, per component):
// - Awake() once, when its object is first active in the hierarchy.
// - OnEnable() each time it becomes active in the hierarchy (and enabled).
// - Start() once, right before its first Update().
// - Update() every frame while active and enabled, in activation order.
// - OnDisable() each time it leaves the active hierarchy; every routine the
//   component started is stopped right after OnDisable returns.
// - OnDestroy() once, at the end of the frame in which it was destroyed.
// Callbacks are never made on a component whose object is being destroyed,
// except OnDisable/OnDestroy. Components never own other objects; the
// GameObject owns its components.
#pragma once
#include <string>

#include "platform/Routine.h"

class GameObject;
class Collider2D;
class Scene;

class Component {
 public:
  virtual ~Component() = default;
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject* gameObject = nullptr;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter2D(Collider2D* other) {}
  virtual void OnTriggerExit2D(Collider2D* other) {}

  // A disabled component keeps its object active but gets no OnEnable/Update.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Active and enabled, on an object active in the hierarchy.
  bool isActiveAndEnabled() const { return live_; }

  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  const std::string& name() const;
  Scene* scene() const;

 private:
  friend class GameObject;
  friend class Scene;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;       // OnEnable ran and OnDisable has not
  bool destroyed_ = false;  // OnDestroy ran or is queued
  int updateSlot_ = -1;     // index in the scene's update list while live
};
