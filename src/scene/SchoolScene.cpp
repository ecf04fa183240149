/*
 * Builds the school's object tree in code: it creates nodes, attaches components and connects them
 * through raw pointers and button callbacks. BuildSchoolScene runs the builders in a set order,
 * and they pass results on through one Built record: the building needs the game manager, the HUD
 * needs the floors manager, and the panels need the HUD, its book button and ClassManager. Most
 * popups start hidden and are handed to the router or to ClassManager, which hold the pointers for
 * later use. Node names matter as well, because some objects are found again by path.
 */
#include "scene/SchoolScene.h"

#include "achievements/AchievementIngameUISetting.h"
#include "achievements/AchievementManagerV.h"
#include "achievements/AchievementPanelBuilder.h"
#include "alumni/AlumniHallBuilder.h"
#include "alumni/AlumniManager.h"
#include "art/ArtKit.h"
#include "art/school/SchoolArt.h"
#include "bonus/ShopPanelBuilder.h"
#include "book/PictorialBookBuilder.h"
#include "building/BlockTeacherClassPanel.h"
#include "building/ClassLvUp.h"
#include "building/ClassManager.h"
#include "building/Floor.h"
#include "building/FloorsManager.h"
#include "building/InstantCompletePanel.h"
#include "building/NewClassOpen.h"
#include "building/PriceButton.h"
#include "building/SignatureFurnitureSetting.h"
#include "building/TeacherPanelBuilder.h"
#include "chicks/ChickController.h"
#include "chicks/ChickenPopup.h"
#include "chicks/EggAnimation.h"
#include "chicks/FloorAutoPopupController.h"
#include "chicks/GraduationPanelBuilder.h"
#include "chicks/IdleChicksBuilder.h"
#include "chicks/ObjectPooler.h"
#include "chicks/SpawnChickens.h"
#include "chicks/Teleport_end.h"
#include "core/NumberText.h"
#include "core/TotalTextManager.h"
#include "events/EventPanelBuilder.h"
#include "events/RandomPopupBuilder.h"
#include "events/XmasEventManager.h"
#include "festival/FestivalBuilder.h"
#include "hud/HudBuilder.h"
#include "notifications/DailyRewardPanelBuilder.h"
#include "platform/physics/TriggerContacts.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Animator.h"
#include "platform/ui/ParticleEffect.h"
#include "quiz/MinigamePanelBuilder.h"
#include "rewards/FallingFeatherBuilder.h"
#include "rewards/GoldCollect.h"
#include "rewards/HeartEffetcDisappearSelf.h"
#include "rewards/MakeTouchEffect.h"
#include "rewards/PlusTextMaker.h"
#include "rewards/ResourcePlustext.h"
#include "rewards/StarStackBuilder.h"
#include "rewards/Toucheffect.h"
#include "round/InitScript.h"
#include "round/MainGameManager.h"
#include "scene/SchoolLayout.h"
#include "scene/SpawnerRestart.h"
#include "scene/StartupScene.h"
#include "scene/StoreyLook.h"
#include "skins/SkinManager.h"
#include "skins/SkinPanelBuilder.h"
#include "title/TitleBuilder.h"
#include "title/TutorialBuilder.h"
#include "ui/BottomIconListController.h"
#include "ui/InfoPopupManager.h"
#include "ui/SaveTransferBuilder.h"
#include "ui/SceneKit.h"
#include "ui/SettingManager.h"
#include "ui/SettingPanel.h"
#include "ui/ShortNotice.h"
#include "ui/SoundMaker.h"
#include "ui/SoundManager.h"

using namespace kit;
using UI = TotalTextManager::UITexts;

