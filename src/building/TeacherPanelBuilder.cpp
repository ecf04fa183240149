/*
 * Builds the staff room panel with its four teacher cards and three popups, and wires them to one
 * TeacherManager. The builder sets up layout, labels and callbacks; which mark, figure or name
 * appears is decided later by TeacherManager::UpdateGUI. Presses on cards, on the hire button and
 * on the assign button all end in that component. AddTeacherBubble separately gives a teacher
 * figure on a storey its speech bubble.
 */
#include "building/TeacherPanelBuilder.h"

#include <string>

#include "art/ArtKit.h"
#include "building/PriceButton.h"
#include "building/TeacherManager.h"
#include "building/TeacherTextMaker.h"
#include "core/TotalTextManager.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "ui/SceneKit.h"

using namespace kit;
using UI = TotalTextManager::UITexts;

namespace {
const Color kInk = art::kTextInk;
const Color kCardFace = Color::Rgb(0xfff6e0);

// A rounded box with the school's ink edge, as the panels draw them.
Image* Framed(GameObject* o, Vec2 size, Color fill, float radius) {
  Image* i = Box(o, size, Color::White());
  // The painter is kept and runs after this function has returned, so fill and radius are captured
  // by value.
  i->shape = [fill, radius](Painter& p, Rect r) { art::Box(p, art::Inset(r, 3), radius, fill, 4); };
  return i;
}

// No skin is chosen here; TeacherManager dresses the figure once the class and teacher are known.
SkeletonAnimation* Figure(GameObject* parent, Vec2 pos, float size) {
  auto* sg = Node(parent, "Figure", pos)->AddComponent<SkeletonAnimation>();
  sg->size = {size, size};
  sg->SetAnimation("idle", true);
  return sg;
}

// A mark at the foot of a card: a coloured pill with a label (and an icon).
GameObject* MarkPill(GameObject* card, const char* name, Color fill, int uiText, const char* icon) {
  GameObject* m = Node(card, name, {0, -172}, false);
  Framed(m, {330, 76}, fill, 38);
  // An icon pushes the label aside: the icon covers -143 to -93, and a label 240 wide centred on
  // 28 starts at -92. Without an icon the label is centred and 300 wide.
  const float textX = icon ? 28 : 0;
  if (icon) Pic(Node(m, "Icon", {-118, 0}), icon, {50, 50});
  // A negative uiText leaves the pill without a fixed label, for a caller that adds its own.
  if (uiText >= 0)
    UiLabel(Node(m, "Label", {textX, 1}), uiText, {icon ? 240.0f : 300.0f, 64}, 32, kInk)->style.bold = true;
  return m;
}

// More than one line makes the box taller and the type smaller, 40 instead of 46.
Text* Heading(GameObject* panel, int uiText, float y, float lines = 1) {
  Text* t = UiLabel(Node(panel, "Title", {0, y}), uiText, {620, 76 * lines}, lines > 1 ? 40 : 46, kInk);
  t->style.bold = true;
  return t;
}

Text* NameLabel(GameObject* panel, float y) {
  Text* t = Label(Node(panel, "Name", {0, y}), "", {620, 64}, 42, kInk);
  t->style.bold = true;
  return t;
}

// The cards' stand-in for a teacher nobody has met: a grey head with a "?".
GameObject* Unknown(GameObject* card, Vec2 pos) {
  // Shares its spot with the card's figure; UpdateGUI shows exactly one of the two.
  GameObject* u = Node(card, "Unknown", pos, false);
  Image* head = Box(u, {200, 200}, Color::White());
  head->shape = [](Painter& p, Rect r) { art::Disc(p, r.center(), r.w / 2 - 4, Color::Rgb(0xd9d2c6), 4); };
  Label(Node(u, "Mark", {0, 4}), "?", {160, 160}, 120, Color::Rgb(0xfffaf0))->style.bold = true;
  return u;
}
}  // namespace

