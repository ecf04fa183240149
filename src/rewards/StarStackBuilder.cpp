/*
 * Builds the star stack's node, button, texts and badge, and connects them to the StarStack
 * component. The component sits on the holder rather than on the button, so it keeps producing
 * while the button is hidden.
 */
#include "rewards/StarStackBuilder.h"

#include "art/Palette.h"
#include "rewards/StarStack.h"
#include "ui/SceneKit.h"

using namespace kit;

namespace {
// Rows of the UI text table for the star button.
constexpr int k별받기 = 232;
constexpr int k별가득 = 233;
}  // namespace

StarStack* BuildStarStack(GameObject* parent, Vec2 pos) {
  GameObject* holder = Node(parent, "StarStack", {0, 0});
  auto* stack = holder->AddComponent<StarStack>();
  Button* button = IconButton(holder, "StarButton", pos, 110, "icon_star", nullptr);
  GameObject* b = button->gameObject;
  b->SetActive(false);
  Text* count = Label(Node(b, "Count", {0, -4}), "0", {120, 44}, 34, art::kTextInk);
  count->style.bold = true;
  count->style.outline = 3;
  count->style.wrap = false;
  Text* caption = UiLabel(Node(b, "Caption", {0, -70}), k별받기, {180, 40}, 28, art::kTextInk);
  caption->style.bold = true;
  caption->style.outline = 3;
  GameObject* full = Node(b, "Full", {46, 48}, false);
  Box(full, {90, 40}, Color::Rgb(0xe8534a), 18);
  Text* fullText = UiLabel(Node(full, "Text", {0, 0}), k별가득, {86, 36}, 22, Color::White());
  fullText->style.bold = true;
  // These pointers are set during the build, before Start uses them to show the restored pile.
  stack->fullBadge = full;
  stack->starButton = b;
  stack->starStackText = count;
  // The scene's own wiring hides the emptied button.
  button->AddListener([stack, b] {
    // Collect first, then hide: GetStars reads the button's position for its effects, which hang
    // under the holder and so outlive the hiding.
    stack->GetStars();
    b->SetActive(false);
  });
  return stack;
}