namespace {
// These two heights place the storeys and are also copied into SchoolLayout, which must use the
// same numbers to find the top of the building.
constexpr float kStoreyH = 520;
constexpr float kGroundH = 600;
// Chicks react only to the zones; neither chicks nor zones react to their own kind.
constexpr int kChickLayer = 1;
constexpr int kZoneLayer = 2;
// Sets the number of storeys and also the number of furniture sets in the level-up panel, where
// each class type needs its own five pieces.
constexpr int kMaxFloors = 15;

// Makes a purchase button of `b`: the look follows the balance, a short press says why.
PriceButton* Priced(Button* b, Text* cost, bool feathers, std::function<float()> price, std::function<void()> buy) {
  // The component joins the button's own object, where the face image is looked up too. Price and
  // purchase come as callbacks because most prices depend on the class being managed at that
  // moment. The flag is true for feather prices and false for heart prices.
  auto* p = b->gameObject->AddComponent<PriceButton>();
  p->button = b;
  p->face = b->gameObject->GetComponent<Image>();
  p->cost = cost;
  p->feathers = feathers;
  p->price = std::move(price);
  p->buy = std::move(buy);
  // Buttons passed in here are made with a null action, so a press has one route, through Press,
  // and cannot also buy directly.
  b->AddListener([p] { p->Press(); });
  return p;
}

// Plain pointers to things that live in the scene; the record owns none of them. BuildSchoolScene
// fills game and classes, BuildBuilding fills spawner and floors, BuildHud fills hud and
// bookButton, and BuildPanels fills panels and router. A builder may read just those fields that
// an earlier step has set.
struct Built {
  SpawnChickens* spawner;
  MainGameManager* game;
  FloorsManager* floors;
  ClassManager* classes;
  InfoPopupManager* router;
  GameObject* hud;
  GameObject* panels;
  Button* bookButton;
};

// Makes an invisible touch zone. Its layer lets it meet chicks but not other zones, and the tag
// tells the kinds apart: a start point, an end teleport or a block at the top.
GameObject* Collider(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& tag,
                     bool active) {
  GameObject* o = Node(parent, name, pos, active);
  o->tag = tag;
  auto* box = o->AddComponent<BoxCollider2D>();
  box->size = size;
  box->layer = kZoneLayer;
  return o;
}

// One class storey; floor n (1..15) at its height, inactive until shown.
Floor* BuildStorey(GameObject* building, int n, std::vector<GameObject*>& floorObjects) {
  // Floor 1 stands on the ground storey at 600, and floor 4 at 600 + 3 * 520 = 2160.
  const float y = kGroundH + static_cast<float>(n - 1) * kStoreyH;
  // Floor 1 is the exception that starts active, so the layout has one storey to stack on from its
  // first pass.
  GameObject* s = Node(building, "Floor" + std::to_string(n), {0, y}, n == 1);
  auto* floor = s->AddComponent<Floor>();
  floor->nowFloorNum = n;
  s->AddComponent<FloorAutoPopupController>()->thisf = floor;
  GameObject* roomObj = Node(s, "Room", {540, kStoreyH / 2});
  Image* room = Pic(roomObj, "building_site", {1080, kStoreyH});
  auto* look = s->AddComponent<StoreyLook>();
  look->floor = floor;
  look->room = room;
  // Floor 1 therefore loads furniture_0_0 to furniture_0_4, and the level-up panel uses the same
  // names for its previews.
  const int t = n - 1;  // class type equals the building order
  const Vec2 spots[5] = {{170, 175}, {395, 165}, {690, 165}, {905, 175}, {540, 330}};
  for (int k = 0; k < 5; ++k) {
    GameObject* f = Node(s, "Furniture" + std::to_string(k), spots[k], false);
    // Piece 4 stands apart at the middle of the room and is drawn larger; it is the piece the
    // special furniture panel sells. The push order makes the position in furnitures equal to k.
    Pic(f, "furniture_" + std::to_string(t) + "_" + std::to_string(k), k == 4 ? Vec2{250, 180} : Vec2{200, 200});
    floor->furnitures.push_back(f);
  }
  GameObject* teacher = Node(s, "Teacher", {800, 150}, false);
  auto* fig = teacher->AddComponent<SkeletonAnimation>();
  fig->size = {150, 150};
  fig->SetAnimation("idle", true);
  floor->teacherCharacter = fig;
  if (n % 2 == 1) AddTeacherBubble(teacher, n);  // every other storey talks
  // Starts right of the boost icon column, which stays on the left edge as the storeys scroll by.
  floor->level = Label(Node(s, "Level", {500, 485}), "", {700, 56}, 38, art::kTextInk, TextAlign::Left);
  floor->level->style.bold = true;
  floor->level->style.outline = 3;
  GameObject* scaff = Node(s, "Scaffolding", {540, kStoreyH / 2}, false);
  Pic(scaff, "scaffolding", {1080, kStoreyH});
  floor->complete_temp = scaff;
  floor->complete = Label(Node(s, "Complete", {540, 300}, false), "", {700, 80}, 54, art::kTextInk);
  floor->complete->style.bold = true;
  floor->complete->style.outline = 4;
  floor->complete_remain = Label(Node(s, "CompleteRemain", {540, 220}, false), "", {800, 60}, 40, Color::Rgb(0x6b4a2a));
  floor->complete_remain->style.outline = 3;
  floor->manageButton = MakeButton(
                            s, "ManageButton", {960, 470}, {190, 76}, "button_yellow", UI::관리,
                            [floor] { floor->ManageClassButton(); }, 34)
                            ->gameObject;
  // The button comes out of MakeButton active, so it is switched off by hand, unlike the nodes
  // that are created inactive through their last argument.
  floor->manageButton->SetActive(false);
  floor->instantbutton = MakeButton(
                             s, "InstantButton", {900, 380}, {300, 76}, "button_green", UI::공사즉시완료,
                             [floor] { floor->InstantBuildComplete(); }, 30)
                             ->gameObject;
  floor->instantbutton->SetActive(false);
  floor->plusButton =
      IconButton(s, "PlusButton", {540, 250}, 170, "icon_plus", [floor] { floor->AddFloorButton(); })->gameObject;
  floor->alarm = Node(s, "Alarm", {1040, 500}, false);
  Pic(floor->alarm, "badge_alarm", {56, 56});
  floor->newAddalarm = Node(s, "NewAddAlarm", {615, 320}, false);
  Pic(floor->newAddalarm, "badge_new", {70, 70});
  // Start zone at the left edge, end zone at the right, so a chick crosses the room from left to
  // right. Both are inactive at first, and just the end zone carries the teleport component.
  floor->startTeleport = Collider(s, "StartPoint", {40, 130}, {60, 220}, "StartPoint", false);
  floor->endTeleport = Collider(s, "EndTeleport", {1040, 130}, {60, 220}, "EndTeleport", false);
  floor->endTeleport->AddComponent<Teleport_end>();
  // Called for n = 1 upwards, so floor n lands at index n - 1, the order SchoolLayout relies on.
  floorObjects.push_back(s);
  return floor;
}

// Needs b.game, because the egg button, the floors manager and the building are stored in it near
// the end.
void BuildBuilding(Scene& scene, Built& b) {
  GameObject* world = scene.CreateRoot("World");
  Pic(Node(world, "Sky", {540, 5000}), "sky", {1080, 12000});
  Pic(Node(world, "Hill", {540, -420}), "hill", {1080, 840});
  GameObject* building = Node(world, "School", {0, 0});
  auto* fm = building->AddComponent<FloorsManager>();
  fm->maxFloorNum = kMaxFloors;
  b.floors = fm;
  auto* layout = building->AddComponent<SchoolLayout>();
  layout->firstStoreyY = kGroundH;
  layout->storeyHeight = kStoreyH;

  // The shop lies one storey height below the ground, at -520. SchoolLayout lets the camera go
  // further down while this object is active.
  GameObject* shop = Node(building, "ShopFloor", {0, -kStoreyH});
  Pic(Node(shop, "Room", {540, kStoreyH / 2}), "shop_storey", {1080, kStoreyH});
  fm->ShopFloor = shop;
  layout->shopFloor = shop;

  GameObject* ground = Node(building, "Ground", {0, 0});
  Pic(Node(ground, "Room", {540, kGroundH / 2}), "ground_storey", {1080, kGroundH});
  Pic(Node(ground, "Nest", {540, 120}), "nest", {320, 130});
  GameObject* groundEnd = Collider(ground, "GroundEnd", {1040, 140}, {60, 220}, "EndTeleport", true);
  groundEnd->AddComponent<Teleport_end>();

  // The manager's list has two extra entries in front: shop at 0, ground at 1, so floor n is at n
  // + 1 and the full list holds 17. The layout's list has no such entries, which makes the same
  // floor n - 1 there.
  fm->floors = {shop, ground};
  std::vector<GameObject*> storeys;
  for (int n = 1; n <= kMaxFloors; ++n) BuildStorey(building, n, storeys);
  fm->floors.insert(fm->floors.end(), storeys.begin(), storeys.end());
  layout->storeys = storeys;

  // The starting places of heaven, graduation area and roof are provisional. SchoolLayout moves
  // them each frame, keeping the same gaps of 500 and 600 between them.
  GameObject* heaven = Node(building, "Heaven", {0, kGroundH});
  Pic(Node(heaven, "Room", {540, 250}), "heaven_storey", {1080, 500});
  GameObject* grad = Node(building, "GraduationArea", {0, kGroundH + 500});
  Pic(Node(grad, "Room", {540, 300}), "graduation_area", {1080, 600});
  GameObject* gradStart = Collider(grad, "GraduationStart", {120, 150}, {60, 220}, "StartPoint", true);
  Collider(grad, "TopBlockLeft", {20, 300}, {40, 600}, "Topblock", true);
  Collider(grad, "TopBlockRight", {1060, 300}, {40, 600}, "Topblock", true);
  GameObject* roof = Node(building, "Roof", {0, kGroundH + 1100});
  Pic(Node(roof, "Room", {540, 150}), "roof", {1080, 300});
  layout->heaven = heaven;
  layout->graduationArea = grad;
  layout->roof = roof;
  // The walk starts at the ground storey's exit and ends in the graduation area.
  fm->startPoints = {gradStart};
  // The names follow the teleports, not the walk: a chick leaves a place through an end zone and
  // arrives at a start zone. The ground's exit is therefore an end point and the graduation area's
  // entrance a start point.
  fm->endPoints = {groundEnd};

  // The egg (the spawner's button) sits in the nest.
  GameObject* egg = Node(ground, "Egg", {540, 250});
  auto* eggButton = egg->AddComponent<Button>();
  // SchoolLayout reads this size to judge whether the egg is hidden by the bottom controls, so
  // changing it also changes when the camera eases away.
  eggButton->size = {230, 270};
  egg->AddComponent<SoundMaker>()->type = -1;  // the egg shakes and vibrates; the hatched chick walks off with a sound
  // Starts locked. The game manager receives this button as spawnerButton further down.
  eggButton->interactable = false;
  auto* spawner = egg->AddComponent<SpawnChickens>();
  eggButton->AddListener([spawner] { spawner->SpawnButton(); });
  GameObject* eggPic = Node(egg, "EggImage", {0, 0});
  spawner->eggImg = Pic(eggPic, "egg", {210, 250});
  spawner->animator = eggPic->AddComponent<Animator>();
  // The breaking figure is a separate hidden child beside the still picture. Its EggAnimation gets
  // both of them and the spawner, so it can reach each side of the exchange.
  GameObject* breakObj = Node(egg, "EggBreak", {0, -10}, false);
  auto* breakFig = breakObj->AddComponent<SkeletonAnimation>();
  breakFig->size = {230, 270};
  breakFig->SetSkeletonData("egg");
  auto* eggAnim = breakObj->AddComponent<EggAnimation>();
  eggAnim->SG = breakFig;
  eggAnim->SC = spawner;
  eggAnim->eggimg = spawner->eggImg;
  spawner->eggAnim = breakObj;
  GameObject* bar = Node(egg, "TapBar", {0, -165});
  Pic(bar, "gauge_bg", {240, 30});
  spawner->spawnTapBar = Pic(Node(bar, "Fill", {0, 0}), "gauge_fill", {226, 20});
  spawner->spawnableCount = Label(Node(egg, "Counter", {0, 165}), "", {240, 50}, 36, art::kTextInk);
  spawner->spawnableCount->style.outline = 3;
  spawner->bottomFloor = ground;
  // Belongs to the ground and not to the egg, so it stays active while SpawnerRestart switches the
  // egg off and on.
  spawner->spawnPoint = Node(ground, "SpawnPoint", {600, 130});
  spawner->bottomfloorSpeed = 6;
  b.game->spawnerButton = eggButton;
  layout->egg = egg;
  b.spawner = spawner;
  b.game->floorsManager = fm;
  b.game->building = building;

  GameObject* cam = scene.CreateRoot("MainCamera");
  // The same lower limit that SchoolLayout sets while the shop is hidden, so the view does not
  // jump on the first frame.
  cam->transform.localPosition = {0, -330, 0};
  cam->AddComponent<Camera>()->minY = -330;
}

// A pooled chick: tagged "Chicken", a trigger box, the figure, grade glows and its popup place.
void ChickPrefab(GameObject* o) {
  o->tag = "Chicken";
  // The touch box is narrower than the 130-unit figure, so a chick has to walk well into a zone
  // before the two meet.
  auto* box = o->AddComponent<BoxCollider2D>();
  box->size = {70, 120};
  box->layer = kChickLayer;
  auto* cc = o->AddComponent<ChickController>();
  GameObject* fig = Node(o, "Figure", {0, 0});
  cc->SG = fig->AddComponent<SkeletonAnimation>();
  cc->SG->size = {130, 130};
  const Color glows[3] = {Color(0.55f, 0.8f, 1, 0.35f), Color(1, 0.6f, 0.9f, 0.4f), Color(1, 0.85f, 0.2f, 0.5f)};
  for (int i = 0; i < 3; ++i) {
    GameObject* g = Node(o, "GradeEffect" + std::to_string(i), {0, -50}, false);
    Image* glow = Box(g, {120, 36}, glows[i]);
    // The ellipse fills the flat 120 by 36 box, with radii 60 and 18, and lies 50 below the
    // chick's centre as a glow at its feet.
    glow->shape = [](Painter& p, Rect r) { p.FillEllipse(r.center(), r.w / 2, r.h / 2, Color::White()); };
    g->SetAsLastSibling();
    cc->gradeEffects[i] = g;
  }
  GameObject* popup = Node(o, "Popup", {0, 120}, false);
  auto* bubble = popup->AddComponent<ChickenPopup>();
  bubble->popupImg = Pic(popup, "popup_question", {96, 96});
  auto* tap = popup->AddComponent<Button>();
  // Seven units larger than the 96-unit picture on each side, which makes a moving bubble easier
  // to hit.
  tap->size = {110, 110};
  popup->AddComponent<SoundMaker>()->type = -1;  // the bubble has its own sound
  tap->AddListener([bubble] { bubble->PopupClick(); });
  popup->AddComponent<GoldCollect>();
  cc->randomPopup = popup;
}

// Pictures of the popups (a speech bubble with its mark).
void RegisterPopupArt() {
  auto bubble = [](const char* mark, Color fill, Color markColor) {
    // Captures by value because the painter is kept by the sprite registry after this function
    // returns. The mark is a bare pointer, which is fine for the string literals passed below.
    return [=](Painter& p, Rect r) {
      // Each measure is a share of the shorter side, so the bubble keeps its form at any size; at
      // 96 by 96 the disc has a radius of about 40.
      const float s = std::min(r.w, r.h);
      const Vec2 c = r.center();
      // The tail comes first so the disc covers its broad end. That end lies at -0.28 of the size,
      // inside the disc, whose lower edge is at 0.05 - 0.42 = -0.37.
      art::Shape(
          p, {{c.x - s * 0.12f, c.y - s * 0.28f}, {c.x + s * 0.05f, c.y - s * 0.28f}, {c.x - s * 0.2f, c.y - s * 0.5f}},
          fill, 3);
      art::Disc(p, {c.x, c.y + s * 0.05f}, s * 0.42f, fill, 4);
      TextStyle t;
      t.size = s * 0.5f;
      t.bold = true;
      t.color = markColor;
      p.DrawText(mark, t, {c.x - s * 0.4f, c.y - s * 0.3f, s * 0.8f, s * 0.7f});
    };
  };
  Sprites::Register("popup_question", bubble("?", Color::Rgb(0xfffdf5), Color::Rgb(0x4a8fe0)));
  Sprites::Register("popup_festival", bubble("!", Color::Rgb(0xffe9a8), Color::Rgb(0xe0604a)));
  Sprites::Register("popup_event", bubble("*", Color::Rgb(0xf1e0ff), Color::Rgb(0x9a4ad0)));
}

// A currency icon that pops and goes back to its pool.
Prefab CurrencyEffect(const char* set, const char* skin) {
  // Returns a recipe that fills an empty object, so one function serves four currencies. The name
  // pointers are copied but not the text behind them, so the arguments must outlive the pool; the
  // callers pass literals.
  return [=](GameObject* o) {
    auto* fig = o->AddComponent<SkeletonAnimation>();
    fig->size = {80, 80};
    fig->SetSkeletonData(set, skin);
    o->AddComponent<HeartEffetcDisappearSelf>()->SG = fig;
  };
}

Prefab PlusLabel(Color color, float size) {
  return [=](GameObject* o) {
    Text* t = Label(o, "", {260, 60}, size, color);
    t->style.bold = true;
    t->style.outline = 4;
    o->AddComponent<ResourcePlustext>()->speed = 2;
  };
}

void TouchEffect(GameObject* o) {
  auto* fx = o->AddComponent<ParticleEffect>();
  fx->count = 8;
  fx->lifetime = 0.4f;
  fx->speed = 220;
  fx->gravity = 0;
  fx->particleSize = 12;
  fx->color = Color::Rgb(0xffe27a);
  // Being taken from the pool enables the object, and that alone should not start a burst.
  // Toucheffect holds the particles and can start them when they are wanted.
  fx->playOnEnable = false;
  o->AddComponent<Toucheffect>()->particleSystem = fx;
}

void BuildPools(Scene& scene) {
  GameObject* pools = scene.CreateRoot("ObjectPooler");
  // The slots below take functions that build an object, not finished objects, so the pooler can
  // make as many copies as it needs.
  auto* pooler = pools->AddComponent<ObjectPooler>();
  pooler->chickenObj = ChickPrefab;
  pooler->initChickCount = 80;
  pooler->heartObj = CurrencyEffect("heart", "default");
  pooler->featherObj = CurrencyEffect("feather", "default");
  pooler->starObj = CurrencyEffect("star", "default");
  pooler->songpyeonObj = CurrencyEffect("item", "songpyeon");
  pooler->resourceTextObj = PlusLabel(Color::Rgb(0xe04a6a), 40);
  pooler->alumnibuff_TextObj = PlusLabel(Color::Rgb(0x9a4ad0), 34);
  pooler->touchObj = TouchEffect;
  pooler->FestvalChickObj = FestivalChick;
  // The plus labels rise in the world, over the chicks that paid them.
  scene.CreateRoot("PlusTextLayer")->AddComponent<PlusTextMaker>();
  GameObject* touch = scene.CreateRoot("TouchLayer");
  // Canvas orders in this scene, from back to front: HUD 10, panels 20, special furniture 21,
  // touch effects 40, short notices 95. A new canvas has to find its place among these.
  touch->AddComponent<Canvas>()->sortingOrder = 40;
  touch->AddComponent<MakeTouchEffect>();
}

// Needs b.game and b.floors, since it stores the balance texts, the semester text and the buttons
// in them. The panels are built later and take b.hud and b.bookButton from here.
void BuildHud(Scene& scene, Built& b) {
  GameObject* hud = scene.CreateRoot("HUD");
  hud->AddComponent<Canvas>()->sortingOrder = 10;
  b.hud = hud;
  MainGameManager* g = b.game;

  // Children are placed from the bar's centre, so the heart icon at -470 appears at x 70. The bar
  // covers 1804 to 1920, inside the 300 units that SchoolLayout reserves at the top.
  GameObject* top = Node(hud, "TopBar", {540, 1862});
  Box(top, {1080, 116}, Color(1, 0.98f, 0.93f, 0.92f));
  Pic(Node(top, "HeartIcon", {-470, 0}), "icon_heart", {64, 64});
  g->HeartText = Label(Node(top, "HeartText", {-320, 0}), "0", {220, 60}, 42, art::kTextInk, TextAlign::Left);
  Pic(Node(top, "FeatherIcon", {-160, 0}), "icon_feather", {64, 64});
  g->FeatherText = Label(Node(top, "FeatherText", {-10, 0}), "0", {220, 60}, 42, art::kTextInk, TextAlign::Left);
  // Balances stay on one line, however many digits they grow to.
  g->HeartText->style.wrap = g->FeatherText->style.wrap = false;
  b.floors->semesterText = Label(Node(top, "SemesterText", {250, 0}), "", {220, 60}, 40, Color::Rgb(0x6b4a2a));
  auto* settings = hud->AddComponent<SettingManager>();
  IconButton(hud, "SettingsButton", {1010, 1862}, 96, "icon_settings", [settings] { settings->SettingPanelON(); });

  // Its upper edge is at 130 + 62 = 192, just inside the layout's hudBottom of 200. Taller
  // controls would need a larger hudBottom, or scrolled storeys and the egg would end up under
  // them.
  Button* start = MakeButton(
      hud, "StartButton", {540, 130}, {380, 124}, "button_green", UI::학기시작,
      [g] {
        // The notice gives the reason, and the press still goes on to the manager. A missing
        // InitScript is treated like a school without classes.
        if (!InitScript::THIS || InitScript::THIS->totalclass <= 0) ShortNotice::Show(ShortNotice::kNoClassYet);
        g->GameStartButton();
      },
      46);
  Button* end = MakeButton(
      hud, "EndButton", {540, 130}, {380, 124}, "button_red", UI::학기졸업, [g] { g->GameEndButton(); }, 46);
  // Start, end and speed-up buttons share one spot, so no two of them should be active together;
  // at build time start is the visible one.
  end->gameObject->SetActive(false);
  g->endButton = end->gameObject;
  Button* speed =
      MakeButton(hud, "SpeedUpButton", {540, 130}, {300, 124}, "button_blue", -1, [g] { g->GameIngButton(); });
  Pic(Node(speed->gameObject, "Icon", {0, 0}), "icon_fast", {96, 80});
  speed->gameObject->SetActive(false);
  // Slot 0 is the speed-up button and slot 1 the pause gauge. BuildSchoolScene later passes slot 0
  // to the spawner, so the order must stay.
  g->ingButton[0] = speed->gameObject;
  GameObject* gauge = Node(hud, "PauseGauge", {540, 240}, false);
  Pic(gauge, "gauge_bg", {420, 40});
  GameObject* fill = Node(gauge, "Fill", {0, 0});
  g->barImg = Pic(fill, "gauge_fill", {400, 28});
  g->ingButton[1] = gauge;
  g->autoStartButton = BuildAutoGraduateSwitch(hud, {860, 130})->gameObject;

  Button* alumni = IconButton(hud, "AlumniButton", {80, 1700}, 110, "icon_alumni", [g] { g->OpenAlumniButton(); });
  Button* shop = IconButton(hud, "ShopButton", {1000, 1700}, 110, "icon_shop", [g] { g->ShopButton(); });
  g->ingameOffButtons = {start->gameObject, alumni->gameObject, shop->gameObject};
  BuildStarStack(hud, {80, 1560});

  // The row sits at the origin, so its children use plain canvas coordinates. They climb the left
  // edge in steps of 120, from the fold button at 130 to the book at 490.
  GameObject* row = Node(hud, "BottomIcons", {0, 0});
  auto* bottom = row->AddComponent<BottomIconListController>();
  Button* fold = IconButton(row, "FoldButton", {80, 130}, 100, "icon_arrow_up", nullptr);
  fold->AddListener([bottom] { bottom->ShowBottomButtons(); });
  // Kept out of bottomIcons, because a fold button hidden with the others could not bring them
  // back.
  bottom->onOffButton = fold->gameObject;
  Button* skinButton = IconButton(row, "SkinButton", {80, 250}, 100, "icon_skin", [] {
    if (SkinManager::THIS) SkinManager::THIS->OpenSkinpanelButtonClick();
  });
  bottom->bottomIcons.push_back(skinButton->gameObject);
  bottom->bottomIcons.push_back(AddAchievementButton(row, {80, 370}, 100)->gameObject);
  // The inner assignment saves the button for BuildPictorialBook, which is one reason the HUD is
  // built before the panels.
  bottom->bottomIcons.push_back((b.bookButton = AddBookButton(row, {80, 490}, 100))->gameObject);
}

// Needs game, classes, hud and bookButton from the earlier steps. The panels follow one pattern:
// Modal makes the hidden frame, its child "Panel" takes the contents, and a pointer goes to the
// router or to ClassManager.
void BuildPanels(Scene& scene, Built& b, const GameConfig& config) {
  GameObject* canvas = scene.CreateRoot("Panels");
  canvas->AddComponent<Canvas>()->sortingOrder = 20;
  b.panels = canvas;
  // Created before the panels because several of their builders take the router as an argument.
  auto* router = canvas->AddComponent<InfoPopupManager>();
  b.router = router;
  router->achievementListMenu = BuildAchievementPanel(canvas, config);
  router->SkinPanel = BuildSkinPanel(canvas);
  router->PictorialBook = BuildPictorialBook(canvas, config, b.bookButton);
  SkinManager* skins = FindSkinManager(scene);
  router->selfClosingPanels.push_back(BuildSeasonalEvent(canvas, b.hud, config)->전체패널);
  // The school's decorations and the snack shop's chicks wear the applied skins.
  AddSchoolDecoration(skins, scene.Find("World/School/Ground"), "SkinDeco", {540, 560}, {1000, 120});
  // The three chicks stand at x 300, 540 and 780, centred in the 1080-wide storey. The path must
  // match the names given in BuildBuilding.
  for (int i = 0; i < 3; ++i)
    AddStoreChick(skins, scene.Find("World/School/ShopFloor"), "StoreChick" + std::to_string(i),
                  {300.0f + 240 * i, 110}, {120, 120});
  ClassManager* cm = b.classes;
  const Color ink = art::kTextInk;

  // Settings.
  GameObject* sp = Modal(canvas, "SettingPanel", {860, 1100});
  GameObject* spPanel = sp->Find("Panel");
  auto* rows = sp->AddComponent<SettingPanel>();
  UiLabel(Node(spPanel, "Title", {0, 470}), UI::셋팅, {600, 80}, 56, ink)->style.bold = true;
  // One row per switch. The double pointers hold the addresses of SettingPanel's own fields, so
  // the loop can store each new image and text in the right one.
  struct Row {
    const char* name;
    int label;
    const char* icon;
    void (SettingPanel::*op)();
    Image** button;
    Text** text;
  };
  Row list[4] = {
      {"Sound", UI::효과음, "icon_sound", &SettingPanel::SoundControllor, &rows->soundButton, &rows->soundText},
      {"Music", UI::음악, "icon_music", &SettingPanel::MusicControllor, &rows->musicButton, &rows->musicText},
      {"Vibration", UI::진동, "icon_vibration", &SettingPanel::VibController, &rows->VibButton, &rows->VibText},
      {"Push", UI::푸시알림, "icon_bell", &SettingPanel::PushController, &rows->PushButton, &rows->PushText}};
  for (int i = 0; i < 4; ++i) {
    // Rows come at 320, 170, 20 and -130, which leaves room for the save transfer at -265 and the
    // quit button at -470. A fifth row would need that space.
    const float y = 320 - 150.0f * i;
    Pic(Node(spPanel, std::string(list[i].name) + "Icon", {-320, y}), list[i].icon, {80, 80});
    UiLabel(Node(spPanel, std::string(list[i].name) + "Label", {-100, y}), list[i].label, {320, 70}, 42, ink,
            TextAlign::Left);
    // The table is gone when a switch is pressed, so the callback keeps its own copy of the member
    // pointer and not a reference to the row.
    auto op = list[i].op;
    Button* tb = MakeButton(spPanel, std::string(list[i].name) + "Toggle", {240, y}, {220, 96}, "button_green", -1,
                            [rows, op] { (rows->*op)(); });
    *list[i].button = tb->gameObject->GetComponent<Image>();
    *list[i].text = Label(Node(tb->gameObject, "State", {0, 2}), "ON", {200, 80}, 40, ink);
  }
  BuildSaveTransfer(canvas, sp, router, -265);
  MakeButton(
      spPanel, "QuitButton", {0, -470}, {360, 96}, "button_red", UI::게임종료, [rows] { rows->Quit(); }, 40);
  IconButton(spPanel, "CloseButton", {390, 510}, 90, "icon_close", [sp] { sp->SetActive(false); });
  router->SettingPanel = sp;

  // New class.
  GameObject* nc = Modal(canvas, "NewClassPanel", {900, 1200});
  GameObject* ncp = nc->Find("Panel");
  auto* open = nc->AddComponent<NewClassOpen>();
  open->title = Label(Node(ncp, "Title", {0, 520}), "", {700, 80}, 54, ink);
  open->title->style.bold = true;
  GameObject* bgObj = Node(ncp, "Bg", {0, 180});
  open->Bg = Pic(bgObj, "room_0", {760, 366});
  // Backgrounds and furniture are added in type order, so one class type picks its entry from both
  // lists.
  for (int t = 0; t < ClassManager::kTypes; ++t) {
    open->bgs.push_back("room_" + std::to_string(t));
    GameObject* f = Node(bgObj, "Furniture" + std::to_string(t), {0, -40}, false);
    Pic(f, "furniture_" + std::to_string(t) + "_4", {260, 190});
    open->furnitures.push_back(f);
  }
  UiLabel(Node(ncp, "Description", {0, -110}), UI::확장설명, {760, 160}, 34, ink);
  open->totalChickens = Label(Node(ncp, "Period", {0, -230}), "", {700, 60}, 38, ink);
  // Made without label or action: the Cost text stands in for the label, and Priced adds the
  // press.
  Button* confirm = MakeButton(ncp, "ConfirmButton", {0, -390}, {420, 120}, "button_green", -1, nullptr);
  Pic(Node(confirm->gameObject, "HeartIcon", {-120, 0}), "icon_heart", {60, 60});
  open->cost = Label(Node(confirm->gameObject, "Cost", {30, 2}), "", {260, 80}, 44, ink);
  Priced(
      confirm, open->cost, false, [cm] { return cm->NewClassPrice(); }, [cm] { cm->AddClass(); });
  IconButton(ncp, "CloseButton", {410, 560}, 90, "icon_close", [nc] { nc->SetActive(false); });
  cm->newClassPanel = nc;

  // Management of one class.
  GameObject* mg = Modal(canvas, "ClassManagePanel", {860, 820});
  GameObject* mgp = mg->Find("Panel");
  auto* block = mg->AddComponent<BlockTeacherClassPanel>();
  block->nowclassName = Label(Node(mgp, "ClassName", {0, 320}), "", {700, 80}, 52, ink);
  block->nowclassName->style.bold = true;
  // Created early because the level-up button's callback captures it; the contents follow further
  // down.
  GameObject* lvPanel = Modal(canvas, "ClassLVPanel", {900, 1400});
  Button* toLevel = MakeButton(
      mgp, "LevelUpButton", {0, 120}, {520, 120}, "button_green", UI::교실레벨업,
      [lvPanel] { lvPanel->SetActive(true); }, 42);
  block->classal = Node(toLevel->gameObject, "Badge", {240, 50}, false);
  Pic(block->classal, "badge_alarm", {56, 56});
  // Has to exist before the teacher button, whose callback opens it.
  GameObject* tp = BuildTeacherPanel(canvas);
  block->teacherbutton = MakeButton(
      mgp, "TeacherButton", {0, -60}, {520, 120}, "button_blue", UI::담임고용, [tp] { tp->SetActive(true); }, 42);
  block->teacheral = Node(block->teacherbutton->gameObject, "Badge", {240, 50}, false);
  Pic(block->teacheral, "badge_alarm", {56, 56});
  // The label is put on this same node, so switching textObj shows or hides the hint as a whole.
  block->textObj = Node(mgp, "TeacherHint", {0, -200}, false);
  UiLabel(block->textObj, UI::교실레벨필요, {700, 60}, 32, Color::Rgb(0x9a4a30));
  IconButton(mgp, "CloseButton", {390, 370}, 90, "icon_close", [mg] { mg->SetActive(false); });
  cm->ClassManagePanel = mg;
  cm->TeacherManagePanel = tp;

  // Level-up, with the furniture preview and the special furniture.
  GameObject* lvp = lvPanel->Find("Panel");
  auto* lvup = lvPanel->AddComponent<ClassLvUp>();
  lvup->type = Label(Node(lvp, "Type", {0, 640}), "", {760, 80}, 50, ink);
  lvup->type->style.bold = true;
  GameObject* preview = Node(lvp, "Preview", {0, 330});
  lvup->classFullimg = Pic(preview, "room_0", {800, 385});
  for (int t = 0; t < ClassManager::kTypes; ++t) lvup->classExampleImgs.push_back("room_" + std::to_string(t));
  // Same order as the spots in BuildStorey, scaled down to the preview, so piece k stands in the
  // matching place.
  const Vec2 spots[5] = {{-270, -40}, {-100, -45}, {120, -45}, {280, -40}, {0, 70}};
  // Both lists are flat, 15 * 5 = 75 entries each, and piece k of type f is at f * 5 + k: type 2,
  // piece 3 is entry 13. The loop order and the paired pushes keep the two lists in step.
  for (int f = 0; f < kMaxFloors; ++f)
    for (int k = 0; k < 5; ++k) {
      const std::string sprite = "furniture_" + std::to_string(f) + "_" + std::to_string(k);
      GameObject* full = Node(preview, "Full" + std::to_string(f) + "_" + std::to_string(k), spots[k], false);
      Pic(full, sprite, k == 4 ? Vec2{190, 140} : Vec2{150, 150});
      lvup->fullSettingfurnitureList.push_back(full);
      // The arrow hangs 95 above its piece and starts hidden like it.
      GameObject* tag =
          Node(preview, "Next" + std::to_string(f) + "_" + std::to_string(k), {spots[k].x, spots[k].y + 95}, false);
      Pic(tag, "icon_arrow_up", {50, 50});
      lvup->furniturelist.push_back(tag);
    }
  lvup->furnitureblockText = Node(lvp, "FurnitureBlock", {0, 100}, false);
  Box(lvup->furnitureblockText, {600, 64}, Color(1, 1, 1, 0.8f), 20);
  lvup->furnitureLvtext = Label(lvup->furnitureblockText, "", {580, 60}, 34, ink);
  lvup->nowLv = Label(Node(lvp, "NextLevel", {0, 0}), "", {600, 70}, 44, ink);
  lvup->nextLvDes = Label(Node(lvp, "NextLevelText", {0, -150}), "", {760, 200}, 34, ink);
  lvup->lvupButton = MakeButton(lvp, "LevelUpConfirm", {0, -390}, {460, 124}, "button_green", -1, nullptr);
  Pic(Node(lvup->lvupButton->gameObject, "HeartIcon", {-140, 0}), "icon_heart", {60, 60});
  lvup->cost = Label(Node(lvup->lvupButton->gameObject, "Cost", {30, 2}), "", {300, 80}, 42, ink);
  Priced(
      lvup->lvupButton, lvup->cost, false,
      [cm] {
        // Without a managed class, or from level 12 on, there is nothing to sell and the price is
        // -1. The index test comes first, so floorlv is not read at -1. Level 12 is also where
        // TeacherPanel::MayHire begins to allow teachers.
        const int f = cm->ManagedFloorIndex();
        return f < 0 || cm->floorlv[f] >= 12 ? -1.0f : ClassManager::LvupCost(cm->floorType[f], cm->floorlv[f]);
      },
      [cm] { cm->LvUpClass(); });
  GameObject* specialPanel = Node(lvp, "SpecialPanel", {0, -200}, false);
  // Over the level-up panel's buttons, for the eye and the finger alike.
  auto* specialLayer = specialPanel->AddComponent<Canvas>();
  // Without the override a nested canvas would take its parent's order of 20; 21 lifts it over the
  // panel's buttons but leaves it below the touch effects.
  specialLayer->overrideSorting = true;
  specialLayer->sortingOrder = 21;
  // The picture itself takes taps, so a touch beside the buy button does not reach the level-up
  // button behind it.
  Pic(specialPanel, "panel", {780, 560})->raycastTarget = true;
  auto* sfs = specialPanel->AddComponent<SpecialFurnitureSetting>();
  sfs->title = Label(Node(specialPanel, "Title", {0, 220}), "", {700, 70}, 44, ink);
  sfs->des = Label(Node(specialPanel, "Description", {0, 60}), "", {700, 200}, 32, ink);
  // One hidden picture per class type, using piece 4 of each set, so the type is the index into
  // specialList.
  for (int f = 0; f < kMaxFloors; ++f) {
    GameObject* item = Node(specialPanel, "Special" + std::to_string(f), {0, -60}, false);
    Pic(item, "furniture_" + std::to_string(f) + "_4", {200, 140});
    lvup->specialList.push_back(item);
  }
  Button* buy = MakeButton(specialPanel, "BuySpecialButton", {0, -200}, {420, 110}, "button_yellow", -1, nullptr);
  Pic(Node(buy->gameObject, "FeatherIcon", {-120, 0}), "icon_feather", {56, 56});
  // This price is a constant, so its text is written here; the other priced buttons start with an
  // empty cost.
  Text* specialCost = Label(Node(buy->gameObject, "Cost", {30, 2}), NumberText(ClassManager::kSpecialFurnitureFeathers),
                            {240, 70}, 42, ink);
  Priced(
      buy, specialCost, true, [] { return ClassManager::kSpecialFurnitureFeathers; },
      [cm] { cm->Lv5Furniture_feather(); });
  IconButton(specialPanel, "CloseButton", {350, 240}, 80, "icon_close",
             [specialPanel] { specialPanel->SetActive(false); });
  lvup->specialPanel = specialPanel;
  lvup->specialButton = MakeButton(
                            lvp, "SpecialButton", {0, -250}, {460, 100}, "button_yellow", UI::스페셜가구구매,
                            [lvup, specialPanel] {
                              specialPanel->SetActive(true);
                              lvup->ShowSpecialList();
                            },
                            36)
                            ->gameObject;
  IconButton(lvp, "CloseButton", {410, 660}, 90, "icon_close", [lvPanel] { lvPanel->SetActive(false); });
  cm->ClassLVPanel = lvPanel;
  cm->sfs = specialPanel;

  // Finish construction now.
  GameObject* ic = Modal(canvas, "InstantBuildCompletePanel", {860, 760});
  GameObject* icp = ic->Find("Panel");
  auto* instant = ic->AddComponent<InstantCompletePanel>();
  instant->title = Label(Node(icp, "Title", {0, 280}), "", {700, 80}, 50, ink);
  UiLabel(Node(icp, "Description", {0, 90}), UI::공사즉시완료설명, {720, 200}, 34, ink);
  Button* finish = MakeButton(icp, "ConfirmButton", {0, -150}, {420, 120}, "button_green", -1, nullptr);
  Pic(Node(finish->gameObject, "FeatherIcon", {-120, 0}), "icon_feather", {60, 60});
  instant->costText = Label(Node(finish->gameObject, "Cost", {30, 2}), "", {260, 80}, 44, ink);
  Priced(
      finish, instant->costText, true,
      [instant, cm] {
        // Costs are stored from floor 1, so floor 3 reads instantCompleteCost[2]. With no floor
        // set, or one beyond the table, the price is -1.
        const int g = instant->floor ? instant->floor->nowFloorNum - 1 : -1;
        return g < 0 || g >= static_cast<int>(cm->instantCompleteCost.size()) ? -1.0f : cm->instantCompleteCost[g];
      },
      [instant] { instant->InstantComplete(); });
  MakeButton(
      icp, "CancelButton", {0, -290}, {300, 90}, "button_grey", UI::취소, [ic] { ic->SetActive(false); }, 36);
  router->InstantBuildCompletePanel = ic;

  // The semester's results.
  router->graduationInfo = BuildGraduationPanel(canvas);

  // Notices.
  GameObject* af = Modal(canvas, "AlumniFailedPanel", {800, 520});
  GameObject* afp = af->Find("Panel");
  UiLabel(Node(afp, "Text", {0, 60}), UI::동문회관레벨제한, {700, 220}, 38, ink);
  MakeButton(
      afp, "OkButton", {0, -160}, {300, 100}, "button_green", UI::확인, [af] { af->SetActive(false); }, 40);
  router->AlumniFailedPanel = af;

  router->GameStartEffectPanel = BuildClassStartBanner(canvas);

  // The answer to a refused press, over everything, taking no taps.
  GameObject* answers = scene.CreateRoot("ShortNotices");
  answers->AddComponent<Canvas>()->sortingOrder = 95;
  // The component sits on the root and just the box is hidden, so it stays active and can show the
  // next notice.
  auto* notice = answers->AddComponent<ShortNotice>();
  notice->box = Node(answers, "Box", {540, 1700}, false);
  Box(notice->box, {940, 110}, Color(0.29f, 0.2f, 0.13f, 0.92f), 40);
  notice->text = Label(Node(notice->box, "Text", {0, 0}), "", {900, 96}, 40, Color::Rgb(0xfffaf0));

  // A plain node instead of a Modal, holding one picture and one text and no close button.
  GameObject* pause = Node(canvas, "PausePanel", {540, 1300}, false);
  Pic(pause, "panel", {800, 200});
  UiLabel(Node(pause, "Text", {0, 0}), UI::쉬는시간설명, {760, 180}, 34, ink);
  router->pauseDesPanel = pause;
  BuildFestival(b.hud, canvas, b.game, router);

  BuildMinigamePanels(canvas, router);
  BuildRandomPopup(canvas, sp, config);
  BuildDailyRewardPanels(canvas, router, config);
}
}  // namespace

