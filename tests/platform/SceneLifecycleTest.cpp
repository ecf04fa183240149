// Object tree lifecycle: activation order, deferred destroys, prefabs,
// objects kept across a scene load, component lookups and world positions.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "TestScene.h"
#include "platform/FrameLoop.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace {
using Calls = std::vector<std::string>;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// One log shared by all the components below. It outlives a single test, so the fixture and the
// plain SceneBuildTest cases clear it first. Within a test, TakeCalls drains it, so an expectation
// covers just the calls made since the last drain.
Calls g_calls;

// Records every lifecycle call as "id:Callback"; hooks let a case act from inside a callback.
class Probe : public Component {
 public:
  explicit Probe(std::string name) : id(std::move(name)) {}  // named before a live Awake
  std::string id;
  // Set by a prefab and read back from inside Awake, to show that fields are filled in before the
  // callbacks run.
  int value = 0;
  // Empty unless a test sets them. Each runs after its callback has been noted, so whatever the
  // hook triggers is logged behind the callback itself: a destroy made in b's onUpdate reads
  // "b:Update", then "a:OnDisable".
  std::function<void(Probe&)> onAwake, onEnable, onUpdate, onDestroy;

  void Awake() override {
    Note("Awake");
    if (onAwake) onAwake(*this);
  }
  void OnEnable() override {
    Note("OnEnable");
    if (onEnable) onEnable(*this);
  }
  void Start() override { Note("Start"); }
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate(*this);
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override {
    Note("OnDestroy");
    if (onDestroy) onDestroy(*this);
  }

 private:
  void Note(const char* what) { g_calls.push_back(id + ":" + what); }
};

// The usual "one instance only" manager: a duplicate destroys itself in Awake.
class Singleton : public Component {
 public:
  explicit Singleton(std::string name) : id(std::move(name)) {}
  // Shared by all instances and not tied to a scene, so the fixture resets it before and after
  // each test; otherwise a stale pointer would make the next test's first instance destroy itself
  // as a duplicate.
  static inline Singleton* instance = nullptr;
  std::string id;
  void Awake() override {
    g_calls.push_back(id + ":Awake");
    if (instance && instance != this) {
      // The return keeps `instance` pointing at the first holder. Destroy does not free the object
      // here, so the rest of Awake still runs on a valid component.
      Scene::Destroy(gameObject);
      return;
    }
    instance = this;
  }
  void OnEnable() override { g_calls.push_back(id + ":OnEnable"); }
  void Start() override { g_calls.push_back(id + ":Start"); }
  void Update() override { g_calls.push_back(id + ":Update"); }
  void OnDisable() override { g_calls.push_back(id + ":OnDisable"); }
  void OnDestroy() override {
    g_calls.push_back(id + ":OnDestroy");
    // A duplicate gets OnDestroy too, and must not clear the pointer that belongs to the surviving
    // instance.
    if (instance == this) instance = nullptr;
  }
};

// Two unrelated component types without callbacks, so a lookup for one type has to pass over
// objects that carry just the other.
struct Marker : Component {
  std::string id;
};
struct Other : Component {};

Probe* AddProbe(GameObject* g, std::string id) { return g->AddComponent<Probe>(std::move(id)); }

Calls TakeCalls() {
  Calls c = std::move(g_calls);
  // A moved-from vector is valid but its contents are unspecified, so it is cleared explicitly to
  // start the next stretch of calls from empty.
  g_calls.clear();
  return c;
}

int CountOf(const Calls& calls, const std::string& entry) {
  return static_cast<int>(std::count(calls.begin(), calls.end(), entry));
}

// Compares addresses without following `g`, so it can be asked about an object whose destruction
// has already finished.
bool IsRoot(Scene& s, const GameObject* g) {
  for (const auto& r : s.roots())
    if (r.get() == g) return true;
  return false;
}

// The scene member is built before the constructor body runs, so the clear there also drops
// anything logged while building it. The destructor body runs before the scene member goes away,
// so `instance` is already null during that teardown.
class SceneLifecycleTest : public ::testing::Test {
 protected:
  SceneLifecycleTest() {
    g_calls.clear();
    Singleton::instance = nullptr;
  }
  ~SceneLifecycleTest() override { Singleton::instance = nullptr; }
  // Asks the TestScene on each call instead of keeping a reference, because a scene load puts
  // another scene in its place.
  Scene& scene() { return t.scene(); }

  TestScene t{false};
};

TEST(SceneBuildTest, NoCallsWhileBuildingThenStartActivatesInTreeOrder) {
  g_calls.clear();
  // Starts with a dummy entry so the emptiness check fails if the builder never ran, instead of
  // passing by accident.
  Calls duringBuild{"not built"};
  TestScene built(TestScene::Build{}, [&](Scene& s) {
    GameObject* a = s.CreateRoot("a");
    AddProbe(a, "a1");
    AddProbe(a, "a2");
    GameObject* b = a->AddChild("b");
    // Switched off and on again while building: neither switch may cause a callback, and b must
    // still be activated in its normal place when the scene starts.
    b->SetActive(false);
    AddProbe(b, "b");  // added while inactive, before start
    b->SetActive(true);
    AddProbe(s.CreateRoot("c"), "c");
    // Copied inside the builder, because by the time the TestScene constructor returns the start
    // has already added its Awake and OnEnable calls.
    duringBuild = g_calls;
  });
  EXPECT_THAT(duringBuild, IsEmpty());
  EXPECT_THAT(TakeCalls(), ElementsAre("a1:Awake", "a1:OnEnable", "a2:Awake", "a2:OnEnable", "b:Awake", "b:OnEnable",
                                       "c:Awake", "c:OnEnable"));
  built.Step();
  // Start is not a separate pass over the scene: each component gets its Start directly before its
  // own first Update, so a2 starts after a1 has updated.
  EXPECT_THAT(TakeCalls(), ElementsAre("a1:Start", "a1:Update", "a2:Start", "a2:Update", "b:Start", "b:Update",
                                       "c:Start", "c:Update"));
  built.Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("a1:Update", "a2:Update", "b:Update", "c:Update"));
}

