/*
 * Builds the alumni hall as one tree of pictures, labels and buttons, and gives the manager
 * pointers to the parts it later shows, hides or fills. The manager comes first, on a root of its
 * own, then the inactive hall root with its top bar, panels, storeys, furniture and bottom
 * buttons. The order matters: storey buttons capture the expansion panel, furniture needs the
 * storeys, and the panels are raised over everything once the bottom buttons exist. Most positions
 * are canvas coordinates on a 1080 by 1920 screen; children of a bar, row or storey are placed
 * relative to its centre.
 */
#include "alumni/AlumniHallBuilder.h"

#include <array>
#include <string>

#include "alumni/AdminButtonSetting.h"
#include "alumni/AlumniArt.h"
#include "alumni/AlumniExpansion.h"
#include "alumni/AlumniFurniture.h"
#include "alumni/AlumniFurnitureBuilder.h"
#include "alumni/AlumniManager.h"
#include "alumni/AlumniTexts.h"
#include "alumni/AlumniUiTextBinding.h"
#include "alumni/DonationInfo.h"
#include "alumni/ExpansionTextsBinding.h"
#include "art/Palette.h"
#include "core/CsvTable.h"
#include "core/TotalTextManager.h"
#include "platform/Locale.h"
#include "platform/render/Canvas.h"
#include "ui/SceneKit.h"
#include "ui/SoundMaker.h"

using namespace kit;
using AUI = AlumniUITexts;

