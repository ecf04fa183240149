#include <gtest/gtest.h>

#include "TestScene.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace {
// Tidies up by destroying its own object when switched off (as notices do).
class SelfDestroyOnDisable : public Component {
 public:
  int* destroyed = nullptr;
  void OnDisable() override { Scene::Destroy(gameObject); }
  void OnDestroy() override { ++*destroyed; }
};

TEST(SceneDestroy, AnOnDisableThatDestroysItsOwnObjectAgainFreesItOnce) {
  TestScene t;
  int destroyed = 0;
  GameObject* a = t.scene().CreateRoot("a");
  a->AddComponent<SelfDestroyOnDisable>()->destroyed = &destroyed;
  GameObject* b = t.scene().CreateRoot("b");
  b->AddComponent<SelfDestroyOnDisable>()->destroyed = &destroyed;
  t.Step();
  Scene::Destroy(a);    // OnDisable runs inside and destroys `a` again
  b->SetActive(false);  // a plain switch-off that destroys
  t.Step(2);
  EXPECT_EQ(destroyed, 2);
  EXPECT_EQ(t.scene().Find("a"), nullptr);
  EXPECT_EQ(t.scene().Find("b"), nullptr);
}
}  // namespace
