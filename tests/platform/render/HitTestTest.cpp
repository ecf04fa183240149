#include <gtest/gtest.h>

#include "TestScene.h"
#include "platform/render/Canvas.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Widgets.h"

namespace {
// The hit test skips objects that hold no target: it must still find targets
// below such objects, pick the last target component of an object, and follow
// targets as they are switched on and off.
class HitTestTest : public ::testing::Test {
 protected:
  HitTestTest() {
    ui = t.scene().CreateRoot("UI");
    ui->AddComponent<Canvas>();
  }
  template <class G>
  G* Add(GameObject* o, Vec2 size, bool target) {
    G* g = o->AddComponent<G>();
    g->size = size;
    g->raycastTarget = target;
    return g;
  }
  GameObject* Child(GameObject* parent, const std::string& name, Vec2 at) {
    GameObject* o = parent->AddChild(name);
    o->transform.localPosition = {at.x, at.y, 0};
    return o;
  }
  Graphic* At(Vec2 p) { return RenderSystem::HitTest(t.scene(), p); }
  TestScene t;
  GameObject* ui;
};

TEST_F(HitTestTest, TargetsUnderPlainObjectsAndAmongGraphicsOfOneObject) {
  // panel (no graphic) -> holder (scaled, a non-target text) -> button
  GameObject* panel = Child(ui, "Panel", {540, 960});
  GameObject* holder = Child(panel, "Holder", {100, 0});
  holder->transform.localScale = {2, 2, 1};
  Add<Text>(holder, {1000, 1000}, false);
  Button* button = Add<Button>(Child(holder, "Button", {0, 0}), {50, 50}, true);
  // One object, a target image and then a non-target text over it.
  GameObject* badge = Child(ui, "Badge", {200, 200});
  Image* badgeImage = Add<Image>(badge, {80, 80}, true);
  Text* badgeText = Add<Text>(badge, {80, 80}, false);
  // A later sibling with no graphic at all sits over the button: it takes nothing.
  Child(ui, "Empty", {640, 960});

  struct Case {
    Vec2 at;
    Graphic* want;
  } cases[] = {
      {{640, 960}, button},  {{690, 1000}, button},  // 50 x 50 scaled by 2 reaches 50 from the centre
      {{700, 960}, nullptr}, {{200, 200}, badgeImage}, {{250, 200}, nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(At(c.at), c.want) << c.at.x << "," << c.at.y;

  badgeText->raycastTarget = true;  // now the later component is the front one
  EXPECT_EQ(At({200, 200}), badgeText);
  badgeText->SetEnabled(false);
  EXPECT_EQ(At({200, 200}), badgeImage);
  badgeImage->raycastTarget = false;
  EXPECT_EQ(At({200, 200}), nullptr);

  holder->SetActive(false);
  EXPECT_EQ(At({640, 960}), nullptr);
  holder->SetActive(true);
  EXPECT_EQ(At({640, 960}), button);
  // A target added later over the button, on a plain object, takes it.
  Image* cover = Add<Image>(Child(ui, "Cover", {640, 960}), {10, 10}, true);
  EXPECT_EQ(At({640, 960}), cover);
  cover->gameObject->SetActive(false);
  EXPECT_EQ(At({640, 960}), button);
}
}  // namespace
