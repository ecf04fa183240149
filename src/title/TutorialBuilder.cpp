/*
 * Builds the tutorial as a chain of full-screen steps on one inactive canvas and stores each step
 * in the TutorialManager's matching field. BuildTutorial looks up the real controls by name, so
 * the floors and panels they belong to must exist before it runs. Panel gives every step the same
 * overlay, bubble and button reference, while Confirm makes the two questions that steps 06 and 09
 * receive. The root it returns is what TitleSetting activates for a new player, so it has to be
 * built before the title that is given it.
 */
#include "title/TutorialBuilder.h"

#include <string>

#include "core/TotalTextManager.h"
#include "hud/ShowingText.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/render/Canvas.h"
#include "round/MainGameManager.h"
#include "title/TutoStringPlay.h"
#include "title/TutorialManager.h"
#include "ui/ModalPanel.h"
#include "ui/SceneKit.h"

using namespace kit;
using UI = TotalTextManager::UITexts;

namespace {
// Lines of the tutorial table.
enum Line : int {
  kWelcome = 0,
  kBuyFirst = 1,
  kOpenManage = 2,
  kOpenLevel = 3,
  kLevelUp = 4,
  kCloseLevel = 5,
  kStart = 6,
  kConfirmStart = 7,
  kTapEgg = 8,
  kHatched = 9,
  kTapPopup = 10,
  kAllGraduated = 11,
  kConfirmEnd = 12,
  kShowResults = 13,
  kCollect = 14,
  kBuildSecond = 15,
  kBuySecond = 16,
  kOpenInstant = 17,
  kConfirmInstant = 18,
  kFarewell = 19,
  kSkip = 20,
  kStartQuestion = 21,
  kEndQuestion = 22,
  kTapOn = 23,
};

// Heights of the bubble's centre, counted from the canvas's bottom. A step may shift them:
// kBubbleLow - 420 gives 140 for steps 04 and 05.
constexpr float kBubbleTop = 1560;
constexpr float kBubbleLow = 560;
const Color kDim(0.05f, 0.04f, 0.08f, 0.5f);

// The label is made empty; the line number goes to the ShowingText_Tutorial on the same object.
Text* TutorialLabel(GameObject* o, int line, Vec2 size, float fontSize) {
  Text* t = Label(o, "", size, fontSize, art::kTextInk);
  o->AddComponent<ShowingText_Tutorial>()->uiText = line;
  return t;
}

GameObject* Bubble(GameObject* panel, int line, float y) {
  GameObject* b = Node(panel, "Bubble", {540, y});
  Pic(b, "panel", {980, 290})->raycastTarget = true;
  TutorialLabel(Node(b, "Text", {0, 0}), line, {900, 240}, 38);
  return b;
}

// Step is the component type of one tutorial step and must have a `button` field. The slot is a
// reference to the manager's own pointer, so the step is registered as it is built. The button is
// an existing control elsewhere in the scene, or nullptr for a step without one, such as 08 and
// 16. The step starts inactive, so callers can still set further fields on the returned component
// before it first opens.
template <class Step>
Step* Panel(GameObject* root, GameObject*& slot, const std::string& id, GameObject* button, int line, float y) {
  GameObject* p = Node(root, "TutorialStep" + id, {0, 0}, false);
  p->AddComponent<ModalPanel>();  // read like a panel: corner notices wait instead of covering what it points at
  Image* dim = Box(Node(p, "Overlay", {540, 960}), {1080, 1920}, kDim);
  dim->raycastTarget = true;  // the rest of the screen takes no taps
  Bubble(p, line, y);
  auto* step = p->AddComponent<Step>();
  step->button = button;
  slot = p;
  return step;
}

// A question before the semester starts or ends; its yes is the real control's action.
GameObject* Confirm(GameObject* root, const std::string& name, int question, std::function<void()> yes) {
  GameObject* c = Modal(root, name, {820, 520}, {540, 900});
  GameObject* p = c->Find("Panel");
  TutorialLabel(Node(p, "Text", {0, 90}), question, {720, 200}, 44);
  MakeButton(
      p, "ConfirmButton", {0, -150}, {360, 120}, "button_green", UI::확인,
      [c, yes] {
        // Closed before the action runs, so the question is already gone when the semester starts
        // or ends. Both values are captured by copy because the tap comes long after Confirm has
        // returned.
        c->SetActive(false);
        yes();
      },
      44);
  return c;
}
}  // namespace

