/*
 * Assembles the graduation panel, its cards, the single-floor view and the HUD switch from scene
 * nodes, and stores the created widgets in the components that fill and animate them later.
 * BuildGraduationPanel adds the GraduationInfo before anything else, because cards and floor view
 * both store widgets in it and call it from their buttons. The button callbacks capture raw
 * pointers, which holds because each button sits under the same root as the object it captures.
 */
#include "chicks/GraduationPanelBuilder.h"

#include <string>

#include "art/Palette.h"
#include "art/SkeletonNames.h"
#include "chicks/AutoStartGarduateButton.h"
#include "chicks/FloorNameLabel.h"
#include "chicks/GraduationInfo.h"
#include "chicks/NewGraduationAlram.h"
#include "core/TotalTextManager.h"
#include "platform/GameObject.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"
#include "ui/SceneKit.h"

using namespace kit;
using UI = TotalTextManager::UITexts;
using namespace SkeletonNames;

namespace {
const Color kInk = art::kTextInk;

// Frame pictures by grade; grade 0 shares the hidden card's frame.
const std::vector<std::string> kFrames = {"panel", "button_green", "button_blue", "button_red", "button_yellow"};

// An empty set leaves the skeleton unassigned, for figures whose kind is known only when they are
// filled. Passing active as false creates the node hidden, as for the two effects and the floor
// view's chicks.
SkeletonAnimation* Figure(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, std::string_view set = "",
                          bool active = true) {
  GameObject* o = Node(parent, name, pos, active);
  auto* s = o->AddComponent<SkeletonAnimation>();
  s->size = size;
  if (!set.empty()) s->SetSkeletonData(set);
  return s;
}

// A notice for a kind that graduated for the first time; filled by Setting.
void NoticePrefab(GameObject* root) {
  auto* a = root->AddComponent<NewGraduationAlram>();
  // The backdrop is a sibling of the notice's panel, not its parent, so switching it off when a
  // newer notice comes in front leaves this panel visible. As a raycast target over the full 1080
  // by 1920 area it takes the presses meant for what lies behind.
  a->backdrop = Node(root, "Backdrop", {540, 960});
  Box(a->backdrop, {1080, 1920}, Color(0.1f, 0.07f, 0.04f, 0.35f))->raycastTarget = true;
  GameObject* p = Node(root, "Panel", {540, 960});
  Pic(p, "panel", {760, 720})->raycastTarget = true;
  Pic(Node(p, "Badge", {-290, 290}), "badge_new", {120, 120});
  UiLabel(Node(p, "Title", {0, 290}), UI::새졸업생, {480, 80}, 48, kInk)->style.bold = true;
  a->SG = Figure(p, "Figure", {0, 100}, {220, 260});
  a->nameText = Label(Node(p, "Name", {0, -90}), "", {680, 70}, 42, kInk);
  a->nameText->style.bold = true;
  a->desText = Label(Node(p, "Description", {0, -185}), "", {680, 110}, 30, kInk);
  MakeButton(
      p, "CloseButton", {0, -300}, {300, 90}, "button_green", UI::확인, [a] { a->DeleteThis(); }, 36);
}

GameObject* BuildCard(GameObject* cards, GraduationInfo* info, GameObject* root, int i) {
  // Three columns, filled row by row through integer division: card 4 is column 1, row 1, at (0,
  // 160), and card 14, the last, is column 2, row 4, at (320, -410).
  const Vec2 pos{-320.0f + 320.0f * static_cast<float>(i % 3), 350.0f - 190.0f * static_cast<float>(i / 3)};
  GameObject* card = Node(cards, "Card_" + std::to_string(i), pos);
  Pic(card, "panel", {300, 180});
  auto* f = card->AddComponent<GraduationInfo_floor>();
  // Zero-based, like the index that a single reveal names, while the storey label below gets i +
  // 1: card 0 is titled storey 1.
  f->thisNum = i;
  f->boximgs = kFrames;
  f->alarm = NoticePrefab;
  // All cards share the panel root as notice parent. Notices settle which backdrop shows by
  // walking their siblings, so a parent per card would let several backdrops dim the screen
  // together.
  f->noticeParent = root;
  // A revealed card opens its floor on its own.
  auto* open = card->AddComponent<Button>();
  open->size = {300, 180};
  // The listener is attached for good and asks revealed() at each press, so a silhouette card
  // ignores presses without its button being switched on and off.
  open->AddListener([f, info, i] {
    if (f->revealed()) info->ShowNowfloorInfo(i);
  });
  GameObject* floorName = Node(card, "Floor", {0, 68});
  Label(floorName, "", {260, 36}, 26, kInk);
  floorName->AddComponent<FloorNameLabel>()->floor = i + 1;
  for (int k = 0; k < 5; ++k) {
    // Frames are 56 apart, from x -112 to 112, and 52 wide, which leaves a gap of 4. The figure
    // hangs under its frame, so it moves with it.
    GameObject* frame = Node(card, "Frame_" + std::to_string(k), {-112.0f + 56.0f * static_cast<float>(k), 4});
    f->boxes[k] = Pic(frame, kFrames[0], {52, 76});
    f->SG[k] = Figure(frame, "Chick", {0, 0}, {48, 62});
  }
  Pic(Node(card, "HeartIcon", {-118, -62}), "icon_heart", {34, 34});
  f->heartAmounttext = Label(Node(card, "Heart", {-50, -62}), "0", {100, 36}, 26, kInk, TextAlign::Left);
  Pic(Node(card, "FeatherIcon", {22, -62}), "icon_feather", {34, 34});
  f->featherAmounttext = Label(Node(card, "Feather", {90, -62}), "0", {100, 36}, 26, kInk, TextAlign::Left);
  return card;
}

// Builds the view hidden and hands its widgets to info. There is a single view for all storeys:
// its contents are replaced when another storey is shown.
void BuildFloorView(GameObject* panel, GraduationInfo* info) {
  GameObject* v = Node(panel, "FloorView", {0, 0}, false);
  Pic(v, "panel", {960, 1000})->raycastTarget = true;  // covers the cards below
  info->floorView = v;
  info->nowFloor = Label(Node(v, "Floor", {0, 400}), "", {600, 80}, 50, kInk);
  info->nowFloor->style.bold = true;
  info->classHeart = Label(Node(v, "Hearts", {0, 310}), "", {800, 70}, 40, kInk);
  for (int k = 0; k < 5; ++k) {
    GameObject* slot = Node(v, "Chick_" + std::to_string(k), {-360.0f + 180.0f * static_cast<float>(k), 60});
    // Figure and grade label are appended in the same pass, so index k means the same slot in both
    // lists. Keep them paired when changing the slot count.
    info->chickens.push_back(Figure(slot, "Figure", {0, 0}, {150, 190}, "", false));
    info->chickenGrades.push_back(Label(Node(slot, "Grade", {0, -130}), "", {170, 50}, 30, kInk));
  }
  // The arrow buttons pass -1 in place of a UI text number, because their caption is a plain
  // character added as a label of its own.
  Button* prev =
      MakeButton(v, "PrevButton", {-300, -300}, {200, 110}, "button_yellow", -1, [info] { info->BeforeButton(); });
  Label(Node(prev->gameObject, "Label", {0, 2}), "<", {180, 100}, 60, kInk)->style.bold = true;
  Button* next =
      MakeButton(v, "NextButton", {300, -300}, {200, 110}, "button_yellow", -1, [info] { info->NextButton(); });
  Label(Node(next->gameObject, "Label", {0, 2}), ">", {180, 100}, 60, kInk)->style.bold = true;
  // Only hides the view, so the cards underneath keep their state. It must not call Close, which
  // would end the results and send the round event.
  IconButton(v, "BackButton", {420, 440}, 90, "icon_close", [v] { v->SetActive(false); });
}
}  // namespace

