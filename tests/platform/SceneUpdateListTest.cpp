#include <gtest/gtest.h>

#include "TestScene.h"
#include "platform/GameObject.h"

namespace {
// Components without an Update of their own leave the update list after their
// first frame; they must still start once, count as live, and rejoin nothing
// when switched off and on, while their neighbours keep updating in order.
struct Counts {
  int starts = 0, updates = 0, enables = 0;
};
Counts* gStill = nullptr;  // set before the component is added: OnEnable runs in AddComponent
struct Still : Component {
  Counts* n = gStill;
  void OnEnable() override { ++n->enables; }
  void Start() override { ++n->starts; }
};
struct Ticking : Component {
  Counts* n = nullptr;
  std::vector<int>* order = nullptr;
  int id = 0;
  void Start() override { ++n->starts; }
  void Update() override {
    ++n->updates;
    order->push_back(id);
  }
};

TEST(SceneUpdateListTest, IdleComponentsStartOnceStayLiveAndLeaveTheOthersInOrder) {
  TestScene t;
  Counts still, ticking;
  std::vector<int> order;
  GameObject* o = t.scene().CreateRoot("o");
  const size_t before = t.scene().liveComponentCount();
  auto tick = [&](int id) {
    Ticking* c = o->AddComponent<Ticking>();
    c->n = &ticking, c->order = &order, c->id = id;
  };
  tick(1);
  gStill = &still;
  Still* s = o->AddComponent<Still>();
  tick(2);
  EXPECT_EQ(t.scene().liveComponentCount(), before + 3);

  t.Step(3);
  EXPECT_EQ(still.starts, 1);
  EXPECT_EQ(ticking.starts, 2);
  EXPECT_EQ(ticking.updates, 6);
  EXPECT_EQ(t.scene().liveComponentCount(), before + 3) << "an idle component is still live";

  s->SetEnabled(false);
  EXPECT_EQ(t.scene().liveComponentCount(), before + 2);
  s->SetEnabled(true);
  o->SetActive(false);
  EXPECT_EQ(t.scene().liveComponentCount(), before);
  o->SetActive(true);
  EXPECT_EQ(t.scene().liveComponentCount(), before + 3);
  order.clear();
  t.Step(2);
  EXPECT_EQ(still.enables, 3);
  EXPECT_EQ(still.starts, 1) << "Start runs once, however often it is enabled";
  EXPECT_EQ(order, (std::vector<int>{1, 2, 1, 2}));

  t.scene().Destroy(o);
  t.Step();
  EXPECT_EQ(t.scene().liveComponentCount(), before);
}
}  // namespace
