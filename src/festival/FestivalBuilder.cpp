/*
 * Assembles the festival's objects and connects their components by raw pointers. BuildFestival
 * first registers the drawn sprites and sets the collision layers, then builds the button, the
 * panel, the description and the offer; the offer comes after the panel because it reads the tap
 * count from the panel's component. Presses on the button go to FestivalManager, taps on the
 * full-screen area to FestivalPanel, and the offer's button to FestivalADs. FestivalChick stands
 * apart: it outfits one pooled chick for the parade.
 */
#include "festival/FestivalBuilder.h"

#include <cmath>

#include "art/ArtKit.h"
#include "chicks/Fchickspawner.h"
#include "chicks/IdleChicksBuilder.h"
#include "core/TotalTextManager.h"
#include "festival/FestivalADs.h"
#include "festival/FestivalManager.h"
#include "festival/FestivalMove.h"
#include "festival/FestivalPanel.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/physics/TriggerContacts.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Animator.h"
#include "rewards/GoldCollect.h"
#include "round/MainGameManager.h"
#include "ui/InfoPopupManager.h"
#include "ui/SceneKit.h"

using namespace kit;
using UI = TotalTextManager::UITexts;

namespace {
const Color kInk = art::kTextInk;
const Color kLantern = Color::Rgb(0xf0473d);
const Color kGold = Color::Rgb(0xf6c445);

// A red paper lantern with gold caps and a tassel: the festival button's icon.
void LanternIcon(Painter& p, Rect r) {
  // Coordinates below run from about -50 to 50 around the centre, with y upwards; scaling by the
  // shorter side keeps the drawing undistorted in a rect that is not square.
  const float s = std::min(r.w, r.h) / 100;
  const Vec2 c = r.center();
  auto at = [&](float x, float y) { return Vec2{c.x + x * s, c.y + y * s}; };
  p.Line(at(0, 48), at(0, 36), 4 * s, kInk);
  art::Box(p, {at(-16, 28).x, at(-16, 28).y, 32 * s, 10 * s}, 3 * s, kGold, 3 * s);
  art::Oval(p, at(0, 0), 38 * s, 30 * s, kLantern, 0, 4 * s);
  for (float x : {-20.0f, 0.0f, 20.0f}) p.Line(at(x * 0.9f, 26), at(x, -26), 2.5f * s, art::Dark(kLantern, 0.35f));
  art::Oval(p, at(-14, 12), 8 * s, 5 * s, art::Alpha(art::kWhite, 0.5f), -30, 0);
  art::Box(p, {at(-16, -38).x, at(-16, -38).y, 32 * s, 10 * s}, 3 * s, kGold, 3 * s);
  p.Line(at(0, -38), at(0, -48), 5 * s, kGold);
}

// A stone fountain with water arcs, where the parade comes from.
void Fountain(Painter& p, Rect r) {
  const float s = std::min(r.w, r.h) / 100;
  const Vec2 c = r.center();
  auto at = [&](float x, float y) { return Vec2{c.x + x * s, c.y + y * s}; };
  const Color water = Color::Rgb(0x8fd3f4);
  for (int i = -1; i <= 1; i += 2)
    art::Shape(p, art::ArcBand(at(i * 18, 10), 20 * s, 26 * s, i < 0 ? 0 : 90, i < 0 ? 90 : 180), water, 2 * s);
  p.Line(at(0, 10), at(0, 40), 7 * s, water);
  art::Box(p, {at(-10, -8).x, at(-10, -8).y, 20 * s, 20 * s}, 3 * s, Color::Rgb(0xd9cbb5), 3 * s);
  art::Oval(p, at(0, -12), 46 * s, 12 * s, Color::Rgb(0xe8dcc8), 0, 4 * s);
  art::Oval(p, at(0, -10), 36 * s, 6 * s, water, 0, 0);
  // Painted last: the base spans y -42 to -14 and covers the basin's lower rim, which reaches down
  // to -24.
  art::Box(p, {at(-34, -42).x, at(-34, -42).y, 68 * s, 28 * s}, 6 * s, Color::Rgb(0xd9cbb5), 4 * s);
}

// A string of pennants across the top of the festival.
void Bunting(Painter& p, Rect r) {
  const Color flags[5] = {Color::Rgb(0xff6b81), Color::Rgb(0xf6c445), Color::Rgb(0x6bc5f0), Color::Rgb(0x7fd17a),
                          Color::Rgb(0xb38cf0)};
  const int n = 14;
  const float w = r.w / n;
  // The rope hangs 10 below the rect's top at both ends and 32 in the middle, where the sine is 1.
  // With the panel's height of 110, a flag near the middle starts at about 78 and its tip, 77
  // lower, ends at about 1, so a deeper sag or longer flags would leave the rect.
  auto sag = [&](float x) { return r.y + r.h - 10 - 22 * std::sin((x - r.x) / r.w * art::kPi); };
  p.Line({r.x, sag(r.x)}, {r.x + r.w, sag(r.x + r.w)}, 3, kInk);
  for (int i = 0; i < n; ++i) {
    const float x0 = r.x + w * i + 4, x1 = x0 + w - 8, xm = (x0 + x1) / 2;
    art::Shape(p, {{x0, sag(x0)}, {x1, sag(x1)}, {xm, sag(xm) - r.h * 0.7f}}, flags[i % 5], 2.5f);
  }
}

// A soft pulsing glow with rays behind the festival button while the gauge is full.
void Glow(Painter& p, Rect r) {
  // Unscaled time keeps the glow moving while game time is slowed or stopped.
  const float t = static_cast<float>(Time::unscaledTime);
  // Ranges from 0.7 to 1, so the rays never reach past half the rect's width.
  const float pulse = 0.85f + 0.15f * std::sin(t * 5);
  const Vec2 c = r.center();
  const float R = r.w / 2 * pulse;
  for (int i = 0; i < 12; ++i) {
    // Rays sit 30 degrees apart and turn 40 degrees a second. Each runs from 0.16 radians (about 9
    // degrees) before `a` to 9 degrees after it, leaving gaps of about 12 degrees.
    const float a = art::Rad(30.0f * i + t * 40);
    const float b = a + art::Rad(9);
    p.FillPolygon({c,
                   {c.x + R * std::cos(a - 0.16f), c.y + R * std::sin(a - 0.16f)},
                   {c.x + R * std::cos(b), c.y + R * std::sin(b)}},
                  Color(1, 0.86f, 0.3f, 0.55f));
  }
  p.FillCircleGradient(c, R * 0.72f, Color(1, 0.95f, 0.55f, 0.95f), Color(1, 0.8f, 0.25f, 0));
}

void RegisterFestivalArt() {
  Sprites::Register("icon_festival", LanternIcon);
  Sprites::Register("festival_fountain", Fountain);
  Sprites::Register("festival_bunting", Bunting);
}

// A thin gauge: its frame and the fill the code drives.
Image* Gauge(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
  // Returns the fill, not the frame, since callers change its fillAmount. The fill is a centred
  // child, 7 narrower on each side and 6 at top and bottom: a 130 x 28 gauge gets a 116 x 16 fill.
  GameObject* g = Node(parent, name, pos);
  Pic(g, "gauge_bg", size);
  return Pic(Node(g, "Fill", {0, 0}), "gauge_fill", {size.x - 14, size.y - 12});
}

void BuildButton(GameObject* hud, MainGameManager* game) {
  GameObject* root = Node(hud, "Festival", {1000, 1420}, false);
  GameObject* glow = Node(root, "Glow", {0, 0}, false);
  Image* glowImg = Box(glow, {200, 200}, Color::White());
  glowImg->shape = Glow;
  Button* button = IconButton(root, "FestivalButton", {0, 0}, 110, "icon_festival", nullptr);
  auto* manager = button->gameObject->AddComponent<FestivalManager>();
  button->AddListener([manager] { manager->Buttonclick_festival(); });
  manager->effect = glow;
  manager->bar = Gauge(root, "Gauge", {0, -78}, {130, 28});
  Text* count = Label(Node(root, "Count", {0, -112}), "0/0", {160, 40}, 28, kInk);
  count->style.bold = true;
  count->style.outline = 3;
  manager->counttext = count;
  // The root, not the button, is handed over, so that glow, gauge and counter appear and vanish
  // together with the button.
  game->festivalButton = root;
}

GameObject* BuildPanel(GameObject* canvas) {
  // The taps' hearts and labels go to the panel's parent: a layer of its own keeps them under the offer.
  GameObject* layer = Node(canvas, "FestivalLayer", {0, 0});
  GameObject* panel = Node(layer, "FestivalPanel", {0, 0}, false);
  auto* festival = panel->AddComponent<FestivalPanel>();
  festival->GC = panel->AddComponent<GoldCollect>();
  GameObject* tap = Node(panel, "TapArea", {540, 960});
  Image* wash = Box(tap, {1080, 1920}, Color(1, 0.8f, 0.6f, 0.42f));
  wash->raycastTarget = true;
  auto* tapButton = tap->AddComponent<Button>();
  tapButton->size = {1080, 1920};
  tapButton->AddListener([festival] { festival->FestivalButton(Input::pointerPosition); });

  Pic(Node(panel, "Bunting", {540, 1700}), "festival_bunting", {1080, 110});
  Text* title = UiLabel(Node(panel, "Title", {540, 1590}), UI::축제, {800, 120}, 92, Color::Rgb(0xe0604a));
  title->style.bold = true;
  title->style.outline = 6;
  festival->festivalbar = Gauge(panel, "TimeBar", {540, 1480}, {720, 48});
  GameObject* hearts = Node(panel, "Hearts", {540, 1350});
  Pic(Node(hearts, "Icon", {-150, 0}), "icon_heart", {110, 110});
  festival->hearttext =
      Label(Node(hearts, "Text", {60, 0}), "+ 0", {360, 110}, 84, Color::Rgb(0xe04a6a), TextAlign::Left);
  festival->hearttext->style.bold = true;
  festival->hearttext->style.outline = 6;
  festival->heartani = hearts->AddComponent<Animator>();
  Text* hint = UiLabel(Node(panel, "Hint", {540, 1220}), FestivalTexts::축제터치, {860, 80}, 50, kInk);
  hint->style.bold = true;
  hint->style.outline = 4;

  // The parade: out of the fountain on the left, back to the pool at the right edge.
  GameObject* fountain = Node(panel, "Fountain", {110, 760});
  Pic(fountain, "festival_fountain", {220, 220});
  fountain->AddComponent<Fchickspawner>();
  // Chicks move only along x, so the wall is centred on the fountain's height. It covers x 1040 to
  // 1080 and y 550 to 970.
  AddWall(panel, "ParadeEnd", {1060, 760}, {40, 420}, kFestivalWallLayer);

  // The stage, where three chicks stroll and cheer.
  GameObject* stage = Node(panel, "Stage", {540, 300});
  Box(stage, {1000, 90}, Color::Rgb(0xc98a4b), 18);
  Box(Node(stage, "Edge", {0, 40}), {1000, 16}, Color::Rgb(0xe6b07a), 8);
  // The two walls leave x 80 to 1000 for the strollers, who start at 300, 540 and 780. Their tops
  // at y 550 stay well below the parade at 760, so they do not meet it.
  AddWall(panel, "StageWallLeft", {60, 420}, {40, 260}, kFestivalWallLayer);
  AddWall(panel, "StageWallRight", {1020, 420}, {40, 260}, kFestivalWallLayer);
  const int kinds[3][2] = {{1, 4}, {4, 3}, {6, 2}};
  for (int i = 0; i < 3; ++i)
    AddStroller(panel, "Cheer" + std::to_string(i), {300.0f + 240 * i, 420}, 170, kinds[i][0], kinds[i][1],
                kFestivalFigureLayer);
  return panel;
}

// FestivalManager asks for this by the name FestivalDescription when the button is pressed with
// the gauge not yet full or outside a semester.
GameObject* BuildDescription(GameObject* canvas) {
  GameObject* d = Node(canvas, "FestivalDescription", {540, 1180}, false);
  Pic(d, "panel", {860, 320});
  UiLabel(Node(d, "Text", {0, 0}), UI::축제설명, {780, 260}, 36, kInk);
  return d;
}

GameObject* BuildOffer(GameObject* canvas, FestivalPanel* festival) {
  GameObject* root = Modal(canvas, "FestivalADs", {840, 860});
  GameObject* p = root->Find("Panel");
  auto* offer = root->AddComponent<FestivalADs>();
  // adcomplete looks for GoldCollect on its own object, so it has to sit on the root next to
  // FestivalADs; without it no hearts are handed out.
  root->AddComponent<GoldCollect>();
  offer->festivalPanel = festival;
  Text* title = UiLabel(Node(p, "Title", {0, 340}), FestivalTexts::축제보너스, {700, 90}, 58, kInk);
  title->style.bold = true;
  UiLabel(Node(p, "Description", {0, 210}), FestivalTexts::축제보너스설명, {720, 130}, 36, kInk);
  GameObject* amount = Node(p, "Amount", {0, 40});
  Pic(Node(amount, "Icon", {-210, 0}), "icon_heart", {110, 110});
  offer->amountText = Label(Node(amount, "Text", {70, 0}), "", {380, 110}, 76, Color::Rgb(0xe04a6a), TextAlign::Left);
  offer->amountText->style.bold = true;
  offer->amountText->style.outline = 5;
  offer->bar = Gauge(p, "TimeBar", {0, -110}, {600, 40});
  Button* take = MakeButton(p, "OfferButton", {0, -260}, {480, 130}, "button_green", -1, nullptr);
  take->AddListener([offer] { offer->ADsbutton(); });
  offer->adtext = Label(Node(take->gameObject, "Label", {0, 2}), "", {460, 110}, 48, kInk);
  offer->adtext->style.bold = true;
  // Closing just hides the offer and pays nothing; the next OnEnable refills the bar.
  IconButton(p, "CloseButton", {390, 400}, 90, "icon_close", [root] { root->SetActive(false); });
  return root;
}
}  // namespace

