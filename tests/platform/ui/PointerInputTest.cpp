/*
 * Presses and releases a simulated pointer over small scenes and checks which control reacts. The
 * fixture builds a canvas root in a fresh scene, the helpers hang buttons and panels on it, and
 * Tap sends a press and a release through PointerInput::Process. Click counters and value lists
 * filled by listeners record the outcome. PointerInput is reached through static calls, so its
 * state spans tests and is reset before each one.
 */
#include <gtest/gtest.h>

#include "PointerTap.h"
#include "TestScene.h"
#include "platform/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/Toggle.h"

namespace {
class PointerInputTest : public ::testing::Test {
 protected:
  PointerInputTest() {
    canvasRoot = t.scene().CreateRoot("UI");
    canvasRoot->AddComponent<Canvas>();
    PointerInput::Reset();
  }
  // The listener keeps the `clicks` pointer, so the counter must live as long as the button can
  // still be tapped.
  Button* MakeButton(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, int* clicks) {
    GameObject* o = parent->AddChild(name);
    o->transform.localPosition = {at.x, at.y, 0};
    auto* b = o->AddComponent<Button>();
    b->size = size;
    b->AddListener([clicks] { ++*clicks; });
    return b;
  }
  GameObject* MakePanel(const std::string& name, Vec2 at, Vec2 size) {
    GameObject* o = canvasRoot->AddChild(name);
    o->transform.localPosition = {at.x, at.y, 0};
    auto* img = o->AddComponent<Image>();
    img->size = size;
    img->raycastTarget = true;
    return o;
  }
  void Tap(Vec2 p, Vec2 releaseAt = {-1, -1}) { PointerTap(t.scene(), p, releaseAt); }
  TestScene t;
  GameObject* canvasRoot;
};

TEST_F(PointerInputTest, TheFrontMostTargetDecidesThroughNestedPanels) {
  int back = 0, front = 0, inner = 0;
  MakeButton(canvasRoot, "Back", {540, 960}, {400, 400}, &back);
  // Sizes are centred on the position: the panel covers x 390 to 690 and y 810 to 1110, the back
  // button x 340 to 740 and y 760 to 1160.
  GameObject* panel = MakePanel("Panel", {540, 960}, {300, 300});  // later sibling: in front
  // A child's position is relative to its parent, so the inner button sits at 960 + 100 = 1060.
  Button* innerButton = MakeButton(panel, "Inner", {0, 100}, {100, 60}, &inner);
  MakeButton(canvasRoot, "Front", {700, 960}, {100, 100}, &front);

  Tap({540, 1060});  // the inner button, child of the panel
  Tap({540, 900});   // the panel blocks the back button
  Tap({720, 1140});  // outside the panel, on the back button
  Tap({700, 960});   // the last sibling is in front of the panel
  EXPECT_EQ(inner, 1);
  EXPECT_EQ(back, 1);
  EXPECT_EQ(front, 1);

  innerButton->interactable = false;  // blocks, does not click, does not fall through
  Tap({540, 1060});
  panel->SetActive(false);  // hidden controls take no taps
  Tap({540, 1060});
  EXPECT_EQ(inner, 1);
  // The second back click comes from the last tap, once the panel is hidden; the tap on the
  // disabled button added none.
  EXPECT_EQ(back, 2);
}

TEST_F(PointerInputTest, ReleaseOffTheButtonOrAfterADragDoesNotClick) {
  int clicks = 0;
  MakeButton(canvasRoot, "B", {540, 500}, {200, 100}, &clicks);
  Tap({540, 500}, {900, 1500});
  // The distance is built from kDragSlop, so the move counts as a drag whatever the slop is.
  Tap({540, 500}, {540 + PointerInput::kDragSlop + 10, 500});
  EXPECT_EQ(clicks, 0);
  Tap({540, 500}, {545, 505});
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerInputTest, ScreenSpaceButtonsAreInFrontOfWorldOnesAndTheCameraMovesWorldHits) {
  int world = 0, screen = 0;
  GameObject* cam = t.scene().CreateRoot("Camera");
  auto* camera = cam->AddComponent<Camera>();
  camera->maxY = 5000;
  GameObject* worldRoot = t.scene().CreateRoot("World");
  MakeButton(worldRoot, "Egg", {540, 2500}, {200, 200}, &world);
  MakeButton(canvasRoot, "Hud", {540, 1500}, {200, 200}, &screen);
  Tap({540, 1500});
  EXPECT_EQ(screen, 1);
  camera->ScrollBy(1000);  // the egg at world y 2500 is now at canvas y 1500, under the HUD button
  Tap({540, 1500});
  // The world button lies under the same point, yet only the screen one counts; `world` reaching
  // just 1 below confirms it.
  EXPECT_EQ(screen, 2);
  camera->ScrollBy(-400);  // now at canvas y 1900... out of the HUD's reach
  Tap({540, 1900});
  EXPECT_EQ(world, 1);
  Rect r = RenderSystem::CanvasRect(worldRoot->Find("Egg"), {200, 200});
  // The net scroll is 600, so the egg's centre is at 2500 - 600 = 1900 and its lower edge 100
  // below that.
  EXPECT_FLOAT_EQ(r.y, 1800);
}

TEST_F(PointerInputTest, EveryReleaseIsHeardAndToggleFlips) {
  std::vector<Vec2> releases;
  PointerInput::onRelease().push_back([&](Vec2 p) { releases.push_back(p); });
  GameObject* o = canvasRoot->AddChild("Toggle");
  o->transform.localPosition = {100, 100, 0};
  auto* toggle = o->AddComponent<Toggle>();
  std::vector<bool> values;
  toggle->onValueChanged.push_back([&](bool v) { values.push_back(v); });
  Tap({100, 100});
  Tap({100, 100});
  Tap({800, 800});
  // The listener list is static and the lambda refers to the local `releases`, so it must be
  // emptied before this test returns.
  PointerInput::onRelease().clear();
  EXPECT_EQ(values, (std::vector<bool>{true, false}));
  // The third tap hits no control, but its release is still reported.
  EXPECT_EQ(releases.size(), 3u);
}
}  // namespace
