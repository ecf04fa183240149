/*
 * Builds the title canvas and fills in the TitleSetting that runs it, plus the separate
 * class-start banner. BuildTitle first limits which physics layers meet, then adds the component
 * to an inactive root, lets three helpers create the prologue, title screen and push question, and
 * activates the root last. The helpers write their objects straight into the component's public
 * fields, and their buttons call back into it. The chick pools are built inactive here;
 * TitleSetting activates the chicks and Titlechicksmove walks them to the edges.
 */
#include "title/TitleBuilder.h"

#include <string>

#include "art/SkeletonNames.h"
#include "art/TitleArt.h"
#include "core/TotalTextManager.h"
#include "platform/Scene.h"
#include "platform/physics/TriggerContacts.h"
#include "platform/render/Canvas.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "title/GameStartAnimation.h"
#include "title/TitleSetting.h"
#include "title/Titlechicksmove.h"
#include "ui/SceneKit.h"

using namespace kit;
using UI = TotalTextManager::UITexts;

namespace {
// Title chicks meet only the title's edges, never the school's zones or chicks.
constexpr int kTitleChickLayer = 5;
constexpr int kTitleEdgeLayer = 6;
// Must not exceed the number of entries in kSkins, which Pool indexes with the same counter.
constexpr int kPoolSize = 5;
constexpr float kWalkY = 300;

SkeletonAnimation* Figure(GameObject* o, std::string_view set, std::string_view skin, Vec2 size) {
  auto* sg = o->AddComponent<SkeletonAnimation>();
  sg->SetSkeletonData(set, skin);
  sg->size = size;
  return sg;
}

// The "Finish" tag is what Titlechicksmove looks for. At 600 high around y 300, the box spans 0 to
// 600 and so catches both the left pool at 300 and the right pool at 210.
void Edge(GameObject* parent, const std::string& name, float x) {
  GameObject* e = Node(parent, name, {x, kWalkY});
  e->tag = "Finish";
  auto* box = e->AddComponent<BoxCollider2D>();
  box->size = {100, 600};
  box->layer = kTitleEdgeLayer;
}

// A pool of walking chicks; those from the right are mirrored so they walk left.
std::vector<GameObject*> Pool(GameObject* parent, const std::string& side, bool fromRight) {
  static constexpr std::string_view kSkins[] = {"normal", "normal_c", "normal_b", "normal_s", "normal"};
  std::vector<GameObject*> pool;
  for (int i = 0; i < kPoolSize; ++i) {
    // Inactive means free: SpawnFromPool takes the first inactive chick and places it on the start
    // marker, so the position here does not matter.
    GameObject* c = Node(parent, side + "Chick" + std::to_string(i), {0, 0}, false);
    // The sign also sets the direction, since Titlechicksmove reads it to choose left or right.
    if (fromRight) c->transform.localScale.x = -1;
    Figure(c, SkeletonNames::kBasic, kSkins[i], {150, 150})->SetAnimation("walk", true);
    c->AddComponent<Titlechicksmove>();
    auto* box = c->AddComponent<BoxCollider2D>();
    box->size = {60, 60};
    box->layer = kTitleChickLayer;
    pool.push_back(c);
  }
  return pool;
}

void BuildPrologue(TitleSetting* ts, GameObject* root) {
  GameObject* pro = Node(root, "Prologue", {0, 0}, false);
  ts->prologue = pro;
  GameObject* tap = Node(pro, "PrologueTap", {540, 960});
  Box(tap, {1080, 1920}, Color::Rgb(0x0f1a3d));
  auto* tapButton = tap->AddComponent<Button>();
  tapButton->size = {1080, 1920};
  tapButton->AddListener([ts] { ts->PrologueButton(); });
  // Addresses of the component's fields, so that the loop can fill page i and its figure together.
  GameObject** pages[5] = {&ts->p01, &ts->p02, &ts->p03, &ts->p04, &ts->p05};
  SkeletonAnimation** anims[5] = {&ts->sg01, &ts->sg02, &ts->sg03, &ts->sg04, &ts->sg05};
  for (int i = 0; i < 5; ++i) {
    const std::string n = std::to_string(i + 1);
    // Only page 1 starts active. PrologueButton finds the next page by looking for the first
    // inactive one, so the others must start hidden.
    GameObject* page = Node(pro, "Page" + n, {540, 1000}, i == 0);
    SkeletonAnimation* sg = Figure(page, SkeletonNames::kPrologue, "page" + n, {1080, 1080});
    sg->SetAnimation("play", false);  // starts with the page
    *pages[i] = page;
    *anims[i] = sg;
  }
  MakeButton(
      pro, "PrologueSkipButton", {900, 1800}, {260, 100}, "button_grey", UI::프롤로그건너뛰기,
      [ts] { ts->Skipbutton(); }, 38);
}

void BuildTitleScreen(TitleSetting* ts, GameObject* root) {
  GameObject* screen = Node(root, "TitleScreen", {0, 0}, false);
  Pic(Node(screen, "Sky", {540, 960}), "title_sky", {1080, 1920})->raycastTarget = true;  // the school waits behind
  ts->logo = Pic(Node(screen, "Logo", {540, 1300}), "title_logo", {960, 480});
  ts->nextbutton = MakeButton(
      screen, "TitleStartButton", {540, 640}, {520, 150}, "button_green", UI::타이틀시작, [ts] { ts->TitleClick(); },
      52);
  // Hidden until LogoFade has finished and the start button can be pressed.
  GameObject* hint = Node(screen, "StartHint", {540, 520}, false);
  UiLabel(hint, UI::타이틀시작안내, {900, 70}, 36, art::kTextInk);
  ts->nextDes = hint;
  // TitleShowing looks at this slot alone, so the screen belongs in slot 0 and the chicks in slot
  // 1.
  ts->titles[0] = screen;

  GameObject* walkers = Node(root, "TitleChicks", {0, 0}, false);
  GameObject* left = Node(walkers, "LeftStart", {-60, kWalkY});
  GameObject* right = Node(walkers, "RightStart", {1140, kWalkY - 90});
  // The edges lie beyond the start markers, so a chick does not touch the one behind it when
  // placed. A left chick starts at -60 and its 60 wide box meets the right edge's near side, 1250,
  // at x 1220: 1280 pixels, about 9.5 seconds at 135 a second.
  Edge(walkers, "LeftEdge", -220);
  Edge(walkers, "RightEdge", 1300);
  ts->leftchickss = Pool(walkers, "Left", false);
  ts->leftstart = left;
  ts->rightchickss = Pool(walkers, "Right", true);
  ts->rightstart = right;
  ts->titles[1] = walkers;
}

void BuildPushPopup(TitleSetting* ts, GameObject* root) {
  GameObject* popup = Modal(root, "PushPopup", {860, 700});
  GameObject* panel = popup->Find("Panel");
  UiLabel(Node(panel, "Title", {0, 250}), UI::푸시알림, {760, 80}, 52, art::kTextInk)->style.bold = true;
  UiLabel(Node(panel, "Description", {0, 70}), UI::푸시부가설명, {740, 240}, 36, art::kTextInk);
  // PushAgreeorNot takes 0 for yes; the decline button passes 1.
  MakeButton(
      panel, "PushAgreeButton", {-190, -200}, {330, 120}, "button_green", UI::푸시동의, [ts] { ts->PushAgreeorNot(0); },
      40);
  MakeButton(
      panel, "PushDeclineButton", {190, -200}, {330, 120}, "button_grey", UI::푸시거절, [ts] { ts->PushAgreeorNot(1); },
      40);
  ts->agreePushobj = popup;
}
}  // namespace