GameObject* BuildTeacherPanel(GameObject* panelsCanvas) {
  GameObject* root = Modal(panelsCanvas, "TeacherManagePanel", {940, 1300});
  GameObject* panel = root->Find("Panel");
  // The component sits on the root and the popups are built under that root, so hiding its
  // gameObject closes the popups from view as well.
  auto* m = root->AddComponent<TeacherManager>();
  m->titleName = Label(Node(panel, "Title", {0, 575}), "", {700, 80}, 52, kInk);
  m->titleName->style.bold = true;
  m->nowDes = Label(Node(panel, "Effect", {0, 470}), "", {820, 110}, 30, kInk);
  IconButton(panel, "CloseButton", {420, 600}, 90, "icon_close", [root] { root->SetActive(false); });

  for (int i = 0; i < TeacherManager::kTeachers; ++i) {
    const int k = i + 1;
    // Teachers 1 and 2 form the upper row, 3 and 4 the lower. Cards are 404 by 450, so centres 424
    // apart across and 470 apart down leave a gap of 20 both ways.
    const Vec2 at{i % 2 == 0 ? -212.0f : 212.0f, i < 2 ? 170.0f : -300.0f};
    GameObject* card = Node(panel, "Teacher" + std::to_string(k) + "Button", at);
    m->buttonImgs[i] = Framed(card, {404, 450}, kCardFace, 34);
    auto* b = card->AddComponent<Button>();
    b->size = {404, 450};
    // Captures k by value, since the listener outlives the loop pass. TeacherButtonClick counts
    // from 1 while the arrays count from 0.
    b->AddListener([m, k] { m->TeacherButtonClick(k); });
    m->teacherbuttons[i] = b;
    m->buttonNames[i] = NameLabel(card, 180);
    m->buttonNames[i]->size = {370, 60};
    m->buttonNames[i]->style.size = 34;
    m->buttonSGs[i] = Figure(card, {0, 10}, 250);
    m->unknownFigures[i] = Unknown(card, {0, 10});
    // All four marks occupy the same place on the card, and UpdateGUI shows the one that CardFor
    // returns.
    m->nowTeacher[i] = MarkPill(card, "Now", art::kGreen, TeacherManager::kNowMark, nullptr);
    m->readyTeacher[i] = MarkPill(card, "Ready", Color::Rgb(0x8fcdf5), TeacherManager::kReadyMark, nullptr);
    m->cantTeacher[i] = MarkPill(card, "Cant", Color::Rgb(0xd6cfc4), UI::고용불가, "icon_lock");
    // Passes -1 because this pill carries the hiring price instead of a fixed text. The price
    // label below repeats MarkPill's offset of 28 and width of 240 to clear the feather.
    m->canTeacher[i] = MarkPill(card, "Can", art::kGold, -1, "icon_feather");
    m->canPrices[i] = Label(Node(m->canTeacher[i], "Price", {28, 1}), "", {240, 64}, 36, kInk);
    m->canPrices[i]->style.bold = true;
  }

  // Why the teacher cannot come yet.
  GameObject* need = Modal(root, "NeedPopup", {760, 960});
  GameObject* np = need->Find("Panel");
  Heading(np, TeacherManager::kNeedTitle, 400);
  m->need_SG = Figure(np, {0, 190}, 280);
  m->need_name = NameLabel(np, 20);
  m->need_des = Label(Node(np, "Description", {0, -150}), "", {660, 230}, 32, kInk);
  MakeButton(
      np, "OkButton", {0, -380}, {300, 100}, "button_green", UI::확인, [need] { need->SetActive(false); }, 40);
  m->needPopup = need;

  // Hiring the next teacher.
  GameObject* hire = Modal(root, "HirePopup", {760, 1040});
  GameObject* hp = hire->Find("Panel");
  Heading(hp, TeacherManager::kHireTitle, 440);
  IconButton(hp, "CancelButton", {340, 480}, 80, "icon_close", [hire] { hire->SetActive(false); });
  m->gett_SG = Figure(hp, {0, 230}, 280);
  m->gett_name = NameLabel(hp, 60);
  m->gett_des = Label(Node(hp, "Description", {0, -110}), "", {660, 230}, 30, kInk);
  m->gett_price = Label(Node(hp, "Price", {0, -270}), "", {620, 64}, 38, kInk);
  m->gett_price->style.bold = true;
  // Created without a callback because the press must go through the PriceButton, which can only
  // be added once the button exists.
  Button* hireButton = MakeButton(hp, "HireButton", {0, -400}, {440, 116}, "button_green", UI::담임고용, nullptr, 40);
  Pic(Node(hireButton->gameObject, "FeatherIcon", {-160, 0}), "icon_feather", {56, 56});
  GameObject* hireLabel = hireButton->gameObject->Find("Label");
  // Moved right and narrowed to make room for the feather icon.
  hireLabel->transform.localPosition.x = 30;
  hireLabel->GetComponent<Text>()->size = {330, 100};
  auto* priced = hireButton->gameObject->AddComponent<PriceButton>();
  priced->button = hireButton;
  priced->face = hireButton->gameObject->GetComponent<Image>();
  priced->cost = m->gett_price;
  priced->feathers = true;
  // Price and purchase are looked up through m at the time of use, so this one button serves
  // whichever teacher was clicked last. A press runs Press, then Short, which asks HirePrice, and
  // reaches Getteacher only when the balance suffices.
  priced->price = [m] { return m->HirePrice(); };
  priced->buy = [m] { m->Getteacher(); };
  hireButton->AddListener([priced] { priced->Press(); });
  m->getTeacherpopup = hire;

  // Assigning a teacher already hired (free).
  GameObject* pick = Modal(root, "AssignPopup", {760, 800});
  GameObject* pp = pick->Find("Panel");
  // At 1.6 lines the heading box is about 122 high, giving the question space to wrap.
  Heading(pp, TeacherManager::kAssignQuestion, 290, 1.6f);
  IconButton(pp, "CancelButton", {340, 360}, 80, "icon_close", [pick] { pick->SetActive(false); });
  m->pick_SG = Figure(pp, {0, 90}, 280);
  m->pick_name = NameLabel(pp, -90);
  // A plain button suffices here: this popup opens only for teachers already hired, so there is no
  // balance to check.
  MakeButton(
      pp, "AssignButton", {0, -265}, {420, 116}, "button_green", UI::담임지정, [m] { m->Getteacher(); }, 42);
  m->pickTeacherpopup = pick;
  return root;
}

