/*
 * Creates the book's grid and detail view, plus the button that opens it, and hands the pieces to
 * PictorialBookManager and PitorialButtonSetting, which use them at run time. A press on a cell
 * goes through its PitorialButtonSetting, while the detail view's buttons call the manager
 * directly. Grid and detail share one panel, with the detail made last so that it lies on top. A
 * button from AddBookButton does nothing until BuildPictorialBook receives it, adds the opening
 * action and links its badge to this book.
 */
#include "book/PictorialBookBuilder.h"

#include "art/Palette.h"
#include "book/PictorialBookManager.h"
#include "book/PitorialAlarmSetting.h"
#include "book/PitorialButtonSetting.h"
#include "core/GameConfig.h"
#include "core/TotalTextManager.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "ui/SceneKit.h"

using namespace kit;
using UI = TotalTextManager::UITexts;

namespace {
const Color kInk = art::kTextInk;
const Color kFrame = Color::Rgb(0xfff3d6);
// The cell frames by grade D, C, B, A, S.
constexpr std::array<Color, 5> kGradeFrames{Color::Rgb(0xf1e2c4), Color::Rgb(0xd3eac4), Color::Rgb(0xc9def5),
                                            Color::Rgb(0xf4d2e7), Color::Rgb(0xffdf86)};

// Also the size of the detail view, which has to cover the whole panel.
constexpr Vec2 kPanelSize{1020, 1680};
constexpr Vec2 kCellSize{94, 128};
constexpr float kCellStep = 96;   // between the grades of one type
constexpr float kHalfStep = 520;  // between the two types of a row
constexpr float kFirstRowY = 545;
constexpr float kRowStep = 168;

// Two class types per row, their five grades side by side.
Vec2 CellPos(int type, int grade) {
  // The 48 is half a step, from a cell's left edge to its centre. Five steps make a block 480
  // wide, so the blocks span -500..-20 and 20..500. Type 5, grade 2 gives x = -500 + 520 + 192 +
  // 48 = 260 and y = 545 - 2 * 168 = 209.
  const float x = -500 + kHalfStep * static_cast<float>(type % 2) + kCellStep * static_cast<float>(grade) + 48;
  return {x, kFirstRowY - kRowStep * static_cast<float>(type / 2)};
}

void BuildCell(GameObject* grid, PictorialBookManager* book, int type, int grade) {
  // The same index that RewardOf uses, so the node names follow the reward order: type 3, grade 2
  // is 17.
  const int k = type * PictorialBookManager::kGrades + grade;
  // The picture beside the button, not under it: a disabled button greys what it holds, and
  // greyed chicks miss the posed-picture cache.
  GameObject* look = Node(grid, "Kind" + std::to_string(k), CellPos(type, grade));
  GameObject* o = Node(grid, "Cell" + std::to_string(k), CellPos(type, grade));
  auto* b = o->AddComponent<Button>();
  b->size = kCellSize;
  auto* cell = o->AddComponent<PitorialButtonSetting>();
  b->AddListener([cell] { cell->ButtonClick(); });
  cell->type = type;
  cell->grade = grade;
  cell->PB = book;
  cell->button = b;
  // The cell gets all five frame colours, though its box starts in the one for its own grade;
  // grade indexes the array directly and must be 0..4.
  cell->boxs = kGradeFrames;
  cell->Boximg = Box(look, kCellSize, kGradeFrames[grade], 18);
  auto* fig = Node(look, "Figure", {0, 4})->AddComponent<SkeletonAnimation>();
  fig->size = {kCellSize.x - 6, kCellSize.y - 22};
  fig->color = Color::Black();  // a silhouette until the first refresh says otherwise
  // Held in the idle's first pose: 80 chicks idling at once overflow the posed-picture
  // cache and a software frame of the book took 78 ms; the detail view's chick moves.
  fig->timeScale = 0;
  cell->SG = fig;
  // Starts hidden, its centre 14 in from the cell's top right corner, at (33, 50).
  cell->Alarm = Node(look, "Alarm", {kCellSize.x / 2 - 14, kCellSize.y / 2 - 14}, false);
  Pic(cell->Alarm, "badge_alarm", {34, 34});
}

void BuildDetail(GameObject* panel, PictorialBookManager* book) {
  GameObject* d = Node(panel, "Detail", {0, 0}, false);
  // Catches presses over the full panel, so that they do not fall through to what the detail view
  // covers, such as the panel's own CloseButton.
  Pic(d, "panel", kPanelSize)->raycastTarget = true;
  book->showOnePicto = d;
  Box(Node(d, "Frame", {0, 400}), {560, 560}, kFrame, 40);
  book->SG = Node(d, "Figure", {0, 400})->AddComponent<SkeletonAnimation>();
  book->SG->size = {480, 480};
  IconButton(d, "BackButton", {kPanelSize.x / 2 - 80, kPanelSize.y / 2 - 80}, 90, "icon_close",
             [book] { book->CloseOnePicto(); });
  book->nameText = Label(Node(d, "Name", {0, 60}), "", {860, 90}, 58, kInk);
  book->nameText->style.bold = true;
  book->kindText = Label(Node(d, "Kind", {0, -10}), "", {820, 56}, 36, Color::Rgb(0x8a6a44));
  book->desText = Label(Node(d, "Description", {0, -170}), "", {820, 240}, 36, kInk);

  GameObject* rp = Node(d, "RewardPanel", {0, -480});
  book->rewardPanel = rp;
  UiLabel(Node(rp, "Caption", {0, 120}), PitorialAlarmSetting::kRewardText, {700, 60}, 38, kInk)->style.bold = true;
  // The callback names no kind: ReceiveReward pays the one that ShowOnePicto stored last.
  Button* claim =
      MakeButton(rp, "ClaimButton", {0, 0}, {540, 140}, "button_green", -1, [book] { book->ReceiveReward(); });
  book->rewardImg = Pic(Node(claim->gameObject, "RewardIcon", {-200, 0}), "icon_heart", {76, 76});
  book->rewardAmount = Label(Node(claim->gameObject, "RewardAmount", {-40, 2}), "", {230, 90}, 46, kInk);
  book->rewardAmount->style.bold = true;
  book->rewardAmount->style.wrap = false;
  UiLabel(Node(claim->gameObject, "Label", {160, 2}), UI::받기, {190, 90}, 42, kInk)->style.bold = true;

  // Shares its place with RewardPanel. ShowOnePicto shows one or the other, or neither for an
  // unclaimed kind without a valid reward.
  GameObject* done = Node(d, "Claimed", {0, -480}, false);
  Box(done, {540, 120}, Color(1, 1, 1, 0.7f), 50);
  UiLabel(Node(done, "Text", {0, 0}), PitorialAlarmSetting::kClaimedText, {520, 100}, 40, Color::Rgb(0x6b4a2a));
  book->claimedMark = done;
}
}  // namespace

