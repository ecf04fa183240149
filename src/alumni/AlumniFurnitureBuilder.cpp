/*
 * Builds the scene objects of the hall's furniture: the pieces standing in the storeys, the
 * catalogue panel with its tabs, and the panel that shows one piece. BuildAlumniFurniture loads
 * the catalogue first, because the number of slots and items decides which nodes exist. The steps
 * then fill public lists of AlumniFurniture such as taps and tapLocks, whose index is the storey,
 * so the push order matters. The detail panel comes before the catalogue, which hangs its previews
 * in the holder that step returns.
 */
#include "alumni/AlumniFurnitureBuilder.h"

#include <map>
#include <string>

#include "alumni/AlumniFurniture.h"
#include "alumni/AlumniFurnitureBuyButtonController.h"
#include "alumni/AlumniManager.h"
#include "alumni/AlumniTexts.h"
#include "alumni/AlumniUiTextBinding.h"
#include "art/Palette.h"
#include "core/CsvTable.h"
#include "ui/SceneKit.h"
#include "ui/SoundMaker.h"

using namespace kit;
using AUI = AlumniUITexts;

namespace {
const Color kInk = art::kTextInk;
const Color kCream = Color::Rgb(0xfff6e0);
const Color kGreenInk = Color::Rgb(0x3f7a2e);

// Where each kind of piece stands in a storey (1000 x 335, centred): wall
// pieces clear the window (left) and the portrait (right), floor pieces
// stand on the planks behind the alumni figures.
struct Spot {
  Vec2 pos, size;
};
// Each size keeps the proportions of the kind's design box, so pictures are not stretched: the
// chandelier's 200 x 160 becomes 170 x 136, both times 0.85.
const std::map<std::string, Spot> kSpots{
    {"chandelier", {{-20, 78}, {170, 136}}}, {"plant", {{-430, -72}, {110, 157}}},
    {"sofa", {{190, -88}, {250, 144}}},      {"fireplace", {{160, -60}, {200, 184}}},
    {"shelf", {{-420, -66}, {150, 172}}},    {"board", {{-70, 62}, {170, 124}}},
    {"curtain", {{-295, 58}, {250, 198}}},   {"computer", {{110, -76}, {190, 156}}},
    {"cabinet", {{420, -72}, {126, 166}}},   {"table", {{80, -92}, {260, 130}}},
    {"screen", {{-400, -80}, {190, 143}}},   {"trophy", {{420, -70}, {132, 170}}}};

// Cuts the look number off a picture name: chandelier2 gives chandelier. An empty or all-digit
// name ends up empty and matches no entry in kSpots.
std::string Kind(const std::string& picture) {
  std::string k = picture;
  while (!k.empty() && k.back() >= '0' && k.back() <= '9') k.pop_back();
  return k;
}

// Takes the place from the slot's first item, so all items of a slot share it. The sprite name
// must be at least as long as the prefix, or substr throws.
Spot SpotOf(const AlumniFurniture& f, int s, int t) {
  const std::string sprite = f.Sprite(s, t, 1);
  const auto it = kSpots.find(Kind(sprite.substr(std::string("alumni_furniture_").size())));
  if (it != kSpots.end()) return it->second;
  // Slots 0, 1 and 2 go to x -300, 0 and 300.
  return {{-300.0f + 300.0f * static_cast<float>(t), -70}, {160, 160}};  // a kind the hall does not know
}

Text* AlumniLabel(GameObject* obj, int n, Vec2 size, float fontSize, Color color = kInk) {
  Text* t = Label(obj, "", size, fontSize, color);
  obj->AddComponent<AlumniUiTextBinding>()->number = n;
  return t;
}

GameObject* HallModal(GameObject* root, const std::string& name, Vec2 size, Vec2 center) {
  GameObject* m = Node(root, name, {0, 0}, false);
  m->AddComponent<SoundMaker>()->panel = true;
  // Backdrop and frame both take taps, so the hall behind gets none while the modal is open. The
  // backdrop is made first so that it lies under the frame.
  Box(Node(m, "Backdrop", {540, 960}), {1080, 1920}, Color(0.1f, 0.07f, 0.04f, 0.5f))->raycastTarget = true;
  Pic(Node(m, "Frame", center), "panel", size)->raycastTarget = true;
  return m;
}

// A star price: the number with a star in front.
Text* StarPrice(GameObject* parent, Vec2 pos, Vec2 size, float fontSize) {
  GameObject* c = Node(parent, "Cost", pos);
  Text* t = Label(c, "", size, fontSize, kInk);
  t->style.bold = true;
  // The icon hangs off the left edge of the text: for width 220 and font size 40 its centre is at
  // -122. BuildDetail shifts the whole group right by 24 to balance it.
  Pic(Node(c, "StarIcon", {-size.x / 2 - fontSize * 0.3f, 0}), "icon_star", {fontSize * 1.1f, fontSize * 1.1f});
  return t;
}

void PlacedPictures(AlumniFurniture* f, AlumniManager* m) {
  for (int s = 0; s < AlumniFurniture::kStoreys; ++s) {
    GameObject* group = s < static_cast<int>(m->Furnitures.size()) ? m->Furnitures[s] : nullptr;
    std::vector<GameObject*>& category = *f->Category(s);
    for (int t = 0; t < f->Slots(s); ++t) {
      GameObject* slot = group ? Node(group, "Slot" + std::to_string(t), {0, 0}) : nullptr;
      // Pushed even when null, so that category[t] stays slot t; a storey without a group gets
      // nothing but nulls.
      category.push_back(slot);
      if (!slot) continue;
      const Spot spot = SpotOf(*f, s, t);
      // The items of a slot are stacked on one spot and start hidden.
      for (int n = 1; n <= f->Items(s, t); ++n)
        Pic(Node(slot, "Item" + std::to_string(n), spot.pos, false), f->Sprite(s, t, n), spot.size);
    }
  }
}

GameObject* BuildDetail(GameObject* root, AlumniFurniture* f) {
  GameObject* d = HallModal(root, "FurnitureDetail", {820, 1080}, {540, 980});
  GameObject* holder = Node(d, "Preview", {540, 1280});
  Box(holder, {400, 330}, kCream, 30);
  f->furnitureImgs.push_back(holder);
  f->furnitureName = Label(Node(d, "Name", {540, 1060}), "", {720, 70}, 48, kInk);
  f->furnitureName->style.bold = true;
  f->furnitureDes = Label(Node(d, "Description", {540, 950}), "", {700, 130}, 32, kInk);
  GameObject* makes = Node(d, "ProductionRow", {540, 835});
  Box(makes, {620, 70}, kCream, 14);
  AlumniLabel(Node(makes, "Caption", {-110, 0}), AUI::기부함별생산량, {380, 56}, 30);
  f->furnitureProduction = Label(Node(makes, "Production", {200, 0}), "", {180, 56}, 36, kGreenInk);
  f->furnitureProduction->style.bold = true;
  Button* buy = MakeButton(d, "BuyButton", {540, 640}, {460, 150}, "button_green", -1, [f] { f->BuyOrApply(); });
  f->furnitureButtonText = Label(Node(buy->gameObject, "Label", {0, 34}), "", {420, 54}, 40, kInk);
  f->furnitureButtonText->style.bold = true;
  // The same 34 as the Label node's y above; the two have to change together, as the price at -30
  // takes the button's lower half.
  f->buttonTextRaise = 34;
  f->furniturePrice = StarPrice(buy->gameObject, {24, -30}, {220, 50}, 40);
  IconButton(d, "CloseButton", {900, 1470}, 90, "icon_close", [d] { d->SetActive(false); });
  f->buyingfurniturePanel = d;
  return holder;
}

void BuildCatalogue(GameObject* panel, AlumniFurniture* f, GameObject* previews) {
  constexpr Vec2 kView{960, 1290};
  constexpr float kSlotH = 420;
  GameObject* viewObj = Node(panel, "Catalogue", {540, 860});
  auto* view = viewObj->AddComponent<ScrollView>();
  view->size = kView;
  view->contentHeight = kSlotH * 3;
  f->scroll = view;
  for (int s = 0; s < AlumniFurniture::kStoreys; ++s) {
    // Page s sits with its top at the view's top; slots go down from there.
    GameObject* page = Node(viewObj, "Page" + std::to_string(s), {0, kView.y / 2}, false);
    f->taps.push_back(page);
    for (int t = 0; t < f->Slots(s); ++t) {
      // Slot 1 lies at -450. Its cards, centred 200 lower and 330 high, end 365 below the slot's
      // origin, which leaves 27 before the next band.
      const float y = -kSlotH * static_cast<float>(t) - 30;
      GameObject* slot = Node(page, "Slot" + std::to_string(t), {0, y});
      // A slot without a text number gets -1.
      const int caption = t < static_cast<int>(f->slotNames[s].size()) ? f->slotNames[s][t] : -1;
      Box(Node(slot, "Band", {0, 0}), {920, 56}, Color::Rgb(0x9a6236), 16);
      AlumniLabel(Node(slot, "Caption", {0, 0}), caption, {880, 50}, 32, kCream)->style.bold = true;
      for (int n = 1; n <= f->Items(s, t); ++n) {
        // Items 1, 2 and 3 land at x -310, 0 and 310; with cards 290 wide, three fit the view's
        // width of 960.
        const float x = -310.0f + 310.0f * static_cast<float>(n - 1);
        GameObject* item = Node(slot, "Item" + std::to_string(n), {x, -200});
        auto* c = item->AddComponent<AlumniFurnitureBuyButtonController>();
        c->thisfloor = s;
        c->thistype = t;
        c->thisnum = n;
        Button* b = item->AddComponent<Button>();
        b->size = {290, 330};
        // Controller and button sit on the same item, so the captured pointer lives as long as the
        // button does.
        b->AddListener([c] { c->Buttonclick(); });
        // Two frames share one place, green for placed and tan for not placed; the picture and
        // texts are made after them so that they lie on top.
        c->boximgs[0] = Node(item, "Placed", {0, 0});
        Box(c->boximgs[0], {290, 330}, Color::Rgb(0x8fd46a), 24);
        Box(Node(c->boximgs[0], "Inner", {0, 10}), {262, 290}, kCream, 18);
        c->boximgs[1] = Node(item, "NotPlaced", {0, 0});
        Box(c->boximgs[1], {290, 330}, Color::Rgb(0xe9d8b8), 24);
        Box(Node(c->boximgs[1], "Inner", {0, 10}), {262, 290}, kCream, 18);
        c->image = Pic(Node(item, "Picture", {0, 40}), f->Sprite(s, t, n), {230, 210});
        Text* name = Label(Node(item, "Name", {0, -90}), f->가구이름[s][t][n - 1], {270, 40}, 24, kInk);
        name->style.bold = true;
        c->caption = Label(Node(item, "Caption", {14, -132}), "", {200, 40}, 28, kGreenInk);
        c->priceIcon = Node(item, "StarIcon", {-100, -132});
        Pic(c->priceIcon, "icon_star", {36, 36});
        // The detail panel's preview of this piece.
        c->exampleImg =
            Node(previews, "S" + std::to_string(s) + "T" + std::to_string(t) + "N" + std::to_string(n), {0, 0}, false);
        Pic(c->exampleImg, f->Sprite(s, t, n), {340, 280});
      }
    }
  }
}
}  // namespace