// Builds in order of need: managers, building, pools, HUD, panels, then the helpers that use
// several of these. Moving a step up can leave a later one reading a Built field that is still
// null.
void BuildSchoolScene(Scene& scene, const GameConfig& config) {
  // Chick against zone is the pairing left on. With 80 pooled chicks, chick against chick alone
  // would mean 80 * 79 / 2 = 3160 pairs.
  TriggerContacts::SetLayersMeet(kChickLayer, kChickLayer, false);
  TriggerContacts::SetLayersMeet(kZoneLayer, kZoneLayer, false);
  RegisterSchoolArt();
  RegisterPopupArt();
  // Comes before the ClassManager lookup below, which depends on an object made here.
  BuildStartupObjects(scene, config);
  Built b{};
  GameObject* managers = scene.CreateRoot("Managers");
  // Made before the building and the HUD, because both store their parts in it.
  b.game = managers->AddComponent<MainGameManager>();
  managers->AddComponent<GoldCollect>();  // falling-feather payments
  managers->AddComponent<SoundManager>();
  // Each hatched chick sets off on its walk; the semester's end is its graduation.
  auto* walk = managers->AddComponent<SoundMaker>();
  walk->type = SoundManager::walksound;
  walk->onEvent = Events::SpawnOneChick;
  auto* graduate = managers->AddComponent<SoundMaker>();
  graduate->type = SoundManager::graduate;
  graduate->onEvent = Events::Graduation;
  // ClassManager is created by the start-up objects; find it in the scene being built.
  b.classes = scene.Find("ClassManager")->GetComponent<ClassManager>();
  BuildBuilding(scene, b);
  PlaceIdleChicks(scene, kChickLayer, kZoneLayer);
  BuildPools(scene);
  BuildHud(scene, b);
  // The egg is built before the HUD, so the spawner can get its speed-up button only now.
  b.spawner->fastbutton = b.game->ingButton[0];
  // Lives on the managers object and not on the egg it switches, so it stays active to hear the
  // next GameStart.
  auto* restart = managers->AddComponent<SpawnerRestart>();
  restart->spawner = b.spawner->gameObject;
  BuildPanels(scene, b, config);
  // The shop and the falling feathers wait until here because they need the canvas and the router
  // that BuildPanels has just stored.
  b.router->selfClosingPanels.push_back(BuildShopPanel(b.panels));
  b.router->FallingFeatherPanel = BuildFallingThings(scene, b.panels);
  BuildAlumniHall(scene, config);
  BuildHudHelpers(scene, b.hud, b.panels, b.router, config);
  // The tutorial is an argument, so it is built first and its result goes to the title. With intro
  // off neither is made.
  if (config.intro) BuildTitle(scene, BuildTutorial(scene));
}