void AddTeacherBubble(GameObject* teacherFigure, int storey) {
  GameObject* bubble = Node(teacherFigure, "Bubble", {-60, 160}, false);
  Image* cloud = Box(bubble, {440, 120}, Color::White());
  cloud->shape = [](Painter& p, Rect r) {
    const Color fill = Color::Rgb(0xfffdf5);
    // The tail points down at the teacher's head, right of the middle.
    const float x = r.x + r.w * 0.6f;
    // The y axis points up here, so the tip at r.y + 2 is the lowest point. The tail's root at r.y
    // + 32 reaches 6 into the box, which starts at r.y + 26.
    art::Shape(p, {{x - 20, r.y + 32}, {x + 20, r.y + 32}, {x + 18, r.y + 2}}, fill, 4);
    art::Box(p, {r.x + 3, r.y + 26, r.w - 6, r.h - 29}, 36, fill, 4);
    // Has to be drawn last, or the box's lower edge would cut across the tail.
    p.FillRect({x - 15, r.y + 22, 31, 14}, fill);  // opens the box edge over the tail's root
  };
  // The tail takes up the foot of the bubble, so the box spans 26 to 117 of the 120 height. Its
  // middle is about 11 above the bubble's centre, and the text is raised to match.
  Text* line = Label(Node(bubble, "Text", {0, 11}), "", {400, 84}, 30, kInk);
  line->style.bold = true;
  // Attached to the figure and not to the bubble, so hiding the bubble does not deactivate the
  // object this component lives on.
  auto* talk = teacherFigure->AddComponent<TeacherTextMaker>();
  talk->textbox = bubble;
  talk->text = line;
  talk->first = storey;
}