GameObject* BuildAlumniFurniture(GameObject* hallRoot, AlumniManager* m, const GameConfig& config) {
  auto* f = m->gameObject->AddComponent<AlumniFurniture>();
  f->furnitureCSV = TextAsset::Load(config.dataDir, "furnitureCSV");
  // The scene is laid out from the catalogue, so it is read now rather than at Awake.
  f->LoadCatalogue();
  PlacedPictures(f, m);

  GameObject* panel = HallModal(hallRoot, "FurniturePanel", {1020, 1640}, {540, 960});
  AlumniLabel(Node(panel, "Title", {540, 1712}), AUI::가구관리, {700, 80}, 52)->style.bold = true;
  IconButton(panel, "CloseButton", {985, 1732}, 90, "icon_close", [panel] { panel->SetActive(false); });
  for (int i = 0; i < AlumniFurniture::kStoreys; ++i) {
    Button* tab = MakeButton(panel, "Tab" + std::to_string(i), {165.0f + 250.0f * static_cast<float>(i), 1590},
                             {236, 96}, "button_yellow", -1, [f, i] { f->TapbuttonClick(i); });
    // Adding i works only while the four storey texts have consecutive numbers.
    AlumniLabel(Node(tab->gameObject, "Label", {0, 2}), AUI::일층 + i, {200, 70}, 36)->style.bold = true;
    GameObject* lock = Node(tab->gameObject, "Lock", {88, 28}, false);
    Pic(lock, "icon_lock", {52, 52});
    f->tapButtons.push_back(tab);
    f->tapLocks.push_back(lock);
  }
  GameObject* previews = BuildDetail(hallRoot, f);
  BuildCatalogue(panel, f, previews);
  // The panel is still hidden here; showing it is left to the caller.
  return panel;
}
