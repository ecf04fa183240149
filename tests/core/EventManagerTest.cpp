/*
 * Checks the event bus: which names it accepts, the order in which handlers run, how long a
 * component stays subscribed, and what happens when subscriptions change in the middle of a
 * dispatch. Small components subscribe when they are enabled and write each call into one shared
 * list, which the tests compare with the expected sequence. The fixture clears that list and holds
 * a scene with a bus, so a component has to be made before the event that it should hear. Separate
 * tests cover a scene without a bus and the memory use of a dispatch.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "AllocationCounter.h"
#include "TestScene.h"
#include "core/EventManager.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace {
// Only the names header makes event names: a raw or misspelt text does not compile.
template <class Name>
concept Triggerable = requires(Name n) {
  EventManager::TriggerEvent(n);
};
// These checks run at compile time. The concept holds only if the call with that type compiles, so
// a constructor that accepted plain text would break the build here.
static_assert(Triggerable<EventName>);
static_assert(!Triggerable<const char*>);
static_assert(!Triggerable<std::string>);
static_assert(!Triggerable<std::string_view>);
// Without a default constructor there can be no event name that names nothing.
static_assert(!std::is_default_constructible_v<EventName>);
static_assert(Events::ReadyToNextRound.text() == "ReadyToNextRound");

// The list is global and outlives each test, so it has to be emptied before a test reads it. The
// fixture does so in SetUp.
std::vector<std::string> g_calls;

// Writes down each call first and then carries out the actions set in its fields, so the list
// shows the call even when the handler ends its own subscription.
class Recorder : public Component {
 public:
  std::string id;
  // The event is read when the component is enabled, which happens while it is being added.
  // Changing it later would not move an existing subscription, and StopListening would then look
  // under the wrong name.
  EventName event = Events::PauseTime;
  bool stopSelfOnFirstCall = false;
  Recorder* subscribeOnCall = nullptr;
  GameObject* activateOnCall = nullptr;
  GameObject* deactivateOnCall = nullptr;

  void OnEnable() override { Listen(event, &Recorder::Handle); }
  void Handle(GameObject* obj, EventParam p) {
    // An entry reads id, parameter and sender: "a:3@sender" for a call with both, "a:none" for one
    // with neither.
    g_calls.push_back(id + ":" + (p ? std::string(*p) : "none") + (obj ? "@" + obj->name : ""));
    if (stopSelfOnFirstCall) EventManager::StopListening(event, this, &Recorder::Handle);
    if (subscribeOnCall) {
      EventManager::StartListening(event, subscribeOnCall, &Recorder::Handle);
      // Cleared after use, so that a second call does not subscribe the same receiver again.
      subscribeOnCall = nullptr;
    }
    // The pointer is emptied before SetActive runs, so each of these actions happens once even if
    // the change leads back into this handler.
    if (activateOnCall) std::exchange(activateOnCall, nullptr)->SetActive(true);
    if (deactivateOnCall) std::exchange(deactivateOnCall, nullptr)->SetActive(false);
  }
  // A second handler on the same receiver, needed to show that a subscription is told apart by its
  // handler too.
  void Other(GameObject*, EventParam) { g_calls.push_back(id + ":other"); }
};

class EventManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls.clear(); }
  Recorder* Make(const std::string& id, GameObject* parent = nullptr) {
    auto* r = (parent ? parent->AddChild(id) : t.scene().CreateRoot(id))->AddComponent<Recorder>();
    // The component is already subscribed at this point, but the id is read only when a call
    // arrives, so setting it now is early enough.
    r->id = id;
    return r;
  }
  TestScene t;
};

TEST_F(EventManagerTest, DispatchesInSubscriptionOrderWithObjectAndParameter) {
  Make("a");
  Make("b");
  GameObject* sender = t.scene().CreateRoot("sender");
  EventManager::TriggerEvent(Events::PauseTime, sender, "3");
  EventManager::TriggerEvent(Events::PauseTime);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a:3@sender", "b:3@sender", "a:none", "b:none"}));
}

// Covers two ways of having nobody to call: an event that was never subscribed to, and one whose
// only listener has left.
TEST_F(EventManagerTest, UnknownNamesAndNoListenersDoNothing) {
  EventManager::TriggerEvent(Events::ShowShop, nullptr, "x");
  Recorder* a = Make("a");
  a->gameObject->SetActive(false);  // entry exists, list now empty
  EventManager::TriggerEvent(Events::PauseTime);
  EXPECT_TRUE(g_calls.empty());
}

TEST_F(EventManagerTest, IdentityIsReceiverAndHandler) {
  Recorder* a = Make("a");
  // Subscribing the same pair again adds a second entry; stopping removes both.
  EventManager::StartListening(Events::PauseTime, a, &Recorder::Handle);
  EventManager::StartListening(Events::PauseTime, Listener::Of(a, &Recorder::Other));
  EventManager::TriggerEvent(Events::PauseTime);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a:none", "a:none", "a:other"}));
  g_calls.clear();
  // The listener built here is a new value, yet it removes both earlier entries, because it is
  // compared by receiver and handler. The entry for the other handler stays.
  EventManager::StopListening(Events::PauseTime, Listener::Of(a, &Recorder::Handle));  // a fresh listener value
  EventManager::TriggerEvent(Events::PauseTime);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a:other"}));
}

// Every way a component leaves its enabled time ends its Listen subscriptions
// with no unsubscribe of its own; coming back subscribes it exactly once.
struct LeaveCase {
  // The two functions form a pair: the second must bring back whatever the first one switched off,
  // or the component would stay silent in the second half of the test.
  const char* name;
  std::function<void(Recorder&)> leave, back;
};

class ListenLifetime : public EventManagerTest, public ::testing::WithParamInterface<LeaveCase> {};

// Exactly one call after the return proves two things: the component is subscribed again, and no
// entry from before was left behind to call it twice.
TEST_P(ListenLifetime, EndsAfterOnDisableAndResumesOnReenable) {
  GameObject* parent = t.scene().CreateRoot("parent");
  Recorder* a = Make("a", parent);
  GetParam().leave(*a);
  EventManager::TriggerEvent(Events::PauseTime);
  EXPECT_TRUE(g_calls.empty());
  GetParam().back(*a);
  EventManager::TriggerEvent(Events::PauseTime);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a:none"}));
}

INSTANTIATE_TEST_SUITE_P(
    Leave, ListenLifetime,
    ::testing::Values(LeaveCase{"ObjectDeactivated", [](Recorder& r) { r.gameObject->SetActive(false); },
                                [](Recorder& r) { r.gameObject->SetActive(true); }},
                      LeaveCase{"ParentDeactivated", [](Recorder& r) { r.gameObject->parent()->SetActive(false); },
                                [](Recorder& r) { r.gameObject->parent()->SetActive(true); }},
                      LeaveCase{"ComponentDisabled", [](Recorder& r) { r.SetEnabled(false); },
                                [](Recorder& r) { r.SetEnabled(true); }},
                      LeaveCase{"DisabledTwiceEnabledTwice",
                                [](Recorder& r) {
                                  // The component leaves twice and returns once in between, the
                                  // first time through its object and the second time through
                                  // itself. An entry that survived either step would show up as an
                                  // extra call.
                                  r.gameObject->SetActive(false);
                                  r.gameObject->SetActive(true);
                                  r.SetEnabled(false);
                                },
                                [](Recorder& r) { r.SetEnabled(true); }}),
    [](const ::testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.name); });

TEST_F(EventManagerTest, DestroyedListenerHearsNothingFromTheSameFrameOn) {
  Recorder* a = Make("a");
  Make("b");
  // The first trigger comes before the frame ends and the second after it. The destroyed listener
  // must be silent both times, so only b is heard.
  Scene::Destroy(a->gameObject);
  EventManager::TriggerEvent(Events::PauseTime);
  t.Step();
  EventManager::TriggerEvent(Events::PauseTime);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"b:none", "b:none"}));
}

// OnDisable still runs subscribed (the subscription ends right after it),
// so an OnDisable that announces something to its own event hears it.
class AnnouncesOnDisable : public Recorder {
 public:
  void OnDisable() override { EventManager::TriggerEvent(Events::PauseTime, nullptr, "leaving"); }
};

TEST_F(EventManagerTest, SubscriptionEndsRightAfterOnDisable) {
  auto* a = t.scene().CreateRoot("a")->AddComponent<AnnouncesOnDisable>();
  a->id = "a";
  // Switching the object off makes OnDisable send the event while the component is still
  // subscribed, which gives the one entry in the list. The trigger that follows finds nobody.
  a->gameObject->SetActive(false);
  EventManager::TriggerEvent(Events::PauseTime);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a:leaving"}));
}

// Awake runs before the component counts as enabled, so this Listen comes too early and must be
// turned down.
class ListensInAwake : public Component {
 public:
  void Awake() override { Listen(Events::PauseTime, &ListensInAwake::Handle); }
  void Handle(GameObject*, EventParam) { g_calls.push_back("awake-listener"); }
};

// The refusal must leave a message in the log, since otherwise a misplaced Listen would just be a
// handler that never runs.
TEST_F(EventManagerTest, ListenOutsideTheEnabledTimeSubscribesNothingAndSaysSo) {
  LogCapture log;
  t.scene().CreateRoot("early")->AddComponent<ListensInAwake>();
  EventManager::TriggerEvent(Events::PauseTime);
  EXPECT_TRUE(g_calls.empty());
  EXPECT_EQ(log.Count("Listen to PauseTime on early outside its enabled time: not subscribed"), 1);
}

// The first dispatch calls the listeners that were there when it began, so a is heard although it
// leaves and late is not heard although it joins. In the second, late comes after b because it
// subscribed later.
TEST_F(EventManagerTest, ChangesDuringDispatchCountFromTheNextDispatch) {
  Recorder* a = Make("a");
  Make("b");
  Recorder* late = Make("late");
  // This ends the subscription late made when it was created. It is heard later even though its
  // object is inactive, because StartListening goes straight to the bus.
  late->gameObject->SetActive(false);
  a->stopSelfOnFirstCall = true;
  a->subscribeOnCall = late;
  EventManager::TriggerEvent(Events::PauseTime, nullptr, "1");
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a:1", "b:1"}));
  g_calls.clear();
  EventManager::TriggerEvent(Events::PauseTime, nullptr, "2");
  EXPECT_EQ(g_calls, (std::vector<std::string>{"b:2", "late:2"}));
}

// A handler that enables one listener (its OnEnable Listens) and disables
// another (its subscription ends) changes only the next dispatch.
TEST_F(EventManagerTest, ListenAndItsEndDuringADispatchCountFromTheNextDispatch) {
  Recorder* a = Make("a");
  Recorder* b = Make("b");
  Recorder* late = Make("late");
  late->gameObject->SetActive(false);
  a->activateOnCall = late->gameObject;
  // In the first dispatch a switches b off before b's turn, and b is still called. Its absence
  // shows only in the second dispatch.
  a->deactivateOnCall = b->gameObject;
  EventManager::TriggerEvent(Events::PauseTime, nullptr, "1");
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a:1", "b:1"}));
  g_calls.clear();
  EventManager::TriggerEvent(Events::PauseTime, nullptr, "2");
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a:2", "late:2"}));
}

// Counts without building text, so that the handler itself allocates nothing. The length of the
// parameter is added, or 1 when there is none, which shows that the parameter arrived.
class Tally : public Component {
 public:
  int hits = 0;
  void OnEnable() override { Listen(Events::PauseTime, &Tally::Handle); }
  void Handle(GameObject*, EventParam p) { hits += p ? static_cast<int>(p->size()) : 1; }
};

TEST_F(EventManagerTest, ADispatchAllocatesNothing) {
  std::vector<Tally*> tallies;
  for (int i = 0; i < 8; ++i) tallies.push_back(t.scene().CreateRoot("tally")->AddComponent<Tally>());
  GameObject* sender = t.scene().CreateRoot("sender");
  EventManager::TriggerEvent(Events::PauseTime, sender, "true");  // any first-use work happens here
  uint64_t allocations = 0;
  {
    // The counting covers only this block. The result is copied out before the checks, so that
    // nothing they allocate is included.
    CountAllocations count;
    for (int i = 0; i < 100; ++i) {
      EventManager::TriggerEvent(Events::PauseTime, sender, "true");
      EventManager::TriggerEvent(Events::PauseTime);
      EventManager::TriggerEvent(Events::ShowShop);  // nobody listens
    }
    allocations = count.count();
  }
  EXPECT_EQ(allocations, 0u);
  // The first trigger adds 4 for "true". Each of the 100 rounds adds 4 for "true" and 1 for the
  // call without a parameter, so the total is 504.
  EXPECT_EQ(tallies.back()->hits, 4 + 100 * 5);
}

// Guards the test above, which would pass with a counter that sees nothing. The vector object and
// its buffer are two separate allocations.
TEST(AllocationCounter, SeesAnAllocation) {
  CountAllocations count;
  auto* p = new std::vector<int>(100);
  delete p;
  EXPECT_GE(count.count(), 2u);
}

// Triggers one event from inside the handler of another. The inner handler must finish before the
// trigger returns, so its entry lies between the two outer ones and nothing is put off until
// later.
class Reentrant : public Component {
 public:
  void OnEnable() override {
    Listen(Events::Graduation, &Reentrant::Outer);
    Listen(Events::ReadyToNextRound, &Reentrant::Inner);
  }
  void Outer(GameObject*, EventParam) {
    g_calls.push_back("outer-begin");
    EventManager::TriggerEvent(Events::ReadyToNextRound);
    g_calls.push_back("outer-end");
  }
  void Inner(GameObject*, EventParam) { g_calls.push_back("inner"); }
};

TEST_F(EventManagerTest, ReentrantTriggersRunDepthFirst) {
  t.scene().CreateRoot("r")->AddComponent<Reentrant>();
  EventManager::TriggerEvent(Events::Graduation);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"outer-begin", "inner", "outer-end"}));
}

TEST_F(EventManagerTest, SecondBusDestroysItselfAndSubscriptionsSurviveSceneChange) {
  Recorder* kept = Make("kept");
  // Keeps the listener alive when its scene is replaced, so that its subscription can be checked
  // afterwards.
  t.scene().DontDestroyOnLoad(kept->gameObject);
  EventManager* first = EventManager::instance;
  t.loop->RequestSceneLoad([](Scene& s) { s.CreateRoot("EventManager")->AddComponent<EventManager>(); }, "Second");
  // The load was only requested, so frames have to run before the new scene and its second bus
  // exist. That bus must give way to the first, or the subscriptions held there would be lost.
  t.Step(2);
  EXPECT_EQ(EventManager::instance, first);
  EventManager::TriggerEvent(Events::PauseTime);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"kept:none"}));
}

TEST(EventManagerWithoutBus, SubscribingLogsEachTimeTriggeringIsSilent) {
  TestScene t(/*withBus=*/false);
  LogCapture log;
  // This test does not use the fixture, so it has to empty the list itself.
  g_calls.clear();
  auto* r = t.scene().CreateRoot("a")->AddComponent<Recorder>();  // subscribes in OnEnable
  EventManager::StartListening(Events::Festival, r, &Recorder::Handle);
  EventManager::TriggerEvent(Events::PauseTime);
  EventManager::StopListening(Events::PauseTime, r, &Recorder::Handle);
  r->gameObject->SetActive(false);  // ends nothing: nothing was subscribed
  // Two attempts to subscribe were made, one on enabling and one by hand, and each leaves a line.
  // The total of two lines below shows that triggering, stopping and disabling added none.
  EXPECT_EQ(log.Count("Have no event manager on scene"), 2);
  EXPECT_EQ(log.Lines().size(), 2u);
  EXPECT_TRUE(g_calls.empty());
}
}  // namespace
