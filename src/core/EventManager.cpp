/*
 * Keeps a list of listeners for each event name and calls them synchronously. All access goes
 * through the single instance, which claims its place in Awake. Lists are copied on write, so
 * handlers can subscribe or unsubscribe while a dispatch walks the old list.
 */
#include "core/EventManager.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/Scene.h"

void MyEvent::AddListener(const Listener& l) {
  // A dispatch in progress holds another reference: give it its own snapshot.
  if (listeners.use_count() > 1) listeners = std::make_shared<std::vector<Listener>>(*listeners);
  listeners->push_back(l);
}

void MyEvent::RemoveListener(const Listener& l) {
  // Checked first so that removing an absent listener during a dispatch does not copy the list.
  if (std::find(listeners->begin(), listeners->end(), l) == listeners->end()) return;
  if (listeners.use_count() > 1) listeners = std::make_shared<std::vector<Listener>>(*listeners);
  std::erase(*listeners, l);
}

void EventManager::Awake() {
  if (!instance) {
    instance = this;
  } else if (instance != this) {
    // The first bus stays; a duplicate destroys its own object and never reaches
    // DontDestroyOnLoad.
    Scene::Destroy(gameObject);
    return;
  }
  scene()->DontDestroyOnLoad(gameObject);
}

void EventManager::OnDestroy() {
  // A duplicate being destroyed must not clear the pointer to the surviving bus.
  if (instance == this) instance = nullptr;
}

void EventManager::StartListening(EventName eventName, const Listener& listener) {
  Subscribe(eventName.text(), listener);
}

void EventManager::StopListening(EventName eventName, const Listener& listener) {
  Unsubscribe(eventName.text(), listener);
}

void EventManager::Subscribe(std::string_view eventName, const Listener& listener) {
  // Lets a component subscribe before the bus has run its Awake.
  if (!instance && Scene::current()) instance = Scene::current()->FindObjectOfType<EventManager>();
  if (!instance) {
    Log::Warning("Have no event manager on scene");
    return;
  }
  auto it = instance->eventDictionary.find(eventName);
  if (it == instance->eventDictionary.end())
    it = instance->eventDictionary.emplace(std::string(eventName), MyEvent{}).first;
  it->second.AddListener(listener);
}

void EventManager::Unsubscribe(std::string_view eventName, const Listener& listener) {
  if (!instance) return;
  auto it = instance->eventDictionary.find(eventName);
  if (it != instance->eventDictionary.end()) it->second.RemoveListener(listener);
}

void EventManager::TriggerEvent(EventName eventName, GameObject* obj, EventParam param) {
  if (!instance) return;
  auto it = instance->eventDictionary.find(eventName.text());
  if (it == instance->eventDictionary.end()) return;
  // Holding the list keeps it alive and unchanged for this dispatch.
  const std::shared_ptr<std::vector<Listener>> snapshot = it->second.listeners;
  // Uses only the snapshot: a handler may add a new name, and a rehash of eventDictionary would
  // invalidate the iterator.
  for (const Listener& l : *snapshot) l(obj, param);
}
