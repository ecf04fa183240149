// The event bus every component talks through, keyed by the names in
// core/EventNames.h (only those can be passed).
//
// Contract:
// - Components subscribe with Component::Listen in OnEnable; the engine ends
//   those subscriptions right after OnDisable. StartListening/StopListening
//   are for the few listeners with another lifetime (whole object life).
// - Handlers are member functions `void H(GameObject* obj, EventParam param)`
//   of a Component. A listener's identity is (receiver, handler): stopping with
//   the same pair removes every entry of it; starting twice adds two entries.
// - TriggerEvent calls the listeners of a name synchronously, in subscription
//   order, over the list as it stood when the dispatch began. Subscriptions made
//   or removed by a handler count from the next dispatch. Re-entrant triggers
//   run depth-first. A dispatch allocates nothing.
// - With no bus, StartListening logs "Have no event manager on scene" and does
//   nothing; StopListening and TriggerEvent do nothing.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/EventNames.h"
#include "platform/Component.h"

struct Listener {
  using Handler = Component::EventHandler;
  Component* receiver = nullptr;
  Handler handler = nullptr;

  template <class T>
  static Listener Of(T* receiver, void (T::*h)(GameObject*, EventParam)) {
    return {receiver, static_cast<Handler>(h)};
  }
  void operator()(GameObject* obj, EventParam param) const { (receiver->*handler)(obj, param); }
  bool operator==(const Listener& o) const { return receiver == o.receiver && handler == o.handler; }
};

// The listeners of one event name. The list is shared with running dispatches
// and copied only when changed during one.
struct MyEvent {
  std::shared_ptr<std::vector<Listener>> listeners = std::make_shared<std::vector<Listener>>();
  void AddListener(const Listener& l);
  void RemoveListener(const Listener& l);
};

class EventManager : public Component {
 public:
  static inline EventManager* instance = nullptr;

  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, MyEvent, NameHash, std::equal_to<>> eventDictionary;

  void Awake() override;
  void OnDestroy() override;

  static void StartListening(EventName eventName, const Listener& listener);
  static void StopListening(EventName eventName, const Listener& listener);
  static void TriggerEvent(EventName eventName, GameObject* obj = nullptr, EventParam param = std::nullopt);

  template <class T>
  static void StartListening(EventName eventName, T* receiver, void (T::*h)(GameObject*, EventParam)) {
    StartListening(eventName, Listener::Of(receiver, h));
  }
  template <class T>
  static void StopListening(EventName eventName, T* receiver, void (T::*h)(GameObject*, EventParam)) {
    StopListening(eventName, Listener::Of(receiver, h));
  }

 private:
  friend class Component;
  static void Subscribe(std::string_view eventName, const Listener& listener);
  static void Unsubscribe(std::string_view eventName, const Listener& listener);
  static void EndListening(std::string_view eventName, Component* receiver, Component::EventHandler handler) {
    Unsubscribe(eventName, {receiver, handler});
  }
};

template <class T>
void Component::Listen(EventName event, void (T::*handler)(GameObject*, EventParam)) {
  static_assert(std::is_base_of_v<Component, T>);
  const auto h = static_cast<EventHandler>(handler);
  if (!live_) {
    ListenOutsideEnabled(event.text());
    return;
  }
  EventManager::Subscribe(event.text(), {this, h});
  listening_.push_back({event.text(), h, &EventManager::EndListening});
}
