/*
 * Creates the HUD's small helpers and wires them together. Each Build function makes its nodes,
 * adds the component that holds the logic, and hands that component the labels, figures and
 * bubbles it drives. Button callbacks capture the component pointer and pass it an icon or effect
 * number, so these numbers must agree with what the components expect. BuildHudHelpers, the only
 * entry point here, runs the steps in order.
 */
#include "hud/HudBuilder.h"

#include <string>

#include "art/ArtKit.h"
#include "art/SkeletonNames.h"
#include "core/TotalTextManager.h"
#include "hud/AlumniBuffIcon.h"
#include "hud/BufficonController.h"
#include "hud/FlowText.h"
#include "hud/FlowTextMaker.h"
#include "hud/GotoReview.h"
#include "hud/RenderingDownMode.h"
#include "hud/SGBackgroundOptimization.h"
#include "hud/testspeedup.h"
#include "platform/Log.h"
#include "platform/render/Canvas.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Sprites.h"
#include "ui/InfoPopupManager.h"
#include "ui/SceneKit.h"

using namespace kit;
using UI = TotalTextManager::UITexts;

namespace {
constexpr float kIconSize = 92;
const Color kBubbleInk = Color::Rgb(0xfffaf0);

// A mortarboard: the automatic graduation.
void RegisterHudArt() {
  // Building the helpers again finds the name already registered and leaves it as it is.
  if (Sprites::Has("buff_graduation")) return;
  Sprites::Register("buff_graduation", [](Painter& p, Rect r) {
    using namespace art;
    // The shapes below use a 100 by 100 grid fitted into the target rectangle. They are painted
    // back to front: cap, board, button, then the tassel.
    Fit f(p, r, 100, 100);
    Convex(p, {{14, 34}, {86, 34}, {86, 52}, {14, 52}}, C(0x3b3f58));
    Convex(p, {{50, 82}, {94, 64}, {50, 46}, {6, 64}}, C(0x4d5270));
    p.FillCircle({50, 64}, 5, kGold);
    p.Line({50, 64}, {80, 56}, 3, kGold);
    p.Line({80, 56}, {82, 30}, 3, kGold);
    p.FillCircle({82, 28}, 6, kGoldDark);
  });
}

// A speech bubble that takes no taps: a dark rounded box with one text.
GameObject* Bubble(GameObject* parent, Vec2 pos, Vec2 size, Text** text) {
  GameObject* b = Node(parent, "BuffBubble", pos, false);
  // The label is 40 narrower and 24 lower than the box, so a 600 by 230 bubble leaves 560 by 206
  // for text.
  Box(b, size, Color(0.29f, 0.2f, 0.13f, 0.94f), 28);
  *text = Label(Node(b, "Text", {0, 0}), "", {size.x - 40, size.y - 24}, 30, kBubbleInk);
  return b;
}

Button* BoostIcon(GameObject* parent, const std::string& name, Vec2 pos, const std::string& icon,
                  std::function<void()> onClick) {
  return IconButton(parent, name, pos, kIconSize, icon, std::move(onClick));
}

// The returned figure goes into a controller's SGs list, where SettingButtons plays "box_on" or
// "box_off" on it.
SkeletonAnimation* BoxFigure(GameObject* button, float size) {
  auto* fig = Node(button, "Box", {0, -4})->AddComponent<SkeletonAnimation>();
  fig->size = {size, size};
  fig->SetSkeletonData(SkeletonNames::kBox);
  return fig;
}

void BuildTicker(Scene& scene) {
  GameObject* layer = scene.CreateRoot("NewsTicker");
  layer->AddComponent<Canvas>()->sortingOrder = 11;  // over the HUD, under the panels
  auto* maker = layer->AddComponent<FlowTextMaker>();
  // A line is 1400 wide, left-aligned: it enters just past the right edge and
  // is gone off the left one before its 10 s are over.
  maker->textTemplate = [](GameObject* o) {
    Text* t = Label(o, "* * *", {1400, 44}, 30, art::kTextInk, TextAlign::Left);
    t->style.wrap = false;
    t->style.shrinkToFit = false;
    t->style.bold = true;
    t->style.outline = 3;
    t->style.outlineColor = Color::Rgb(0x3a2616);
    // Replaces FlowText's default of 7 for ticker lines; lifetime keeps its default of 10.
    o->AddComponent<FlowText>()->speed = 9;
  };
  // The stored points are label centres, half the 1400 width right of the left end: 1090 becomes
  // 1790. The three starts lie 150 apart.
  for (float left : {1090.0f, 1240.0f, 1390.0f}) maker->randomStartPositions.push_back({left + 700, 1780});
}

void BuildBoostColumn(GameObject* hud) {
  GameObject* col = Node(hud, "BoostIcons", {0, 0});
  auto* c = col->AddComponent<BufficonController>();
  BoostIcon(col, "AutoGraduateBuff", {80, 1420}, "buff_graduation", [c] { c->BuffButtonClick(0); });
  BoostIcon(col, "AutoStartBuff", {80, 1315}, "icon_play", [c] { c->BuffButtonClick(1); });
  Button* hatch = MakeButton(col, "AutoHatchBuff", {80, 1210}, {kIconSize, kIconSize}, "button_round", -1,
                             [c] { c->BuffButtonClick(2); });
  // Must be the first entry, since BufficonController::SettingButtons animates SGs[0] alone.
  c->SGs.push_back(BoxFigure(hatch->gameObject, 70));
  Button* toggle = MakeButton(col, "AlumniBuffToggle", {80, 1105}, {kIconSize, kIconSize}, "button_round", -1,
                              [c] { c->ShowAlumniButtons(); });
  c->tempOnOffbutton = Label(Node(toggle->gameObject, "Label", {0, 2}), ">", {70, 70}, 48, art::kTextInk);
  c->tempOnOffbutton->style.bold = true;
  // Icons 0..4 stand for alumni effects 0..4, the last one for effect 6.
  const char* icons[6] = {"icon_heart", "icon_feather", "icon_fast", "icon_star", "icon_alumni", "egg"};
  for (int k = 0; k < 6; ++k) {
    // The callback gets the effect, not the icon's place: the sixth icon (k = 5) passes 6, which
    // selects the matching name and description.
    const int e = BufficonController::EffectOfIcon(k);
    Button* b = BoostIcon(col, "AlumniBuff" + std::to_string(k), {185.0f + 100 * k, 1105}, icons[k],
                          [c, e] { c->AlumniBuffButtonClick(e); });
    // Starts hidden to match the toggle's ">"; the first tap on the toggle shows the icons whose
    // effects are raised.
    b->gameObject->SetActive(false);
    // The order of this list matters: ShowAlumniButtons works out each icon's effect from its
    // index.
    c->buffIcons_onoff.push_back(b->gameObject);
  }
  c->onOff = {"box_on", "box_off"};
  c->buffDesobj = Bubble(col, {450, 1290}, {600, 230}, &c->buffDestext);
}

void BuildStarBuffs(Scene& scene) {
  // Under the hall's top bar, which is drawn before the hall's panels: they cover the icons, not the other way.
  GameObject* bar = scene.Find("AlumniHall/TopBar");
  if (!bar) {
    Log::Warning("HudBuilder: no AlumniHall/TopBar; the star boost icons are left out");
    return;
  }
  const Vec3 at = bar->transform.localPosition;
  // Offsetting by the bar's own position cancels it, so the buttons below can use coordinates of
  // the bar's parent: a bar at (540, 1850) gives a row at (-540, -1850).
  GameObject* row = Node(bar, "StarBuffs", {-at.x, -at.y});
  auto* icons = row->AddComponent<AlumniBuffIcon>();
  // Same order as in AlumniBuffIcon::SettingButtons, which matches SGs to effects by index;
  // changing one list alone would light the wrong box.
  const int effects[2] = {5, 7};
  for (int k = 0; k < 2; ++k) {
    const int e = effects[k];
    Button* b = MakeButton(row, "StarBuff" + std::to_string(e), {972.0f + 72 * k, 1744}, {68, 68}, "button_round", -1,
                           [icons, e] { icons->AlumniBuffButtonClick(e); });
    icons->SGs.push_back(BoxFigure(b->gameObject, 54));
  }
  icons->buffDesobj = Bubble(row, {740, 1590}, {600, 230}, &icons->buffDestext);
  // The bubble reads over the hall's storeys, which are drawn after the bar.
  auto* over = icons->buffDesobj->AddComponent<Canvas>();
  // Gives the bubble a sorting order of its own in place of the one it would get from the bar.
  over->overrideSorting = true;
  over->sortingOrder = 31;
}

void BuildReviewPanel(GameObject* hud, GameObject* panels, InfoPopupManager* router) {
  GameObject* rp = Modal(panels, "ReviewPanel", {820, 640});
  rp->AddComponent<RenderingDownMode>();
  GameObject* p = rp->Find("Panel");
  UiLabel(Node(p, "Title", {0, 230}), UI::별점주기, {700, 80}, 52)->style.bold = true;
  Pic(Node(p, "Stars", {0, 120}), "icon_star", {90, 90});
  UiLabel(Node(p, "Description", {0, -10}), UI::별점설명, {720, 170}, 34);
  // Sits on a HUD node and not on the panel it opens, because its OnEnable has to register the
  // listener while the panel is still closed.
  auto* review = Node(hud, "ReviewRequest", {0, 0})->AddComponent<GotoReview>();
  review->reviewPanel = rp;
  MakeButton(
      p, "RateButton", {0, -200}, {360, 110}, "button_green", UI::별점주기,
      [review, rp] {
        review->Reviewed();
        rp->SetActive(false);
      },
      40);
  // Closing only hides the panel and saves nothing, so the request can return at the sixth
  // vacation start after this one.
  IconButton(p, "CloseButton", {380, 290}, 90, "icon_close", [rp] { rp->SetActive(false); });
  router->reviewPanel = rp;
}

void BuildTestSpeedSwitch(GameObject* hud) {
  // Made without an action, because the callback needs the testspeedup component, which can only
  // be added once the button exists.
  Button* b = MakeButton(hud, "TestSpeedButton", {950, 1290}, {220, 80}, "button_grey", -1, nullptr);
  auto* sw = b->gameObject->AddComponent<testspeedup>();
  sw->text = Label(Node(b->gameObject, "Label", {0, 2}), "속도업 꺼짐", {200, 70}, 30, art::kTextInk);
  b->AddListener([sw] { sw->TestSpeedUpButton(); });
}
}  // namespace

void BuildHudHelpers(Scene& scene, GameObject* hud, GameObject* panels, InfoPopupManager* router,
                     const GameConfig& config) {
  // Comes before BuildBoostColumn, which refers to the graduation sprite by name.
  RegisterHudArt();
  BuildTicker(scene);
  BuildBoostColumn(hud);
  BuildStarBuffs(scene);
  BuildReviewPanel(hud, panels, router);
  // Either panel may be null and is then skipped; the rating panel got its saver in
  // BuildReviewPanel.
  for (GameObject* still : {router->SettingPanel, router->AlumniFailedPanel})
    if (still) still->AddComponent<RenderingDownMode>();
  if (GameObject* sky = scene.Find("World/Sky")) sky->AddComponent<SGBackgroundOptimization>();
  if (config.testSpeed) BuildTestSpeedSwitch(hud);
}
