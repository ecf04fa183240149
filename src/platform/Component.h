// Base of every behaviour on a GameObject.
//
// Contract (the lifecycle, in this order, per component):
// - Awake() once, when its object is first active in the hierarchy.
// - OnEnable() each time it becomes active in the hierarchy (and enabled).
// - Start() once, right before its first Update().
// - Update() every frame while active and enabled, in activation order.
// - OnDisable() each time it leaves the active hierarchy; every routine the
//   component started and every subscription it made with Listen end right
//   after OnDisable returns (so OnDisable itself still runs subscribed).
// - Listen(event, handler) subscribes a handler to a bus event for as long as
//   the component stays enabled: call it from OnEnable, it needs no matching
//   unsubscribe, and a re-enable subscribes again through OnEnable. Outside
//   the enabled time (Awake, OnDisable, disabled) it subscribes nothing and
//   logs why. Listeners meant to outlive a disable (added in Awake/Start,
//   removed in OnDestroy) use EventManager::StartListening/StopListening.
// - OnDestroy() once, at the end of the frame in which it was destroyed.
// Callbacks are never made on a component whose object is being destroyed,
// except OnDisable/OnDestroy. Components never own other objects; the
// GameObject owns its components.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/Routine.h"

class GameObject;
class Graphic;
class Collider2D;
class Scene;
class EventName;  // core/EventNames.h

using EventParam = std::optional<std::string_view>;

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
  // Overrides must not call this one: reaching it tells the scene to stop calling Update on this component.
  virtual void Update() { updateIdle_ = true; }
  // Overrides must not call this one: reaching it tells the scene to stop calling FixedUpdate on this component.
  virtual void FixedUpdate() { fixedIdle_ = true; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter2D(Collider2D* other) {}
  virtual void OnTriggerExit2D(Collider2D* other) {}

  // A disabled component keeps its object active but gets no OnEnable/Update.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Active and enabled, on an object active in the hierarchy.
  bool isActiveAndEnabled() const { return live_; }

  using EventHandler = void (Component::*)(GameObject*, EventParam);
  // Defined with the bus (core/EventManager.h), which every caller includes.
  template <class T>
  void Listen(EventName event, void (T::*handler)(GameObject*, EventParam));

  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  const std::string& name() const;
  Scene* scene() const;

 private:
  friend class GameObject;
  friend class Scene;
  // One Listen subscription; `end` is the bus's unsubscribe, so the engine
  // needs no knowledge of the bus.
  struct Listening {
    std::string_view event;
    EventHandler handler;
    void (*end)(std::string_view event, Component* receiver, EventHandler handler);
  };
  void EndListening();
  void ListenOutsideEnabled(std::string_view event) const;
  std::vector<Listening> listening_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;           // OnEnable ran and OnDisable has not
  bool destroyed_ = false;      // OnDestroy ran or is queued
  bool fixedIdle_ = false;      // has no FixedUpdate of its own
  bool updateIdle_ = false;     // has no Update of its own (found once started)
  bool updateDropped_ = false;  // live but left out of the update list as idle
  bool inFixedList_ = false;
  int updateSlot_ = -1;  // index in the scene's update list while live

 protected:
  friend Graphic* AsGraphic(Component* c);
  // Set by Graphic itself: drawing and hit testing ask every component of
  // every object whether it is one, far more often than any other cast.
  Graphic* graphic_ = nullptr;
};

inline Graphic* AsGraphic(Component* c) { return c ? c->graphic_ : nullptr; }

// dynamic_cast<T*> for components, remembered per concrete class: the scene
// asks the same few questions of the same few classes every frame, and a
// failing dynamic_cast walks the whole class tree. The answer for one concrete
// class (whether it is a T, and where the T part sits) never changes.
template <class T>
T* ComponentCast(Component* c) {
  struct Entry {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = 0;  // kNotT when the class is no T
  };
  static constexpr std::ptrdiff_t kNotT = PTRDIFF_MIN;
  static constexpr size_t kSlots = 64;  // a power of two, well over the game's component classes
  static thread_local Entry cache[kSlots];
  if (!c) return nullptr;
  const std::type_info* type = &typeid(*c);
  size_t i = (reinterpret_cast<uintptr_t>(type) >> 4) & (kSlots - 1);
  for (size_t probes = 0; probes < kSlots; ++probes, i = (i + 1) & (kSlots - 1)) {
    Entry& e = cache[i];
    if (e.type == type)
      return e.offset == kNotT ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + e.offset);
    if (!e.type) {
      T* t = dynamic_cast<T*>(c);
      e = {type, t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c) : kNotT};
      return t;
    }
  }
  return dynamic_cast<T*>(c);  // table full: the slow way
}