GameObject* BuildPictorialBook(GameObject* panelsCanvas, const GameConfig& config, Button* bookButton) {
  GameObject* root = Modal(panelsCanvas, "PictorialBook", kPanelSize);
  auto* book = root->AddComponent<PictorialBookManager>();
  book->pictorialList = TextAsset::Load(config.dataDir, "pictorialList");
  // Parsed now because the badge asks this book for rewards before the panel is first opened; with
  // no rewards loaded RewardOf answers an invalid one, and no kind would count as waiting. Awake
  // then sees the table as loaded and skips it.
  book->LoadRewards();
  GameObject* panel = root->Find("Panel");
  UiLabel(Node(panel, "Title", {0, 770}), UI::도감, {600, 90}, 58, kInk)->style.bold = true;
  IconButton(panel, "CloseButton", {kPanelSize.x / 2 - 70, 780}, 90, "icon_close", [root] { root->SetActive(false); });
  book->countText = Label(Node(panel, "Count", {0, 690}), "", {700, 60}, 40, kInk);

  GameObject* grid = Node(panel, "Grid", {0, 0});
  book->grid = grid;
  for (int t = 0; t < PictorialBookManager::kTypes; ++t) {
    const Vec2 first = CellPos(t, 0);
    // Centred over the third of the five cells. The 82 is half a cell (64) plus half the label
    // (18), so the label rests on the cell's top edge; with a row step of 168 that leaves 4 units
    // below the row above.
    Text* name = Label(Node(grid, "Class" + std::to_string(t), {first.x + 2 * kCellStep, first.y + 82}), "",
                       {5 * kCellStep, 36}, 28, Color::Rgb(0x6b4a2a));
    name->style.bold = true;
    book->classLabels.push_back(name);
    for (int g = 0; g < PictorialBookManager::kGrades; ++g) BuildCell(grid, book, t, g);
  }
  UiLabel(Node(panel, "Hint", {0, -790}), PitorialAlarmSetting::kHintText, {900, 70}, 32, Color::Rgb(0x6b4a2a));
  BuildDetail(panel, book);

  if (bookButton) {
    bookButton->AddListener([root] { root->SetActive(true); });
    // Without this link the badge would also count kinds whose table row pays nothing.
    if (auto* alarm = bookButton->gameObject->GetComponent<PitorialAlarmSetting>()) alarm->book = book;
  }
  return root;
}

// The button gets no action here, since the panel it opens may not exist yet. Badge offset and
// size scale with the diameter: at 100 the badge is 34 wide and sits 36 right of and above the
// centre.
Button* AddBookButton(GameObject* parent, Vec2 pos, float diameter) {
  Button* b = IconButton(parent, "BookButton", pos, diameter, "icon_book", nullptr);
  auto* setting = b->gameObject->AddComponent<PitorialAlarmSetting>();
  GameObject* alarm = Node(b->gameObject, "Alarm", {diameter * 0.36f, diameter * 0.36f}, false);
  Pic(alarm, "badge_alarm", {diameter * 0.34f, diameter * 0.34f});
  setting->buttonAlarm = alarm;
  return b;
}