// The box sits on the figure layer, so it meets the festival walls alone. SG must point to the
// skeleton, or FestivalMove moves the chick without setting a skin or animation.
void FestivalChick(GameObject* o) {
  o->tag = "FestivalChick";
  auto* box = o->AddComponent<BoxCollider2D>();
  box->size = {30, 40};
  box->layer = kFestivalFigureLayer;
  auto* move = o->AddComponent<FestivalMove>();
  move->SG = o->AddComponent<SkeletonAnimation>();
  move->SG->size = {60, 60};
}

void BuildFestival(GameObject* hud, GameObject* panelsCanvas, MainGameManager* game, InfoPopupManager* router) {
  RegisterFestivalArt();
  // The festival's figures and walls meet only each other.
  for (int l = 0; l < TriggerContacts::kLayers; ++l) {
    // Layers 5 and 6 switch their shared pair on from both sides and everything else off, the
    // figure layer with itself included: chicks pass through each other.
    TriggerContacts::SetLayersMeet(kFestivalFigureLayer, l, l == kFestivalWallLayer);
    TriggerContacts::SetLayersMeet(kFestivalWallLayer, l, l == kFestivalFigureLayer);
  }
  BuildButton(hud, game);
  GameObject* panel = BuildPanel(panelsCanvas);
  router->FestivalPanel = panel;
  router->FestivalDescription = BuildDescription(panelsCanvas);
  router->FestivalADs = BuildOffer(panelsCanvas, panel->GetComponent<FestivalPanel>());
}