namespace {
const Color kInk = art::kTextInk;
const Color kCream = Color::Rgb(0xfff6e0);
const Color kGreenInk = Color::Rgb(0x3f7a2e);

// Stars to open storeys 2, 3 and 4 (the player starts with 1000; effect
// steps cost 80 to 4300). Written to the table's donation column too.
const std::vector<int> kExpansionCosts = {1500, 4000, 9000};

// The label starts empty and carries its text number n in a binding on the same object, so callers
// pass an AlumniUITexts number, never a finished string.
Text* AlumniLabel(GameObject* obj, int n, Vec2 size, float fontSize, Color color = kInk,
                  TextAlign align = TextAlign::Center) {
  Text* t = Label(obj, "", size, fontSize, color, align);
  obj->AddComponent<AlumniUiTextBinding>()->number = n;
  return t;
}

// A picture button with a centred alumni text (-1: no text).
Button* AlumniButton(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& sprite,
                     int text, std::function<void()> onClick, float fontSize = 40) {
  // MakeButton gets -1 for its text because the alumni text is added below as a child "Label". A
  // 340 by 96 button gets a label box of 320 by 86, raised by 2.
  Button* b = MakeButton(parent, name, pos, size, sprite, -1, std::move(onClick), fontSize);
  if (text >= 0)
    AlumniLabel(Node(b->gameObject, "Label", {0, 2}), text, {size.x - 20, size.y - 10}, fontSize)->style.bold = true;
  return b;
}

// A panel over the hall: dimmed backdrop and frame; controls go on the root
// in canvas coordinates, so their paths read Hall/<name>/<control>.
GameObject* HallModal(GameObject* root, const std::string& name, Vec2 size, Vec2 center = {540, 960}) {
  // The root sits at {0, 0} and starts inactive. Only the frame follows `center`, so a caller that
  // moves the frame must move its controls as well.
  GameObject* m = Node(root, name, {0, 0}, false);
  m->AddComponent<SoundMaker>()->panel = true;
  // Backdrop and frame both take taps, so a press on or beside the panel does not reach the hall's
  // buttons underneath.
  Box(Node(m, "Backdrop", {540, 960}), {1080, 1920}, Color(0.1f, 0.07f, 0.04f, 0.5f))->raycastTarget = true;
  Pic(Node(m, "Frame", center), "panel", size)->raycastTarget = true;
  return m;
}

Button* CloseButton(GameObject* modal, Vec2 pos) {
  return IconButton(modal, "CloseButton", pos, 90, "icon_close", [modal] { modal->SetActive(false); });
}

// A cost label with a star in front, as a child "Cost" of `parent`.
Text* StarCost(GameObject* parent, Vec2 pos, Vec2 size, float fontSize) {
  GameObject* c = Node(parent, "Cost", pos);
  Text* t = Label(c, "", size, fontSize, kInk);
  t->style.bold = true;
  // The star is placed from the label's left edge. For a 160 wide label at size 32 its centre is
  // at -80 - 12.8 = -92.8 and it is 35.2 wide, so `pos` is shifted right by the callers to keep
  // star and number centred together.
  Pic(Node(c, "StarIcon", {-size.x / 2 - fontSize * 0.4f, 0}), "icon_star", {fontSize * 1.1f, fontSize * 1.1f});
  return t;
}

void BuildTopBar(GameObject* root, AlumniManager* m) {
  GameObject* bar = Node(root, "TopBar", {540, 1852});
  Pic(bar, "panel", {1040, 110});
  const std::array<std::pair<const char*, const char*>, 3> chips{
      {{"Heart", "icon_heart"}, {"Feather", "icon_feather"}, {"Stars", "icon_star"}}};
  std::array<Text*, 3> labels{};
  for (int i = 0; i < 3; ++i) {
    // Chip centres are -340, 0 and 340. The icon stands 110 left of the centre and the 220 wide
    // text runs from 80 left to 140 right of it, which keeps the last chip inside the 1040 wide
    // bar.
    const float x = -340.0f + 340.0f * i;
    Pic(Node(bar, std::string(chips[i].first) + "Icon", {x - 110, 0}), chips[i].second, {64, 64});
    labels[i] =
        Label(Node(bar, std::string(chips[i].first) + "Text", {x + 30, 0}), "0", {220, 60}, 38, kInk, TextAlign::Left);
    labels[i]->style.bold = true;
    labels[i]->style.wrap = false;  // balances stay on one line
  }
  // These indices follow the order of `chips`; reordering that list without these lines would put
  // a balance beside the wrong icon.
  m->HeartText = labels[0];
  m->FeatherText = labels[1];
  m->StarsText = labels[2];

  Pic(Node(root, "TitlePlate", {640, 1728}), "panel_header", {560, 104});
  AlumniLabel(Node(root, "Title", {640, 1730}), AUI::동문회관, {520, 90}, 54)->style.bold = true;
  // Hides the hall only. BuildAlumniHall finds this button by name later and adds a second
  // listener that closes the panels, which do not exist yet at this point.
  AlumniButton(
      root, "BackButton", {150, 1728}, {250, 96}, "button_grey", AUI::학교로가기, [root] { root->SetActive(false); },
      32);
}

// Adds one entry per storey to each of the manager's four lists, lowest storey first. PanelSetting
// uses the storey number as the index into all of them, so no storey may be skipped.
void BuildStoreys(GameObject* root, AlumniManager* m, GameObject* expansion) {
  GameObject* hall = Node(root, "Hall", {540, 0});
  constexpr std::array<int, 4> kNpcCount{2, 3, 2, 3};
  // Three positions are given, so no entry of kNpcCount may exceed 3.
  constexpr std::array<float, 3> kNpcX{-90, 110, 250};
  for (int s = 0; s < AlumniManager::kStoreys; ++s) {
    // Storeys stack upwards with centres at 452, 797, 1142 and 1487. The step of 345 leaves a gap
    // of 10 between rooms 335 high.
    GameObject* st = Node(hall, "Storey" + std::to_string(s), {0, 452.0f + 345.0f * static_cast<float>(s)});
    Pic(Node(st, "Room", {0, 0}), "alumni_hall_storey_" + std::to_string(s), {1000, 335});
    // Furniture first: the storey's sign stays readable over hung curtains.
    GameObject* furniture = Node(st, "Furniture", {0, 0}, false);
    GameObject* sign = Node(st, "Sign", {-380, 132});
    Box(sign, {150, 44}, Color::Rgb(0x9a6236), 10);
    // Adding s to the first storey's text number relies on the four storey names being consecutive
    // in AlumniUITexts.
    AlumniLabel(Node(sign, "Text", {0, 0}), AUI::일층 + s, {140, 40}, 26, kCream)->style.bold = true;

    GameObject* npcs = Node(st, "NPCs", {0, 0}, false);
    for (int k = 0; k < kNpcCount[s]; ++k)
      Pic(Node(npcs, "Npc" + std::to_string(k), {kNpcX[k], -80}), "alumni_npc_" + std::to_string((s + k) % 4),
          {110, 146});

    // The cover is the storey's last child, so it lies over the sign, furniture and visitors, and
    // its picture takes the taps meant for them. It starts visible; the manager's PanelSetting
    // removes it from open storeys.
    GameObject* block = Node(st, "Block", {0, 0});
    Pic(block, "alumni_hall_closed", {1000, 335})->raycastTarget = true;
    Pic(Node(block, "Lock", {0, 78}), "icon_lock", {80, 80});
    Text* soon = AlumniLabel(Node(block, "Text", {0, 10}), AUI::오픈예정, {520, 56}, 38, Color::White());
    soon->style.bold = true;
    soon->style.outline = 3;
    soon->style.outlineColor = kInk;
    // Hidden with its cover once the storey is open; shown on the first closed storey.
    Button* up = AlumniButton(
        block, "UpButton", {0, -88}, {340, 96}, "button_green", AUI::층확장,
        [expansion] { expansion->SetActive(true); }, 36);
    up->gameObject->SetActive(false);

    m->Blocks.push_back(block);
    m->UpButtons.push_back(up->gameObject);
    m->NPCs.push_back(npcs);
    m->Furnitures.push_back(furniture);
  }
}

void BuildAdmin(GameObject* admin) {
  AlumniLabel(Node(admin, "Title", {540, 1712}), AUI::행정관리, {700, 80}, 52)->style.bold = true;
  CloseButton(admin, {985, 1732});
  for (int e = 0; e < AlumniManager::kEffects; ++e) {
    // Rows are 168 high and 178 apart, running from y 1598 for effect 0 down to 352 for effect 7,
    // inside the 1640 high frame.
    GameObject* row = Node(admin, "Row" + std::to_string(e), {540, 1598.0f - 178.0f * static_cast<float>(e)});
    Box(row, {970, 168}, kCream, 18);
    auto* s = row->AddComponent<AdminButtonSetting>();
    // Ties the row to one effect: the index is the one the manager uses for its levels and table
    // columns. The texts below stay empty here and are handed to this component as pointers.
    s->thistype = e;
    s->typename_ = Label(Node(row, "Name", {-215, 52}), "", {500, 46}, 36, kInk, TextAlign::Left);
    s->typename_->style.bold = true;
    s->typelv = Label(Node(row, "Level", {140, 52}), "", {200, 46}, 32, Color::Rgb(0x9a6236), TextAlign::Left);
    s->typelv->style.bold = true;
    s->typedes = Label(Node(row, "Description", {-140, 0}), "", {650, 58}, 23, kInk, TextAlign::Left);
    s->effect = Label(Node(row, "Effect", {-140, -54}), "", {650, 38}, 24, kGreenInk, TextAlign::Left);
    s->restriction = Label(Node(row, "Restriction", {345, 58}), "", {270, 36}, 22, kInk);
    // Made without a text of its own, because the caption has to sit above the centre to leave
    // room for the cost line below it.
    Button* raise =
        AlumniButton(row, "RaiseButton", {345, -22}, {250, 108}, "button_green", -1, [s] { s->buttonClick(); });
    AlumniLabel(Node(raise->gameObject, "Label", {0, 24}), AUI::레벨업, {230, 40}, 28)->style.bold = true;
    s->cost = StarCost(raise->gameObject, {16, -20}, {160, 44}, 32);
    s->thisbutton = raise;
  }
}

// Returns the component rather than the panel, since the caller passes it to a text binding that
// lives on the manager.
AlumniExpansion* BuildExpansion(GameObject* ex) {
  auto* x = ex->AddComponent<AlumniExpansion>();
  x->costs = kExpansionCosts;
  AlumniLabel(Node(ex, "Title", {540, 1385}), AUI::확장타이틀, {700, 80}, 50)->style.bold = true;
  CloseButton(ex, {950, 1420});
  AlumniLabel(Node(ex, "Description", {540, 1235}), AUI::확장설명, {800, 180}, 28);
  x->lv = Label(Node(ex, "Level", {540, 1080}), "", {700, 90}, 64, kInk);
  x->lv->style.bold = true;
  x->NextDes = Label(Node(ex, "NextDes", {540, 915}), "", {800, 170}, 30, kGreenInk);
  Button* buy = AlumniButton(ex, "ExpandButton", {540, 640}, {460, 140}, "button_green", -1, [x] { x->Expansion(); });
  AlumniLabel(Node(buy->gameObject, "Label", {0, 32}), AUI::층확장, {420, 50}, 36)->style.bold = true;
  x->cost = StarCost(buy->gameObject, {24, -28}, {240, 50}, 38);
  x->expandButton = buy;
  return x;
}

void BuildDonation(GameObject* dn) {
  auto* d = dn->AddComponent<DonationInfo>();
  AlumniLabel(Node(dn, "Title", {540, 1440}), AUI::기부함, {700, 80}, 52)->style.bold = true;
  CloseButton(dn, {950, 1470});
  Pic(Node(dn, "Box", {540, 1240}), "alumni_donation_box", {240, 240});
  // The order here decides which label lands in which DonationInfo field below: level, stored
  // amount, production. The second name doubles as the value's object name and as the stem for its
  // "Back" and "Caption" objects.
  const std::array<std::pair<int, const char*>, 3> rows{
      {{AUI::기부함레벨, "Level"}, {AUI::별저장량, "NowMax"}, {AUI::기부함별생산량, "Production"}}};
  std::array<Text*, 3> values{};
  for (int i = 0; i < 3; ++i) {
    const float y = 1060.0f - 82.0f * static_cast<float>(i);
    Box(Node(dn, std::string(rows[i].second) + "Back", {540, y}), {780, 70}, kCream, 14);
    AlumniLabel(Node(dn, std::string(rows[i].second) + "Caption", {400, y}), rows[i].first, {460, 56}, 32, kInk,
                TextAlign::Left);
    values[i] = Label(Node(dn, rows[i].second, {800, y}), "", {240, 56}, 36, kInk, TextAlign::Right);
    values[i]->style.bold = true;
  }
  d->lv = values[0];
  d->nowMax = values[1];
  d->nowstarproduction = values[2];
  AlumniLabel(Node(dn, "Description", {540, 735}), AUI::기부함설명, {800, 160}, 26);
  AlumniLabel(Node(dn, "AwayNote", {540, 590}), AUI::기부함미접속, {800, 90}, 26, kGreenInk);
}
}  // namespace

