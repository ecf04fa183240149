#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestScene.h"
#include "core/EventManager.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace {
std::vector<std::string> g_calls;

class Recorder : public Component {
 public:
  std::string id;
  std::string event = "Ping";
  bool stopSelfOnFirstCall = false;
  Recorder* subscribeOnCall = nullptr;

  void OnEnable() override { EventManager::StartListening(event, this, &Recorder::Handle); }
  void OnDisable() override { EventManager::StopListening(event, this, &Recorder::Handle); }
  void Handle(GameObject* obj, EventParam p) {
    g_calls.push_back(id + ":" + (p ? std::string(*p) : "none") + (obj ? "@" + obj->name : ""));
    if (stopSelfOnFirstCall) EventManager::StopListening(event, this, &Recorder::Handle);
    if (subscribeOnCall) {
      EventManager::StartListening(event, subscribeOnCall, &Recorder::Handle);
      subscribeOnCall = nullptr;
    }
  }
  void Other(GameObject*, EventParam) { g_calls.push_back(id + ":other"); }
};

class EventManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls.clear(); }
  Recorder* Make(const std::string& id) {
    auto* r = t.scene().CreateRoot(id)->AddComponent<Recorder>();
    r->id = id;
    return r;
  }
  TestScene t;
};

TEST_F(EventManagerTest, DispatchesInSubscriptionOrderWithObjectAndParameter) {
  Make("a");
  Make("b");
  GameObject* sender = t.scene().CreateRoot("sender");
  EventManager::TriggerEvent("Ping", sender, "3");
  EventManager::TriggerEvent("Ping");
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a:3@sender", "b:3@sender", "a:none", "b:none"}));
}

TEST_F(EventManagerTest, UnknownNamesAndNoListenersDoNothing) {
  EventManager::TriggerEvent("NobodyListens", nullptr, "x");
  Recorder* a = Make("a");
  a->gameObject->SetActive(false);  // entry exists, list now empty
  EventManager::TriggerEvent("Ping");
  EXPECT_TRUE(g_calls.empty());
}

TEST_F(EventManagerTest, IdentityIsReceiverAndHandler) {
  Recorder* a = Make("a");
  // Subscribing the same pair again adds a second entry; stopping removes both.
  EventManager::StartListening("Ping", a, &Recorder::Handle);
  EventManager::StartListening("Ping", Listener::Of(a, &Recorder::Other));
  EventManager::TriggerEvent("Ping");
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a:none", "a:none", "a:other"}));
  g_calls.clear();
  EventManager::StopListening("Ping", Listener::Of(a, &Recorder::Handle));  // a fresh listener value
  EventManager::TriggerEvent("Ping");
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a:other"}));
}

TEST_F(EventManagerTest, ReactivatedComponentReceivesOncePerDispatch) {
  Recorder* a = Make("a");
  a->gameObject->SetActive(false);
  a->gameObject->SetActive(true);
  EventManager::TriggerEvent("Ping");
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a:none"}));
}

TEST_F(EventManagerTest, ChangesDuringDispatchCountFromTheNextDispatch) {
  Recorder* a = Make("a");
  Make("b");
  Recorder* late = Make("late");
  late->gameObject->SetActive(false);
  a->stopSelfOnFirstCall = true;
  a->subscribeOnCall = late;
  EventManager::TriggerEvent("Ping", nullptr, "1");
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a:1", "b:1"}));
  g_calls.clear();
  EventManager::TriggerEvent("Ping", nullptr, "2");
  EXPECT_EQ(g_calls, (std::vector<std::string>{"b:2", "late:2"}));
}

class Reentrant : public Component {
 public:
  void OnEnable() override {
    EventManager::StartListening("Outer", this, &Reentrant::Outer);
    EventManager::StartListening("Inner", this, &Reentrant::Inner);
  }
  void Outer(GameObject*, EventParam) {
    g_calls.push_back("outer-begin");
    EventManager::TriggerEvent("Inner");
    g_calls.push_back("outer-end");
  }
  void Inner(GameObject*, EventParam) { g_calls.push_back("inner"); }
};

TEST_F(EventManagerTest, ReentrantTriggersRunDepthFirst) {
  t.scene().CreateRoot("r")->AddComponent<Reentrant>();
  EventManager::TriggerEvent("Outer");
  EXPECT_EQ(g_calls, (std::vector<std::string>{"outer-begin", "inner", "outer-end"}));
}

TEST_F(EventManagerTest, SecondBusDestroysItselfAndSubscriptionsSurviveSceneChange) {
  Recorder* kept = Make("kept");
  t.scene().DontDestroyOnLoad(kept->gameObject);
  EventManager* first = EventManager::instance;
  t.loop->RequestSceneLoad([](Scene& s) { s.CreateRoot("EventManager")->AddComponent<EventManager>(); }, "Second");
  t.Step(2);
  EXPECT_EQ(EventManager::instance, first);
  EventManager::TriggerEvent("Ping");
  EXPECT_EQ(g_calls, (std::vector<std::string>{"kept:none"}));
}

TEST(EventManagerWithoutBus, SubscribingLogsEachTimeTriggeringIsSilent) {
  TestScene t(/*withBus=*/false);
  LogCapture log;
  g_calls.clear();
  auto* r = t.scene().CreateRoot("a")->AddComponent<Recorder>();  // subscribes in OnEnable
  EventManager::StartListening("Other", r, &Recorder::Handle);
  EventManager::TriggerEvent("Ping");
  EventManager::StopListening("Ping", r, &Recorder::Handle);
  EXPECT_EQ(log.Count("Have no event manager on scene"), 2);
  EXPECT_EQ(log.Lines().size(), 2u);
  EXPECT_TRUE(g_calls.empty());
}
}  // namespace