GameObject* BuildTutorial(Scene& scene) {
  // Names may be paths such as "Floor1/PlusButton". A control that is not found is logged and
  // gives nullptr, and its step is still built, with a null button.
  auto find = [&scene](std::string_view name) {
    GameObject* o = scene.FindByName(name);
    if (!o) Log::Warning("Tutorial: no " + std::string(name) + " to point at");
    return o;
  };
  GameObject* root = scene.CreateRoot("Tutorial");
  // Over the panels and the school, under the achievement notices and the title.
  root->AddComponent<Canvas>()->sortingOrder = 85;
  root->SetActive(false);
  auto* tm = root->AddComponent<TutorialManager>();

  // The manager is looked up at the tap, not now, so it need not exist while the tutorial is
  // built. The two questions are made before the steps and so lie under the steps' overlays.
  GameObject* startConfirm = Confirm(root, "StartConfirm", kStartQuestion, [] {
    if (MainGameManager::THIS) MainGameManager::THIS->GameStartButton();
  });
  GameObject* endConfirm = Confirm(root, "EndConfirm", kEndQuestion, [] {
    if (MainGameManager::THIS) MainGameManager::THIS->GameEndButton();
  });

  auto* s00 =
      Panel<Tutorial_game00>(root, tm->tutorial_gamePaenl00, "00", find("Floor1/PlusButton"), kWelcome, kBubbleTop);
  // Only the welcome step logs its text. The path relies on the child names that Bubble and Panel
  // give.
  s00->gameObject->Find("Bubble/Text")->AddComponent<TutoStringPlay>();
  Panel<Tutorial_game01>(root, tm->tutorial_gamePaenl01, "01", find("NewClassPanel/Panel/ConfirmButton"), kBuyFirst,
                         kBubbleTop);
  auto* s02 = Panel<Tutorial_game02>(root, tm->tutorial_gamePaenl02, "02", find("Floor1/ManageButton"), kOpenManage,
                                     kBubbleTop);
  GameObject* mark = Node(s02->gameObject, "FirstClassMark", {540, 400}, false);
  // Added last, the mark would be child 2; at index 1 the order is Overlay, mark, Bubble.
  mark->SetSiblingIndex(1);  // over the overlay, under the bubble and the copy
  s02->f1img = Box(mark, {1080, 520}, Color(1, 0.92f, 0.45f, 0.22f), 24);
  Panel<Tutorial_game03>(root, tm->tutorial_gamePaenl03, "03", find("ClassManagePanel/Panel/LevelUpButton"), kOpenLevel,
                         kBubbleTop);
  Panel<Tutorial_game04>(root, tm->tutorial_gamePaenl04, "04", find("ClassLVPanel/Panel/LevelUpConfirm"), kLevelUp,
                         kBubbleLow - 420);
  Panel<Tutorial_game05>(root, tm->tutorial_gamePaenl05, "05", find("ClassLVPanel/Panel/CloseButton"), kCloseLevel,
                         kBubbleLow - 420);
  auto* s06 = Panel<Tutorial_game06>(root, tm->tutorial_gamePaenl06, "06", find("StartButton"), kStart, kBubbleLow);
  s06->startPanel = startConfirm;
  // Points at the question's own button, which Confirm made above, instead of one found in the
  // scene.
  Panel<Tutorial_game06_1>(root, tm->tutorial_gamePaenl06_1, "06_1", startConfirm->Find("Panel/ConfirmButton"),
                           kConfirmStart, kBubbleTop);
  // GameStartAnimation::Offthis opens this step when the class-start banner ends, provided
  // nowIntuto is set.
  auto* s07 = Panel<Tutorial_game07>(root, tm->tutorial_gamePaenl07, "07", find("Egg"), kTapEgg, kBubbleLow + 200);
  // The note after the first hatch covers everything; a tap on it closes step 07.
  GameObject* note = Node(s07->gameObject, "HatchedNote", {540, 960}, false);
  Box(note, {1080, 1920}, Color(0.05f, 0.04f, 0.08f, 0.35f));
  auto* noteButton = note->AddComponent<Button>();
  noteButton->size = {1080, 1920};
  GameObject* s07obj = s07->gameObject;
  noteButton->AddListener([s07obj] { s07obj->SetActive(false); });
  GameObject* noteBubble = Bubble(note, kHatched, 0);
  // Bubble places itself at x 540 for a parent whose origin is the canvas's corner, but the note
  // is centred at (540, 960). Resetting to (0, 500) puts it at (540, 1460) on the canvas; left
  // alone, it would sit at x 1080.
  noteBubble->transform.localPosition = {0, 500, 0};
  // At -190 the line falls below the bubble, whose lower edge is at -145, so it is white to show
  // on the dark cover.
  TutorialLabel(Node(noteBubble, "TapOn", {0, -190}), kTapOn, {700, 60}, 32)->color = Color::White();
  s07->nextPanel = note;
  Panel<Tutorial_game08>(root, tm->tutorial_gamePaenl08, "08", nullptr, kTapPopup, kBubbleTop);
  auto* s09 =
      Panel<Tutorial_game09>(root, tm->tutorial_gamePaenl09, "09", find("EndButton"), kAllGraduated, kBubbleLow);
  s09->endPanel = endConfirm;
  Panel<Tutorial_game09_1>(root, tm->tutorial_gamePaenl09_1, "09_1", endConfirm->Find("Panel/ConfirmButton"),
                           kConfirmEnd, kBubbleTop);
  Panel<Tutorial_game10>(root, tm->tutorial_gamePaenl10, "10", find("GraduationPanel/Panel/ShowAllButton"),
                         kShowResults, kBubbleTop);
  Panel<Tutorial_game11>(root, tm->tutorial_gamePaenl11, "11", find("GraduationPanel/Panel/CloseButton"), kCollect,
                         kBubbleTop);
  Panel<Tutorial_game12>(root, tm->tutorial_gamePaenl12, "12", find("Floor2/PlusButton"), kBuildSecond, kBubbleTop);
  // The same control as in step 01, since both floors are bought through the one panel.
  Panel<Tutorial_game13>(root, tm->tutorial_gamePaenl13, "13", find("NewClassPanel/Panel/ConfirmButton"), kBuySecond,
                         kBubbleTop);
  Panel<Tutorial_game14>(root, tm->tutorial_gamePaenl14, "14", find("Floor2/InstantButton"), kOpenInstant, kBubbleTop);
  Panel<Tutorial_game15>(root, tm->tutorial_gamePaenl15, "15", find("InstantBuildCompletePanel/Panel/ConfirmButton"),
                         kConfirmInstant, kBubbleTop);
  // The last step has no control to point at, so it brings its own button, which calls TutoOn. The
  // bubble's lower edge is at 955 and the button's upper edge at 865, so they do not overlap.
  auto* s16 = Panel<Tutorial_game16>(root, tm->tutorial_gamePaenl16, "16", nullptr, kFarewell, 1100);
  MakeButton(
      s16->gameObject, "FinishButton", {540, 800}, {420, 130}, "button_green", UI::확인, [s16] { s16->TutoOn(); }, 46);

  // Skip stays over every step.
  Button* skip = MakeButton(
      root, "TutorialSkipButton", {900, 1790}, {420, 84}, "button_grey", -1, [tm] { tm->TutoSkip(); }, 30);
  // The button gets no text id of its own, because this wording comes from the tutorial table and
  // not from UITexts.
  TutorialLabel(Node(skip->gameObject, "Label", {0, 0}), kSkip, {400, 70}, 30);
  tm->skipButton = skip->gameObject;
  return root;
}
