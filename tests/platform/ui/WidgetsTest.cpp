// Widgets on a canvas: what an open drop-down covers neither shows through
// it nor takes its taps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PointerTap.h"
#include "TestScene.h"
#include "platform/Input.h"
#include "platform/render/Canvas.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/Text.h"

namespace {
// Remembers the texts in the order they were drawn.
class TextOrderPainter : public Painter {
 public:
  std::vector<std::string> texts;
  void FillTriangles(const Vertex*, int, const int*, int) override {}
  void DrawText(std::string_view text, const TextStyle&, Rect) override { texts.emplace_back(text); }
  Vec2 MeasureText(std::string_view, const TextStyle& style, float) override { return {0, style.size}; }
  int IndexOf(const std::string& s) const {
    for (size_t i = 0; i < texts.size(); ++i)
      if (texts[i] == s) return static_cast<int>(i);
    return -1;
  }
};

class DropdownTest : public ::testing::Test {
 protected:
  DropdownTest() {
    GameObject* canvas = t.scene().CreateRoot("UI");
    canvas->AddComponent<Canvas>()->sortingOrder = 5;
    panel = canvas->AddChild("Panel");
    GameObject* box = panel->AddChild("Filter");
    box->transform.localPosition = {540, 1500, 0};
    filter = box->AddComponent<Dropdown>();
    filter->size = {260, 80};
    filter->options = {"All", "Done", "Not yet"};
    filter->onValueChanged.push_back([this](int v) { chosen.push_back(v); });
    // A later sibling under the box: in front of it, as the achievement list is.
    GameObject* entry = panel->AddChild("Entry");
    entry->transform.localPosition = {540, 1300, 0};
    auto* label = entry->AddComponent<Text>();
    label->text = "entry";
    label->size = {900, 300};
    auto* b = entry->AddComponent<Button>();
    b->size = {900, 300};
    b->AddListener([this] { ++entryClicks; });
    PointerInput::Reset();
  }
  void Tap(Vec2 p) {
    PointerTap(t.scene(), p);
    t.Step();
  }
  TestScene t;
  GameObject* panel;
  Dropdown* filter;
  std::vector<int> chosen;
  int entryClicks = 0;
};

TEST_F(DropdownTest, OpenOptionsAreDrawnOverWhatTheyCoverAndTakeItsTaps) {
  Tap({540, 1500});
  ASSERT_TRUE(filter->expanded());
  TextOrderPainter p;
  RenderSystem::Render(t.scene(), p);
  ASSERT_GE(p.IndexOf("Not yet"), 0);
  EXPECT_GT(p.IndexOf("Not yet"), p.IndexOf("entry"));
  EXPECT_GT(p.IndexOf("Done"), p.IndexOf("entry"));

  // The third option lies over the entry: the option is chosen, the entry untouched.
  Tap({540, 1500 - 3 * 80});
  EXPECT_EQ(chosen, std::vector<int>{2});
  EXPECT_EQ(entryClicks, 0);
  EXPECT_FALSE(filter->expanded());
  // Closed again, the entry takes its taps.
  Tap({540, 1500 - 3 * 80});
  EXPECT_EQ(entryClicks, 1);
}

TEST_F(DropdownTest, AnOverrideLayerSortsAmongTheRootCanvasesForDrawingAndHitsAlike) {
  // A canvas root above this one covers the open options, for both.
  GameObject* top = t.scene().CreateRoot("Top");
  top->AddComponent<Canvas>()->sortingOrder = 50;
  GameObject* cover = top->AddChild("Cover");
  cover->transform.localPosition = {540, 1260, 0};
  auto* label = cover->AddComponent<Text>();
  label->text = "cover";
  label->size = {1080, 100};
  label->raycastTarget = true;
  Tap({540, 1500});
  ASSERT_TRUE(filter->expanded());
  TextOrderPainter p;
  RenderSystem::Render(t.scene(), p);
  EXPECT_LT(p.IndexOf("Not yet"), p.IndexOf("cover"));
  EXPECT_EQ(RenderSystem::HitTest(t.scene(), {540, 1260}), label);
  // Where the cover is not, the option takes the pointer before the entry behind it.
  Graphic* hit = RenderSystem::HitTest(t.scene(), {540, 1340});
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->gameObject->name, "Option1");
}
}  // namespace