GameObject* BuildAlumniHall(Scene& scene) { return BuildAlumniHall(scene, GameConfig{ResolveDataDir("", "")}); }

GameObject* BuildAlumniHall(Scene& scene, const GameConfig& config) {
  RegisterAlumniArt();
  // The manager must stay off the hall root: that root is inactive until opened, and the manager
  // has to be enabled already to hear the event that opens it.
  auto* m = scene.CreateRoot("AlumniManager")->AddComponent<AlumniManager>();
  // Has to be set before the manager wakes, because its Awake parses this text.
  m->alumniCSV = TextAsset::Load(config.dataDir, "alumniCSV");

  GameObject* root = scene.CreateRoot("AlumniHall");
  root->AddComponent<Canvas>()->sortingOrder = 30;
  root->SetActive(false);
  root->AddComponent<SoundMaker>()->panel = true;
  m->Alumni_Lobby_Panel = root;
  // The hall covers the whole school, taps included.
  Pic(Node(root, "Background", {540, 960}), "alumni_hall_bg", {1080, 1920})->raycastTarget = true;

  BuildTopBar(root, m);
  // Panels are made first so the storeys' buttons can open them, and moved
  // over the hall afterwards.
  GameObject* admin = HallModal(root, "Admin", {1020, 1640});
  GameObject* expansion = HallModal(root, "Expansion", {900, 1000});
  GameObject* donation = HallModal(root, "Donation", {900, 1100});
  BuildAdmin(admin);
  // On the always-active manager, so the texts are there before the panel first opens.
  m->gameObject->AddComponent<ExpansionTextsBinding>()->expansion = BuildExpansion(expansion);
  BuildDonation(donation);
  // Must run before BuildAlumniFurniture, which places its pictures in the Furniture groups
  // collected here.
  BuildStoreys(root, m, expansion);
  GameObject* furniture = BuildAlumniFurniture(root, m, config);
  // The furniture builder returns just the catalogue panel, so the detail panel is looked up by
  // name; renaming it there would break this line.
  GameObject* detail = root->Find("FurnitureDetail");

  AlumniButton(
      root, "AdminButton", {140, 130}, {250, 130}, "button_green", AUI::행정관리, [admin] { admin->SetActive(true); },
      36);
  AlumniButton(
      root, "FurnitureButton", {400, 130}, {250, 130}, "button_red", AUI::가구관리,
      [furniture] {
        // The catalogue is activated before it is asked for tab 0, and this happens on every
        // opening, so the tab chosen last time is not kept.
        furniture->SetActive(true);
        if (AlumniFurniture* f = AlumniFurniture::THIS) f->TapbuttonClick(0);
      },
      36);
  AlumniButton(
      root, "ExpansionButton", {660, 130}, {250, 130}, "button_yellow", AUI::층확장,
      [expansion] { expansion->SetActive(true); }, 36);
  AlumniButton(
      root, "DonationButton", {920, 130}, {250, 130}, "button_blue", AUI::기부함,
      [donation] { donation->SetActive(true); }, 36);
  // The bottom buttons were added after the panels and would otherwise be drawn over them. Each
  // call moves its panel to the end, so the detail panel finishes on top of the catalogue it is
  // opened from.
  for (GameObject* panel : {admin, expansion, donation, furniture, detail}) panel->SetAsLastSibling();
  // Back at school, the hall reopens on its storeys, not on a panel left open.
  root->Find("BackButton")->GetComponent<Button>()->AddListener([admin, expansion, donation, furniture, detail] {
    for (GameObject* panel : {admin, expansion, donation, furniture, detail}) panel->SetActive(false);
  });

  // Created after the panels are raised, so it starts above them. The manager shows it and hides
  // it again after a delay.
  GameObject* notice = Node(root, "LackOfStar", {540, 1560}, false);
  Pic(notice, "panel", {720, 150});
  AlumniLabel(Node(notice, "Text", {0, 0}), AUI::별부족, {660, 110}, 44)->style.bold = true;
  m->lackofstar = notice;
  return root;
}