TitleSetting* BuildTitle(Scene& scene, GameObject* tutorial) {
  RegisterTitleArt();
  for (int l = 0; l < 32; ++l) {
    // Row 5 ends up meeting layer 6 alone. The edge layer's row skips layer 5, because that pair
    // is already decided by this line.
    TriggerContacts::SetLayersMeet(kTitleChickLayer, l, l == kTitleEdgeLayer);
    if (l != kTitleChickLayer) TriggerContacts::SetLayersMeet(kTitleEdgeLayer, l, false);
  }
  GameObject* root = scene.CreateRoot("Title");
  root->AddComponent<Canvas>()->sortingOrder = 92;  // over the school and its notices
  // Built inactive so the component's creation sees every part filled in.
  root->SetActive(false);
  auto* ts = root->AddComponent<TitleSetting>();
  ts->tutorialCanvas = tutorial;
  BuildPrologue(ts, root);
  BuildTitleScreen(ts, root);
  BuildPushPopup(ts, root);
  root->SetActive(true);
  return ts;
}

GameObject* BuildClassStartBanner(GameObject* canvas) {
  GameObject* fx = Node(canvas, "GameStartEffect", {540, 1100}, false);
  SkeletonAnimation* sg = Figure(fx, SkeletonNames::kClassStart, SkeletonNames::kDefaultSkin, {900, 330});
  // The object is inactive, so SG is in place before the first activation runs OnEnable.
  fx->AddComponent<GameStartAnimation>()->SG = sg;
  return fx;
}