GameObject* BuildGraduationPanel(GameObject* panelsCanvas) {
  GameObject* root = Modal(panelsCanvas, "GraduationPanel", {1000, 1600});
  GameObject* p = root->Find("Panel");
  auto* info = root->AddComponent<GraduationInfo>();

  GameObject* title = Node(p, "Title", {0, 720});
  Pic(title, "panel_header", {700, 120});
  UiLabel(Node(title, "Text", {0, 0}), UI::졸업결과, {660, 100}, 54, kInk)->style.bold = true;

  Pic(Node(p, "HeartIcon", {-380, 600}), "icon_heart", {70, 70});
  info->totalHeart = Label(Node(p, "TotalHeart", {-170, 600}), "", {320, 70}, 42, kInk, TextAlign::Left);
  info->totlaHeart동문회 =
      Label(Node(p, "TotalHeartAlumni", {180, 600}), "", {320, 70}, 42, Color::Rgb(0x2f7d32), TextAlign::Left);
  Pic(Node(p, "FeatherIcon", {-380, 510}), "icon_feather", {70, 70});
  info->totalFeather = Label(Node(p, "TotalFeather", {-170, 510}), "", {320, 70}, 42, kInk, TextAlign::Left);
  info->totalFeather동문회 =
      Label(Node(p, "TotalFeatherAlumni", {180, 510}), "", {320, 70}, 42, Color::Rgb(0x2f7d32), TextAlign::Left);
  // The effects sit at the same positions as the heart and feather icons and are made after them.
  // Moving an icon means moving its effect too.
  info->SGs[0] = Figure(p, "HeartEffect", {-380, 600}, {96, 96}, kHeart, false);
  info->SGs[1] = Figure(p, "FeatherEffect", {-380, 510}, {96, 96}, kFeather, false);

  GameObject* cards = Node(p, "Cards", {0, 0});
  // Cards are appended in index order, so a card's place in the list equals its thisNum.
  for (int i = 0; i < kGraduationCards; ++i) info->floorGraduatinolist.push_back(BuildCard(cards, info, root, i));

  info->Okbuttons[0] = MakeButton(
                           p, "ShowOneButton", {-240, -660}, {420, 120}, "button_yellow", UI::결과하나씩보기,
                           [info] { info->OneOpen(); }, 38)
                           ->gameObject;
  info->Okbuttons[1] = MakeButton(
                           p, "ShowAllButton", {240, -660}, {420, 120}, "button_green", UI::결과전부보기,
                           [info] { info->AllOpen(); }, 38)
                           ->gameObject;
  info->Okbuttons[2] =
      MakeButton(
          p, "CloseButton", {0, -660}, {420, 120}, "button_green", UI::확인, [info] { info->Close(); }, 44)
          ->gameObject;
  // The close button overlaps both reveal buttons: they span x -450 to -30 and 30 to 450, while it
  // spans -210 to 210. It therefore starts hidden, and the two sets must not be shown together.
  info->Okbuttons[2]->SetActive(false);

  // Added last, so the view lies in front of the cards and the buttons made before it.
  BuildFloorView(p, info);
  return root;
}