// The tree is r[r1, r2] with children c[c] and s[s], and g[g] under c. Enabling goes through an
// object's components, then its children in order; disabling is the exact reverse, so s comes
// first and r1 last.
TEST_F(SceneLifecycleTest, DeactivatingASubtreeDisablesChildrenFirstAndReactivatesTopDown) {
  GameObject* r = scene().CreateRoot("r");
  Probe* r1 = AddProbe(r, "r1");
  AddProbe(r, "r2");
  GameObject* c = r->AddChild("c");
  AddProbe(c, "c");
  GameObject* g = c->AddChild("g");
  Probe* gp = AddProbe(g, "g");
  AddProbe(r->AddChild("s"), "s");
  t.Step();
  TakeCalls();

  r->SetActive(false);
  EXPECT_THAT(TakeCalls(), ElementsAre("s:OnDisable", "g:OnDisable", "c:OnDisable", "r2:OnDisable", "r1:OnDisable"));
  // activeSelf is the object's own switch and stays on; activeInHierarchy also needs every
  // ancestor to be on, and that is what decides whether components run.
  EXPECT_TRUE(g->activeSelf());
  EXPECT_FALSE(g->activeInHierarchy());
  EXPECT_FALSE(gp->isActiveAndEnabled());
  t.Step(3);
  c->SetActive(false);
  c->SetActive(true);  // switching a child on under an inactive parent enables nothing
  EXPECT_FALSE(g->activeInHierarchy());
  EXPECT_THAT(TakeCalls(), IsEmpty());

  r->SetActive(true);  // no second Awake, and Start already ran
  EXPECT_THAT(TakeCalls(), ElementsAre("r1:OnEnable", "r2:OnEnable", "c:OnEnable", "g:OnEnable", "s:OnEnable"));
  t.Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("r1:Update", "r2:Update", "c:Update", "g:Update", "s:Update"));

  // A child switched off on its own stays off when its parent comes back.
  c->SetActive(false);
  EXPECT_THAT(TakeCalls(), ElementsAre("g:OnDisable", "c:OnDisable"));
  r->SetActive(false);
  r->SetActive(true);
  // c was already off by its own switch, so neither c nor g appears in the disable half or the
  // enable half of this list.
  EXPECT_THAT(TakeCalls(),
              ElementsAre("s:OnDisable", "r2:OnDisable", "r1:OnDisable", "r1:OnEnable", "r2:OnEnable", "s:OnEnable"));
  EXPECT_FALSE(gp->isActiveAndEnabled());
  c->SetActive(true);
  EXPECT_THAT(TakeCalls(), ElementsAre("c:OnEnable", "g:OnEnable"));
  EXPECT_TRUE(r1->isActiveAndEnabled());
  EXPECT_TRUE(gp->isActiveAndEnabled());
}

TEST_F(SceneLifecycleTest, AwakeOnceAndStartOnceRightBeforeTheFirstUpdate) {
  // Created inactive, so the prefab adds its probe without waking it.
  GameObject* obj = scene().Instantiate([](GameObject* g) { AddProbe(g, "p"); }, nullptr, "p", /*active=*/false);
  t.Step();
  EXPECT_THAT(TakeCalls(), IsEmpty()) << "an object that was never active gets no Awake";

  obj->SetActive(true);
  obj->SetActive(false);
  obj->SetActive(true);
  // Three switches with no frame between them: Awake comes with the first activation alone,
  // OnEnable with both, and Start is still pending because it waits for a frame.
  EXPECT_THAT(TakeCalls(), ElementsAre("p:Awake", "p:OnEnable", "p:OnDisable", "p:OnEnable"));
  t.Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("p:Start", "p:Update"));
  // Each round runs one frame hidden and one frame shown, so three rounds give three OnDisable,
  // three OnEnable and three Update calls, with no further Awake or Start.
  for (int i = 0; i < 3; ++i) {
    obj->SetActive(false);
    t.Step();
    obj->SetActive(true);
    t.Step();
  }
  const Calls later = TakeCalls();
  EXPECT_EQ(CountOf(later, "p:Awake"), 0);
  EXPECT_EQ(CountOf(later, "p:Start"), 0);
  EXPECT_EQ(CountOf(later, "p:OnEnable"), 3);
  EXPECT_EQ(CountOf(later, "p:OnDisable"), 3);
  EXPECT_EQ(CountOf(later, "p:Update"), 3);

  // A disabled component is awoken with its object but is not enabled or started.
  Probe* q = nullptr;
  scene().Instantiate(
      [&](GameObject* g) {
        q = AddProbe(g, "q");
        // Disabled inside the prefab function, which runs before the object is activated. Awake
        // follows the object's state, while OnEnable and Start also need the component itself to
        // be enabled.
        q->SetEnabled(false);
      },
      nullptr, "q");
  EXPECT_THAT(TakeCalls(), ElementsAre("q:Awake"));
  t.Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("p:Update"));
  q->SetEnabled(true);
  EXPECT_THAT(TakeCalls(), ElementsAre("q:OnEnable"));
  t.Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("p:Update", "q:Start", "q:Update"));
}

