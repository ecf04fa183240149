/*
 * Builds a layer with a spawner and two tappable falling objects, and the panel with the feather
 * reward. The spawner holds both objects and reuses them, activating one at a time. The panel's
 * reward buttons pay through MainGameManager, which they look up when tapped. FallingPanelAds
 * receives the description and the double button's label, both built empty.
 */
#include "rewards/FallingFeatherBuilder.h"

#include "art/SkeletonNames.h"
#include "bonus/FallingPanelAds.h"
#include "core/TotalTextManager.h"
#include "platform/Scene.h"
#include "platform/render/Canvas.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "rewards/FallingFeatherController.h"
#include "rewards/FallingSongpyeon.h"
#include "rewards/GoldCollect.h"
#include "rewards/falling.h"
#include "round/MainGameManager.h"
#include "ui/SceneKit.h"

using namespace kit;
using UI = TotalTextManager::UITexts;

namespace {
const Color kInk = art::kTextInk;
// Scene values: a check every half minute, a drift that crosses the screen in about forty seconds.
constexpr float kCheckSeconds = 30, kBasePercent = 10, kSpeed = 1.5f, kSwing = 0.7f;
constexpr int kPlainFeathers = 15;  // the doubled offer pays 30

// Fall must have speed, magnitudeSetting and Tap; the listener calls Tap on the concrete type, so
// each kind runs its own.
template <class Fall>
Fall* Faller(GameObject* layer, const char* name) {
  // Created inactive; the spawner moves it to a start point before activating it.
  GameObject* o = Node(layer, name, {540, 1700}, false);
  auto* b = o->AddComponent<Button>();
  // The tap area is larger than the pictures, 120 and 130, which makes a moving target easier to
  // hit.
  b->size = {150, 150};
  auto* f = o->AddComponent<Fall>();
  f->speed = kSpeed;
  f->magnitudeSetting = kSwing;
  b->AddListener([f] { f->Tap(); });
  return f;
}
}  // namespace

GameObject* BuildFallingThings(Scene& scene, GameObject* panelsCanvas) {
  GameObject* layer = scene.CreateRoot("Falling");
  layer->AddComponent<Canvas>()->sortingOrder = 15;
  auto* spawner = layer->AddComponent<FallingFeatherController>();
  spawner->time = kCheckSeconds;
  spawner->percent = kBasePercent;
  spawner->startPoint = {{220, 1700, 0}, {440, 1720, 0}, {660, 1720, 0}, {860, 1700, 0}};
  falling* feather = Faller<falling>(layer, "Feather");
  Pic(feather->gameObject, "icon_feather", {120, 120});
  FallingSongpyeon* item = Faller<FallingSongpyeon>(layer, "EventItem");
  // FallingSongpyeon::Tap looks for this component on its own object and credits nothing without
  // it.
  item->gameObject->AddComponent<GoldCollect>();
  auto* look = item->gameObject->AddComponent<SkeletonAnimation>();
  look->size = {130, 130};
  look->SetSkeletonData(SkeletonNames::kItem, "candy");
  spawner->feather = feather->gameObject;
  spawner->fallingEvent = item->gameObject;

  GameObject* root = Modal(panelsCanvas, "FallingFeatherPanel", {860, 1000});
  GameObject* panel = root->Find("Panel");
  auto* texts = root->AddComponent<FallingPanelAds>();
  UiLabel(Node(panel, "Title", {0, 410}), UI::떨어지는깃털, {700, 80}, 52, kInk)->style.bold = true;
  IconButton(panel, "CloseButton", {380, 440}, 90, "icon_close", [root] { root->SetActive(false); });
  GameObject* disc = Node(panel, "Icon", {0, 220});
  Box(disc, {220, 220}, Color::Rgb(0xfff3d6), 110);
  Pic(Node(disc, "Picture", {0, 0}), "icon_feather", {170, 170});
  texts->des = Label(Node(panel, "Description", {0, 10}), "", {740, 180}, 36, kInk);
  // Unlike TakeButton, this handler does not close the panel itself.
  Button* twice = MakeButton(panel, "DoubleButton", {0, -200}, {480, 130}, "button_green", -1, [] {
    if (MainGameManager::THIS) MainGameManager::THIS->FallingF_Ads();
  });
  texts->buttonText = Label(Node(twice->gameObject, "Label", {0, 2}), "", {460, 110}, 44, kInk);
  texts->buttonText->style.bold = true;
  MakeButton(
      panel, "TakeButton", {0, -360}, {340, 100}, "button_yellow", UI::받기,
      [root] {
        // With no manager nothing is paid, but the panel still closes.
        if (MainGameManager::THIS) MainGameManager::THIS->FallingFeather(kPlainFeathers);
        root->SetActive(false);
      },
      38);
  return root;
}