// Starts the switch with the grey box, entry 1 of boxOnOff, and entry 2 of inimgs, so both lists
// must keep at least that many pictures. The bubble stays hidden until the switch shows it.
Button* BuildAutoGraduateSwitch(GameObject* hud, Vec2 pos) {
  GameObject* o = Node(hud, "AutoStartButton", pos);
  auto* sw = o->AddComponent<AutoStartGarduateButton>();
  sw->boxOnOff = {"button_green", "button_grey"};
  sw->inimgs = {"icon_auto", "icon_auto", "icon_auto"};
  sw->boxImg = Pic(o, sw->boxOnOff[1], {120, 120});
  auto* b = o->AddComponent<Button>();
  b->size = {120, 120};
  b->AddListener([sw] { sw->AutoStartGraduateOnOff(); });
  sw->SG = Figure(o, "Box", {0, 0}, {110, 110}, kBox);
  sw->inImg = Pic(Node(o, "In", {0, 0}), sw->inimgs[2], {70, 70});
  // Kept left of the switch so it stays on screen at the right edge.
  GameObject* bubble = Node(o, "Description", {-200, 140}, false);
  Pic(bubble, "panel", {560, 100});
  sw->des = Label(Node(bubble, "Text", {0, 0}), "", {530, 80}, 32, kInk);
  sw->desobj = bubble;
  return b;
}