// On a live object AddComponent runs Awake and OnEnable before it returns, which is why Probe
// takes its name in the constructor. On an inactive object both wait until it is switched on.
TEST_F(SceneLifecycleTest, ComponentAddedToALiveObjectAwakesAndEnablesAtOnce) {
  GameObject* live = scene().CreateRoot("live");
  GameObject* off = scene().CreateRoot("off");
  off->SetActive(false);
  t.Step();

  AddProbe(live, "x");
  EXPECT_THAT(TakeCalls(), ElementsAre("x:Awake", "x:OnEnable"));
  AddProbe(live->AddChild("child"), "y");
  EXPECT_THAT(TakeCalls(), ElementsAre("y:Awake", "y:OnEnable"));
  AddProbe(off, "z");
  EXPECT_THAT(TakeCalls(), IsEmpty());
  t.Step();
  // z is missing because its object is still off; a frame passing does not wake it.
  EXPECT_THAT(TakeCalls(), ElementsAre("x:Start", "x:Update", "y:Start", "y:Update"));
  off->SetActive(true);
  EXPECT_THAT(TakeCalls(), ElementsAre("z:Awake", "z:OnEnable"));
}

// A child that moves itself (or a sibling) from inside OnEnable, while its
// parent is activating its children, must not make the walk pass over a
// sibling: every child still under the parent ends up enabled and updated.
TEST_F(SceneLifecycleTest, StructuralMovesDuringAnActivationWalkSkipNoSibling) {
  struct Case {
    const char* name;
    const char* mover;  // whose OnEnable moves
    std::function<void(GameObject* self, GameObject* parent, GameObject* away, GameObject* awayOff)> move;
    // Names of the children left under the parent after the walk, in sibling order. "To the end of
    // its siblings" therefore expects b, c, a.
    std::vector<const char*> stillUnderParent;
  };
  const std::vector<Case> cases = {
      {"to another parent",
       "a",
       [](GameObject* a, GameObject*, GameObject* away, GameObject*) { a->SetParent(away); },
       {"b", "c"}},
      {"to the roots",
       "a",
       [](GameObject* a, GameObject*, GameObject*, GameObject*) { a->SetParent(nullptr); },
       {"b", "c"}},
      {"to an inactive parent",
       "a",
       [](GameObject* a, GameObject*, GameObject*, GameObject* off) { a->SetParent(off); },
       {"b", "c"}},
      {"to the end of its siblings",
       "a",
       [](GameObject* a, GameObject*, GameObject*, GameObject*) { a->SetAsLastSibling(); },
       {"b", "c", "a"}},
      {"an earlier sibling away",
       "b",
       [](GameObject*, GameObject* parent, GameObject* away, GameObject*) { parent->children()[0]->SetParent(away); },
       {"b", "c"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    GameObject* away = scene().CreateRoot("away");
    GameObject* awayOff = scene().CreateRoot("awayOff");
    awayOff->SetActive(false);
    GameObject* parent = scene().CreateRoot("parent");
    // Switched off before the children are added, so no callback runs until the whole group is in
    // place and SetActive(true) starts the walk under test.
    parent->SetActive(false);
    std::vector<Probe*> probes;
    for (const char* id : {"a", "b", "c"}) probes.push_back(AddProbe(parent->AddChild(id), id));
    for (Probe* p : probes)
      if (p->id == k.mover)
        p->onEnable = [&k, parent, away, awayOff, moved = false](Probe& self) mutable {
          // exchange returns the old flag, so the move is made on the first OnEnable alone. If
          // moving caused another OnEnable, the hook would not move a second time. The lambda is
          // mutable because the flag lives in its own captured copy.
          if (!std::exchange(moved, true)) k.move(self.gameObject, parent, away, awayOff);
        };
    TakeCalls();

    parent->SetActive(true);
    std::vector<std::string> under;
    for (const auto& c : parent->children()) under.push_back(c->name);
    EXPECT_EQ(under, std::vector<std::string>(k.stillUnderParent.begin(), k.stillUnderParent.end()));
    for (Probe* p : probes) {
      SCOPED_TRACE(p->id);
      // Holds wherever the child ended up: a mover now under the inactive parent must be disabled,
      // one under an active parent must be enabled.
      EXPECT_EQ(p->isActiveAndEnabled(), p->gameObject->activeInHierarchy());
    }
    t.Step();
    const Calls calls = TakeCalls();
    for (Probe* p : probes) {
      SCOPED_TRACE(p->id);
      const bool live = p->gameObject->activeInHierarchy();
      // Exactly one OnEnable for each child, the mover included: it must be neither skipped by the
      // walk nor enabled again at its new place.
      EXPECT_EQ(CountOf(calls, p->id + ":OnEnable"), 1);
      // Under the inactive parent the mover was enabled once but gets no Update; the siblings that
      // stayed get theirs.
      EXPECT_EQ(CountOf(calls, p->id + ":Update"), live ? 1 : 0);
    }
    // Destroying while looping over the roots works because a root stays in the list until the end
    // of the frame. The Step below then empties the scene for the next case, including a child
    // that was moved to the roots.
    for (const auto& r : scene().roots()) Scene::Destroy(r.get());
    t.Step();
    TakeCalls();
  }
}

// The same for the roots when the scene starts.
TEST(SceneBuildTest, ARootMovingItselfDuringStartSkipsNoOtherRoot) {
  g_calls.clear();
  TestScene built(TestScene::Build{}, [&](Scene& s) {
    GameObject* a = s.CreateRoot("a");
    Probe* ap = AddProbe(a, "a");
    AddProbe(s.CreateRoot("b"), "b");
    GameObject* c = s.CreateRoot("c");
    AddProbe(c, "c");
    // During the start a leaves the roots and goes under c, which has not been reached yet, so the
    // list of roots shrinks while it is being walked.
    ap->onEnable = [c, moved = false](Probe& self) mutable {
      if (!std::exchange(moved, true)) self.gameObject->SetParent(c);
    };
  });
  built.Step();
  // The move may change the order of the calls, so order is left open; what counts is that each
  // callback comes exactly once for each of the three.
  EXPECT_THAT(TakeCalls(),
              UnorderedElementsAre("a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable", "c:Awake", "c:OnEnable", "a:Start",
                                   "a:Update", "b:Start", "b:Update", "c:Start", "c:Update"));
}

TEST_F(SceneLifecycleTest, DestroyStopsCallbacksAtOnceAndFinishesAtTheEndOfTheFrame) {
  GameObject* b = scene().CreateRoot("b");
  Probe* bp = AddProbe(b, "b");
  GameObject* kid = b->AddChild("kid");
  GameObject* a = scene().CreateRoot("a");
  AddProbe(a, "a");
  AddProbe(scene().CreateRoot("c"), "c");
  t.Step();
  TakeCalls();

  GameObject* target = a;
  // Both flags start at the opposite of the expected value, so the checks below fail if the hook
  // never ran.
  bool findAfterDestroy = true, destroyingAfterDestroy = false;
  // b was created first and updates first, so it destroys a before a's turn in the same frame.
  // Clearing `target` makes this happen once, since the hook stays set for the later frames.
  bp->onUpdate = [&](Probe&) {
    if (!target) return;
    Scene::Destroy(target);
    findAfterDestroy = scene().Find("a") != nullptr;
    destroyingAfterDestroy = target->destroying();  // still a valid object this frame
    target = nullptr;
  };
  // Puts a mark in the log at the render phase, which shows that OnDestroy comes after rendering.
  // It stays installed, so "render" also appears in the frames that follow.
  t.loop->renderPhase = [] { g_calls.push_back("render"); };
  t.Step();
  // a has no Update here: it was disabled at once, in the middle of the update pass, while c still
  // got its turn.
  EXPECT_THAT(TakeCalls(), ElementsAre("b:Update", "a:OnDisable", "c:Update", "render", "a:OnDestroy"));
  EXPECT_FALSE(findAfterDestroy);
  EXPECT_TRUE(destroyingAfterDestroy);
  EXPECT_FALSE(IsRoot(scene(), a));
  EXPECT_EQ(scene().roots().size(), 2u);

  t.Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("b:Update", "c:Update", "render"));

  // Lookups stop finding the kid at once, but it leaves the parent's child list only when the
  // frame ends.
  Scene::Destroy(kid);
  EXPECT_EQ(b->Find("kid"), nullptr);
  EXPECT_EQ(scene().Find("b/kid"), nullptr);
  t.Step();
  TakeCalls();
  EXPECT_TRUE(b->children().empty());

  // A component destroyed on its own: OnDisable now, gone from lookups, OnDestroy at frame end.
  Scene::Destroy(bp);
  EXPECT_THAT(TakeCalls(), ElementsAre("b:OnDisable"));
  EXPECT_EQ(b->GetComponent<Probe>(), nullptr);
  t.Step();
  // The object b lives on without its component, so there is neither a b:Update nor its hook in
  // this frame.
  EXPECT_THAT(TakeCalls(), ElementsAre("c:Update", "render", "b:OnDestroy"));
  EXPECT_TRUE(b->components().empty());
}

// An object can be reached for destruction by its own request, through its parent, or by asking
// twice. In each combination it must get one OnDisable and one OnDestroy.
TEST_F(SceneLifecycleTest, DestroyingParentAndChildInTheSameFrameFinishesEachOnce) {
  struct Case {
    const char* name;
    std::function<void(GameObject* parent, GameObject* child, Probe* childProbe)> destroy;
  };
  const std::vector<Case> cases = {
      {"child then parent",
       [](GameObject* p, GameObject* c, Probe*) {
         Scene::Destroy(c);
         Scene::Destroy(p);
       }},
      {"parent then child",
       [](GameObject* p, GameObject* c, Probe*) {
         Scene::Destroy(p);
         Scene::Destroy(c);
       }},
      {"parent twice",
       [](GameObject* p, GameObject*, Probe*) {
         Scene::Destroy(p);
         Scene::Destroy(p);
       }},
      {"child component then parent",
       [](GameObject* p, GameObject*, Probe* cp) {
         Scene::Destroy(cp);
         Scene::Destroy(p);
       }},
      {"grandchild, parent, child",
       [](GameObject* p, GameObject* c, Probe*) {
         Scene::Destroy(c->children()[0].get());
         Scene::Destroy(p);
         Scene::Destroy(c);
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    GameObject* p = scene().CreateRoot("p");
    AddProbe(p, "p");
    GameObject* c = p->AddChild("c");
    Probe* cp = AddProbe(c, "c");
    AddProbe(c->AddChild("g"), "g");
    // A frame first, so p, c and g are enabled and started; otherwise there would be no OnDisable
    // to count.
    t.Step();
    TakeCalls();

    k.destroy(p, c, cp);
    t.Step();
    const Calls calls = TakeCalls();
    for (const char* id : {"p", "c", "g"}) {
      // In "child component then parent" c's probe is already disabled by its own destroy, so
      // switching off the parent must not disable it a second time.
      EXPECT_EQ(CountOf(calls, std::string(id) + ":OnDisable"), 1) << id;
      EXPECT_EQ(CountOf(calls, std::string(id) + ":OnDestroy"), 1) << id;
      EXPECT_EQ(CountOf(calls, std::string(id) + ":Update"), 0) << id;
    }
    EXPECT_EQ(scene().Find("p"), nullptr);
    EXPECT_TRUE(scene().roots().empty());
  }
}

// Tidies up by destroying its own object when switched off (as notices do).
class SelfDestroyOnDisable : public Component {
 public:
  // Points to a counter owned by the test, because the component itself is gone when the result is
  // checked. It must be set before the object is destroyed, as OnDestroy writes through it.
  int* destroyed = nullptr;
  void OnDisable() override { Scene::Destroy(gameObject); }
  void OnDestroy() override { ++*destroyed; }
};

TEST_F(SceneLifecycleTest, AnOnDisableThatDestroysItsOwnObjectAgainFreesItOnce) {
  int destroyed = 0;
  GameObject* a = scene().CreateRoot("a");
  a->AddComponent<SelfDestroyOnDisable>()->destroyed = &destroyed;
  GameObject* b = scene().CreateRoot("b");
  b->AddComponent<SelfDestroyOnDisable>()->destroyed = &destroyed;
  t.Step();
  Scene::Destroy(a);    // OnDisable runs inside and destroys `a` again
  b->SetActive(false);  // a plain switch-off that destroys
  // Two frames, so that a second request left over from OnDisable would be carried out and push
  // the count past two, one for each object.
  t.Step(2);
  EXPECT_EQ(destroyed, 2);
  EXPECT_EQ(scene().Find("a"), nullptr);
  EXPECT_EQ(scene().Find("b"), nullptr);
}

TEST_F(SceneLifecycleTest, ObjectsDestroyedFromOnDestroyFinishInTheSameFrame) {
  GameObject* a = scene().CreateRoot("a");
  Probe* ap = AddProbe(a, "a");
  GameObject* d = scene().CreateRoot("d");
  AddProbe(d, "d");
  t.Step();
  TakeCalls();

  ap->onDestroy = [d](Probe&) { Scene::Destroy(d); };
  Scene::Destroy(a);
  t.Step();
  // a is disabled inside Destroy, before the frame. d is still live and updates, then a's
  // OnDestroy asks for d, whose OnDisable and OnDestroy follow before the frame is over.
  EXPECT_THAT(TakeCalls(), ElementsAre("a:OnDisable", "d:Update", "a:OnDestroy", "d:OnDisable", "d:OnDestroy"));
  EXPECT_TRUE(scene().roots().empty());
}

// Destroys asked for from OnDestroy while a flush is freeing objects. Run under
// AddressSanitizer: a fault here is a use-after-free that plain builds may not show.
TEST_F(SceneLifecycleTest, OnDestroyMayDestroyASiblingComponentOfTheSameObject) {
  GameObject* obj = scene().CreateRoot("obj");
  Probe* helper = AddProbe(obj, "helper");
  Probe* owner = AddProbe(obj, "owner");
  t.Step();
  TakeCalls();

  // The helper belongs to the object that is already being finished, so it is reached both by this
  // request and through its owner object, and must still be counted once.
  owner->onDestroy = [helper](Probe&) { Scene::Destroy(helper); };  // tidies up its helper
  Scene::Destroy(obj);
  t.Step();
  const Calls calls = TakeCalls();
  EXPECT_EQ(CountOf(calls, "helper:OnDestroy"), 1);
  EXPECT_EQ(CountOf(calls, "owner:OnDestroy"), 1);
  // One more frame, in case an entry for something already freed was left waiting for the next
  // flush.
  t.Step();
}

TEST_F(SceneLifecycleTest, OnDestroyMayDestroyAChildOfAnObjectFinishedLaterInTheFlush) {
  GameObject* a = scene().CreateRoot("a");
  Probe* ap = AddProbe(a, "a");
  GameObject* b = scene().CreateRoot("b");
  AddProbe(b, "b");
  GameObject* bChild = b->AddChild("bChild");
  AddProbe(bChild, "bChild");
  t.Step();
  TakeCalls();

  // By the time this runs b is already queued, so bChild is due through its parent as well as by
  // this request.
  ap->onDestroy = [bChild](Probe&) { Scene::Destroy(bChild); };
  Scene::Destroy(a);
  Scene::Destroy(b);  // finished after a, in the same flush
  t.Step();
  const Calls calls = TakeCalls();
  EXPECT_EQ(CountOf(calls, "bChild:OnDestroy"), 1);
  EXPECT_TRUE(scene().roots().empty());
  t.Step();
}

TEST_F(SceneLifecycleTest, DuplicateDestroyedInsideAwakeIsNeverEnabled) {
  GameObject* first = scene().CreateRoot("Manager");
  first->AddComponent<Singleton>("first");
  t.Step();
  TakeCalls();

  // The prefab adds both components before the object is activated. Awake then runs on the
  // Singleton, which finds `first` in place and destroys the object, so activation stops before
  // dupProbe.
  GameObject* dup = scene().Instantiate(
      [](GameObject* g) {
        g->AddComponent<Singleton>("dup");
        AddProbe(g, "dupProbe");
      },
      nullptr, "Manager2");
  EXPECT_THAT(TakeCalls(), ElementsAre("dup:Awake")) << "no OnEnable, and the later component is never woken";
  EXPECT_TRUE(dup->destroying());
  EXPECT_EQ(scene().Find("Manager2"), nullptr);
  t.Step();
  // There is no dup:OnDisable because it was never enabled, and nothing at all from dupProbe,
  // which was never woken.
  EXPECT_THAT(TakeCalls(), ElementsAre("first:Update", "dup:OnDestroy"));
  EXPECT_EQ(Singleton::instance, first->GetComponent<Singleton>());
  EXPECT_EQ(scene().roots().size(), 1u);
}

TEST_F(SceneLifecycleTest, InstantiateLetsThePrefabSetFieldsBeforeAwake) {
  GameObject* parent = scene().CreateRoot("parent");
  // Starting values that a correct run must overwrite, so a hook that does not run is noticed.
  int valueSeenInAwake = -1;
  bool partExistedInAwake = false;
  // Runs once for each Instantiate call and writes to the test's own variables by reference, so
  // both copies report into the same two flags.
  const Prefab prefab = [&](GameObject* g) {
    Probe* p = AddProbe(g, "m");
    p->value = 42;
    p->onAwake = [&](Probe& self) {
      valueSeenInAwake = self.value;
      partExistedInAwake = self.gameObject->Find("part") && self.gameObject->Find("part")->GetComponent<Probe>();
    };
    // Added last, after the component whose Awake looks for it: it can only be seen there if Awake
    // waits until the whole prefab function has finished.
    AddProbe(g->AddChild("part"), "part");
  };

  GameObject* copy = scene().Instantiate(prefab, parent, "copy");
  EXPECT_EQ(valueSeenInAwake, 42);
  EXPECT_TRUE(partExistedInAwake);
  EXPECT_THAT(TakeCalls(), ElementsAre("m:Awake", "m:OnEnable", "part:Awake", "part:OnEnable"));
  EXPECT_EQ(copy->parent(), parent);
  EXPECT_EQ(scene().Find("parent/copy/part"), copy->Find("part"));

  // Reset, because the 42 left by the first copy would satisfy the check for the second one even
  // if its Awake saw nothing.
  valueSeenInAwake = -1;
  GameObject* dormant = scene().Instantiate(prefab, nullptr, "dormant", /*active=*/false);
  EXPECT_THAT(TakeCalls(), IsEmpty());
  EXPECT_FALSE(dormant->activeSelf());
  dormant->SetActive(true);
  EXPECT_EQ(valueSeenInAwake, 42);
  EXPECT_THAT(TakeCalls(), ElementsAre("m:Awake", "m:OnEnable", "part:Awake", "part:OnEnable"));
}

TEST_F(SceneLifecycleTest, KeptRootKeepsRunningAcrossSceneLoadsWhileTheRestIsDestroyed) {
  GameObject* keep = scene().CreateRoot("Keep");
  Singleton* kept = keep->AddComponent<Singleton>("keep");
  GameObject* keepChild = keep->AddChild("KeepChild");
  AddProbe(keepChild, "kc");
  AddProbe(scene().CreateRoot("Old"), "old");
  t.Step();
  TakeCalls();

  // The request is made on a child, yet Keep itself, its Singleton and KeepChild all survive the
  // loads below.
  scene().DontDestroyOnLoad(keepChild);  // keeps the whole root
  t.loop->RequestSceneLoad(
      [](Scene& s) {
        // Its Awake runs while the kept instance still holds `instance`, so this copy is the one
        // that goes and the kept one stays.
        s.CreateRoot("Keep")->AddComponent<Singleton>("dup");  // the next scene ships its own copy
        AddProbe(s.CreateRoot("New"), "new");
      },
      "Next");
  t.Step();
  Calls calls = TakeCalls();
  // Guards the iterator arithmetic below: with fewer than three calls, begin() + 3 would be past
  // the end.
  ASSERT_GE(calls.size(), 3u);
  // The load happens inside the frame, after the updates, so the old scene still gets a full round
  // of Update, including the object about to be destroyed.
  EXPECT_THAT(Calls(calls.begin(), calls.begin() + 3), ElementsAre("keep:Update", "kc:Update", "old:Update"));
  EXPECT_THAT(Calls(calls.begin() + 3, calls.end()),
              UnorderedElementsAre("dup:Awake", "new:Awake", "new:OnEnable", "old:OnDisable", "old:OnDestroy"));

  EXPECT_EQ(t.scene().name(), "Next");
  EXPECT_EQ(Scene::current(), &t.scene());
  EXPECT_EQ(keep->scene(), &t.scene());
  EXPECT_EQ(keepChild->scene(), &t.scene());
  EXPECT_EQ(kept->scene(), &t.scene());
  ASSERT_FALSE(t.scene().roots().empty());
  // Kept roots stand ahead of those the new scene builds, which is also why keep and kc update
  // before new in the next frame.
  EXPECT_EQ(t.scene().roots()[0].get(), keep);
  EXPECT_EQ(t.scene().Find("Keep/KeepChild"), keepChild);
  EXPECT_EQ(t.scene().Find("Old"), nullptr);
  EXPECT_EQ(Singleton::instance, kept);

  // Copied because `calls` is overwritten next, and the duplicate's OnDestroy is counted over both
  // frames: one in total.
  const Calls loadFrame = calls;
  t.Step();
  calls = TakeCalls();
  ASSERT_GE(calls.size(), 4u);
  EXPECT_THAT(Calls(calls.begin(), calls.begin() + 4),
              ElementsAre("keep:Update", "kc:Update", "new:Start", "new:Update"));
  EXPECT_EQ(CountOf(loadFrame, "dup:OnDestroy") + CountOf(calls, "dup:OnDestroy"), 1);
  EXPECT_EQ(CountOf(calls, "dup:Update") + CountOf(calls, "dup:OnEnable"), 0);
  t.Step();
  calls = TakeCalls();
  EXPECT_THAT(calls, ElementsAre("keep:Update", "kc:Update", "new:Update"));

  // Still kept by the scene it moved into.
  t.loop->RequestSceneLoad([](Scene&) {}, "Third");
  t.Step();
  calls = TakeCalls();
  EXPECT_EQ(CountOf(calls, "new:OnDestroy"), 1);
  // Being carried over is not a switch-off and on: the kept components see no OnDisable and simply
  // go on updating.
  EXPECT_EQ(CountOf(calls, "keep:OnDisable") + CountOf(calls, "kc:OnDisable"), 0);
  t.Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("keep:Update", "kc:Update"));
  EXPECT_EQ(keep->scene(), &t.scene());
  EXPECT_EQ(Singleton::instance, kept);
}

TEST_F(SceneLifecycleTest, ComponentLookupsWalkParentsAndActiveChildren) {
  // root[A] -> mid[Other] -> leaf[B]
  //         -> box -> hidden (inactive)[C]
  //         -> deep -> deeper[D] ; later sibling shallow[E]
  GameObject* root = scene().CreateRoot("root");
  Marker* a = root->AddComponent<Marker>();
  GameObject* mid = root->AddChild("mid");
  Other* other = mid->AddComponent<Other>();
  GameObject* leaf = mid->AddChild("leaf");
  Marker* b = leaf->AddComponent<Marker>();
  GameObject* box = root->AddChild("box");
  GameObject* hidden = box->AddChild("hidden");
  Marker* c = hidden->AddComponent<Marker>();
  hidden->SetActive(false);
  GameObject* tree = scene().CreateRoot("tree");
  Marker* d = tree->AddChild("deep")->AddChild("deeper")->AddComponent<Marker>();
  Marker* e = tree->AddChild("shallow")->AddComponent<Marker>();

  EXPECT_EQ(leaf->GetComponentInParent<Marker>(), b) << "self first";
  EXPECT_EQ(mid->GetComponentInParent<Marker>(), a);
  EXPECT_EQ(leaf->GetComponentInParent<Other>(), other);
  EXPECT_EQ(root->GetComponentInParent<Other>(), nullptr);

  EXPECT_EQ(root->GetComponentInChildren<Marker>(), a) << "self first";
  EXPECT_EQ(mid->GetComponentInChildren<Marker>(), b);
  // The deep branch comes before its shallower sibling, so a search level by level would return e
  // here instead of d.
  EXPECT_EQ(tree->GetComponentInChildren<Marker>(), d) << "depth first";
  // Without the flag, inactive objects are passed over; with true they are searched too. This
  // holds for the starting object as well, as the checks on `hidden` show.
  EXPECT_EQ(box->GetComponentInChildren<Marker>(), nullptr);
  EXPECT_EQ(box->GetComponentInChildren<Marker>(true), c);
  EXPECT_EQ(hidden->GetComponentInChildren<Marker>(), nullptr);
  EXPECT_EQ(hidden->GetComponentInChildren<Marker>(true), c);

  std::vector<Marker*> all;
  root->GetComponentsInChildren(all);
  EXPECT_THAT(all, ElementsAre(a, b));
  all.clear();
  root->GetComponentsInChildren(all, true);
  EXPECT_THAT(all, ElementsAre(a, b, c));

  // Under a parent switched off, a child's own components are not found either.
  mid->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Other>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Other>(true), other);
  // leaf's own switch is still on; it is skipped because mid above it is off.
  EXPECT_EQ(leaf->GetComponentInChildren<Marker>(), nullptr);

  // A destroyed component disappears from lookups at once.
  Scene::Destroy(d);
  EXPECT_EQ(tree->GetComponentInChildren<Marker>(), e);
}

TEST_F(SceneLifecycleTest, WorldPositionAppliesParentPositionsAndScales) {
  struct Case {
    const char* name;
    Transform grand, parent, child;
    // The expected results for the child. In "chained scales" x is 100 + 0.5 * (10 + 2 * 1) = 106
    // and y is 0.5 * (20 + 2 * 1) = 11. The child's own scale of 3 does not move it but does count
    // in the lossy scale: 0.5 * 2 * 3 = 3.
    Vec3 childWorld, childLossyScale;
  };
  const std::vector<Case> cases = {
      {"no scale", {{0, 0}, {}, {1, 1, 1}}, {{10, 20}, {}, {1, 1, 1}}, {{1, 2}, {}, {1, 1, 1}}, {11, 22}, {1, 1, 1}},
      {"parent scale",
       {{0, 0}, {}, {1, 1, 1}},
       {{10, 20}, {}, {2, 3, 1}},
       {{1, 1}, {}, {1, 1, 1}},
       {12, 23},
       {2, 3, 1}},
      {"chained scales",
       {{100, 0}, {}, {0.5f, 0.5f, 1}},
       {{10, 20}, {}, {2, 2, 1}},
       {{1, 1}, {}, {3, 1, 1}},
       {106, 11},
       {3, 1, 1}},
      {"mirrored parent",
       {{0, 0}, {}, {1, 1, 1}},
       {{50, 0}, {}, {-1, 1, 1}},
       {{8, 4}, {}, {1, 1, 1}},
       {42, 4},
       {-1, 1, 1}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    GameObject* g = scene().CreateRoot("g");
    g->transform = k.grand;
    GameObject* p = g->AddChild("p");
    p->transform = k.parent;
    GameObject* c = p->AddChild("c");
    c->transform = k.child;

    EXPECT_EQ(c->position(), k.childWorld);
    EXPECT_EQ(c->lossyScale(), k.childLossyScale);

    // Placing the child at a world position and reading it back gives the same point.
    const Vec3 target{-7, 33, k.childWorld.z};
    // Placing must undo the parents' offset and scale, sign included. Under the mirrored parent at
    // x = 50, reaching -7 takes a local x of 57, since 50 - 57 = -7.
    c->SetPosition(target);
    EXPECT_EQ(c->position(), target);
    Scene::Destroy(g);
    t.Step();
  }
}

// Depth (z) is summed over the parents by position(), so SetPosition must take it off again.
TEST_F(SceneLifecycleTest, SetPositionTakesOffTheParentsDepth) {
  GameObject* parent = scene().CreateRoot("parent");
  parent->transform.localPosition = {10, 10, 5};
  GameObject* child = parent->AddChild("child");
  child->transform.localPosition = {1, 1, 1};
  EXPECT_EQ(child->position(), Vec3(11, 11, 6));

  child->SetPosition({0, 0, 6});
  EXPECT_EQ(child->position(), Vec3(0, 0, 6));
  // World depth 6 less the parent's 5 leaves 1. Storing 6 as the local depth would read back as
  // 11.
  EXPECT_EQ(child->transform.localPosition.z, 1.0f);
}

// Counts its fixed steps; the scene skips components without a FixedUpdate of their own.
class Stepper : public Component {
 public:
  explicit Stepper(std::string name) : id(std::move(name)) {}
  std::string id;
  void FixedUpdate() override { g_calls.push_back(id + ":FixedUpdate"); }
};

TEST_F(SceneLifecycleTest, FixedUpdateRunsEachFixedStepInActivationOrderWhileLive) {
  GameObject* a = scene().CreateRoot("A");
  AddProbe(a, "plain");  // no FixedUpdate: never in the way
  a->AddComponent<Stepper>("a");
  GameObject* b = scene().CreateRoot("B");
  b->AddComponent<Stepper>("b");
  t.Step(1, 0.02f);  // the first Update starts them; fixed steps begin after
  TakeCalls();
  t.Step(1, 0.04f);  // two fixed steps
  // A frame of 0.04 holds two steps of 0.02. Each step goes through all the steppers before the
  // next one begins, and both steps come before the frame's Update.
  EXPECT_THAT(TakeCalls(),
              ElementsAre("a:FixedUpdate", "b:FixedUpdate", "a:FixedUpdate", "b:FixedUpdate", "plain:Update"));
  a->SetActive(false);
  TakeCalls();
  t.Step(1, 0.02f);
  // plain sits on the same object as stepper a, so its Update is gone as well.
  EXPECT_THAT(TakeCalls(), ElementsAre("b:FixedUpdate"));
  // Re-enabled, it comes after the ones that stayed, as in the update order.
  a->SetActive(true);
  TakeCalls();
  t.Step(1, 0.02f);
  // For the frame right after the switch-on just the count is checked; the new order, with a
  // behind b, is checked in the frame after it.
  EXPECT_EQ(CountOf(TakeCalls(), "a:FixedUpdate"), 1);
  t.Step(1, 0.02f);
  EXPECT_THAT(TakeCalls(), ElementsAre("b:FixedUpdate", "a:FixedUpdate", "plain:Update"));
}
}  // namespace
