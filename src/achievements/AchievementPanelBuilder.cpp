/*
 * Assembles the achievement UI in code: a root carrying the registry, list controller, event
 * binding and notice stack, and a modal panel whose widgets are handed to the list controller.
 * BuildItem lays out what entries and notices have in common; BuildEntry and BuildNotice complete
 * it and are stored as templates that run later, once per instance. The managers are made before
 * the panel because its close button and filter callbacks capture the list controller. Definitions
 * and rewards both come from one loaded table asset.
 */
#include "achievements/AchievementPanelBuilder.h"

#include "achievements/AchievementIngameUISetting.h"
#include "achievements/AchievementManager.h"
#include "achievements/AchievementManagerV.h"
#include "achievements/AchievenmentListIngame.h"
#include "achievements/AchievenmentStack.h"
#include "achievements/FilterLabels.h"
#include "achievements/UIAchievement.h"
#include "art/Palette.h"
#include "core/GameConfig.h"
#include "core/TotalTextManager.h"
#include "platform/Scene.h"
#include "platform/render/Canvas.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Animator.h"
#include "round/InitScript.h"
#include "ui/ModalPanel.h"
#include "ui/SceneKit.h"

using namespace kit;

namespace {
const Color kInk = art::kTextInk;
const Color kTrack = Color::Rgb(0xe6d3b3);
const Color kFill = Color::Rgb(0x6bbf4e);
const Color kLockTint = Color(0.35f, 0.35f, 0.35f, 0.85f);

constexpr Vec2 kPanelSize{960, 1600};
constexpr Vec2 kListSize{880, 1180};
constexpr float kEntryHeight = 230;
constexpr Vec2 kNoticeSize{500, 150};

// The parts an item shares between a list entry and a notice.
UIAchievement* BuildItem(GameObject* g, float width, float height, bool entry) {
  auto* ui = g->AddComponent<UIAchievement>();
  Pic(Node(g, "Back", {0, 0}), "panel", {width, height});
  // Positions count from the item's centre, and the icon starts 24 in from the left edge: a 500 by
  // 150 notice gets a 93 wide icon centred at -179.5.
  const float iconSize = height * 0.62f;
  const float left = -width / 2 + iconSize / 2 + 24;
  GameObject* icon = Node(g, "Icon", {left, 0});
  ui->Icon = Pic(icon, "icon_trophy", {iconSize, iconSize});
  ui->OverlayIcon = Pic(Node(icon, "Overlay", {0, 0}, false), "icon_trophy", {iconSize, iconSize}, kLockTint);
  const float textX = left + iconSize / 2 + 20;
  // The bracket is the width already used from the left edge. An entry also keeps 220 free on the
  // right for its receive button, a notice just a margin of 20: there textX is -113, so 500 - 137
  // - 20 leaves 343 for the text.
  const float textW = entry ? width - (textX + width / 2) - 220 : width - (textX + width / 2) - 20;
  const float cx = textX + textW / 2;
  ui->Title = Label(Node(g, "Title", {cx, height * 0.26f}), "", {textW, height * 0.26f}, entry ? 40 : 32, kInk,
                    TextAlign::Left);
  ui->Title->style.bold = true;
  ui->Description =
      Label(Node(g, "Description", {cx, 0}), "", {textW, height * 0.24f}, entry ? 28 : 24, kInk, TextAlign::Left);
  GameObject* bar = Node(g, "Bar", {cx, -height * 0.28f});
  Box(bar, {textW, 26}, kTrack, 13);
  ui->ProgressBar = Box(Node(bar, "Fill", {0, 0}), {textW, 26}, kFill, 13);
  // The fill is as large as its track, so progress shows through fillAmount and not through
  // resizing; 0 is an empty bar.
  ui->ProgressBar->fillAmount = 0;
  ui->Percent = Label(Node(g, "Percent", {cx, -height * 0.28f}), "", {textW, 30}, 24, kInk);
  return ui;
}

void BuildEntry(GameObject* g) {
  // The item is 16 lower than the row height, which leaves a gap of 16 between neighbouring
  // entries.
  UIAchievement* ui = BuildItem(g, kListSize.x - 20, kEntryHeight - 16, true);
  // Centred at 440 - 125 = 315 and 200 wide, the button spans 215 to 415. That fits between the
  // text, which ends at 210, and the entry's edge at 430, so a wider button needs a larger reserve
  // in BuildItem.
  Button* receive = MakeButton(g, "ReceiveButton", {kListSize.x / 2 - 125, 0}, {200, 170}, "button_green", -1,
                               [ui] { ui->RewardReceiveButton(); });
  ui->receiveButton = receive;
  ui->rewardImg = Pic(Node(receive->gameObject, "RewardIcon", {0, 28}), "icon_heart", {70, 70});
  ui->rewardText = Label(Node(receive->gameObject, "RewardText", {0, -42}), "", {190, 50}, 34, kInk);
  ui->rewardText->style.bold = true;
  // A chick cheering over the button while the reward is handed out.
  auto* sg = Node(g, "Sparkle", {kListSize.x / 2 - 125, 10}, false)->AddComponent<SkeletonAnimation>();
  sg->size = {170, 170};
  ui->SG = sg;
}

void BuildNotice(GameObject* g) {
  // A notice gets no receive button, reward parts or sparkle, so those pointers are not set here.
  UIAchievement* ui = BuildItem(g, kNoticeSize.x, kNoticeSize.y, false);
  g->AddComponent<Animator>();
  (void)ui;
}

void BuildStack(GameObject* root, AchievenmentStack* stack) {
  // Rows run downwards from each corner's anchor, so bottom anchors sit higher;
  // the top anchors sit below the currency bar.
  const float rows = 2 * stack->NoticeSpacing;
  // Gives 270 and 810, which leaves a margin of 20 at either side of a 1080 wide canvas.
  const float x0 = kNoticeSize.x / 2 + 20, x1 = 1080 - x0;
  // The bottom anchor is raised by two row spacings, so the third row is centred at 115 with its
  // lower edge 40 above the bottom. Showing more than three notices there needs a larger raise.
  const float yTop = 1920 - kNoticeSize.y / 2 - 150, yBottom = kNoticeSize.y / 2 + 40 + rows;
  // The order has to match the values of AchievementStackLocation, because GetCurrentStack uses
  // that value as the index.
  stack->StackPanels = {Node(root, "TopLeft", {x0, yTop}), Node(root, "TopRight", {x1, yTop}),
                        Node(root, "BottomLeft", {x0, yBottom}), Node(root, "BottomRight", {x1, yBottom})};
  stack->AchievementTemplate = BuildNotice;
}
}  // namespace

GameObject* BuildAchievementPanel(GameObject* panelsCanvas) {
  return BuildAchievementPanel(panelsCanvas, GameConfig{ResolveDataDir("", "")});
}

GameObject* BuildAchievementPanel(GameObject* panelsCanvas, const GameConfig& config) {
  Scene& scene = *panelsCanvas->scene();
  const TextAsset table = TextAsset::Load(config.dataDir, "AchievementListTable");

  GameObject* managers = scene.CreateRoot("Achievements");
  managers->AddComponent<Canvas>()->sortingOrder = 90;  // notices above the panels
  auto* am = managers->AddComponent<AchievementManager>();
  // The header and one row per achievement the game has: a longer table is not read past them.
  am->AchievementList = ParseAchievementDefinitions(CsvTable::Parse(table, 1 + InitScript::kAchievements));
  am->AutoLoad = true;
  am->DisplayAchievements = true;
  am->StackLocation = AchievementStackLocation::TopRight;
  auto* list = managers->AddComponent<AchievenmentListIngame>();
  // An existing binding is reused because a second one would destroy itself in Awake and take its
  // table with it.
  auto* binding = scene.FindObjectOfType<AchievementManagerV>(true);
  if (!binding) binding = managers->AddComponent<AchievementManagerV>();
  // ParseRewards reads this asset during Awake, so it must be assigned before the binding awakes;
  // otherwise the reward columns are not filled from it.
  binding->AchievementListTable = table;

  GameObject* stackObj = Node(managers, "Stack", {0, 0});
  auto* stack = stackObj->AddComponent<AchievenmentStack>();
  stack->AM = am;
  am->Stack = stack;
  stack->Hold = [] { return ModalPanel::anyOpen(); };  // notices never cover the panel being read
  BuildStack(stackObj, stack);

  GameObject* root = Modal(panelsCanvas, "AchievementPanel", kPanelSize);
  // The widgets go under the inner "Panel", while the outer root is what the list controller
  // switches on and off as its Menu.
  GameObject* panel = root->Find("Panel");
  UiLabel(Node(panel, "Title", {0, 720}), TotalTextManager::UITexts::업적, {600, 90}, 58, kInk)->style.bold = true;
  IconButton(panel, "CloseButton", {kPanelSize.x / 2 - 70, 730}, 90, "icon_close",
             [list] { list->ShowAchievementPanel(); });
  list->CountText = Label(Node(panel, "CountText", {-300, 620}), "", {300, 60}, 40, kInk);
  list->CompleteText = Label(Node(panel, "CompleteText", {0, 620}), "", {320, 60}, 34, kInk);
  GameObject* filterObj = Node(panel, "Filter", {300, 620});
  Pic(filterObj, "button_yellow", {260, 80});
  auto* filter = filterObj->AddComponent<Dropdown>();
  filter->size = {260, 80};
  // ChangeFilter goes by position, so this order must match its key array; the words shown may
  // change freely.
  filter->options = {"All", "Achieved", "Unachieved"};
  filter->gameObject->AddComponent<FilterLabels>()->filter = filter;
  filter->style.size = 34;
  filter->style.color = kInk;
  filter->onValueChanged.push_back([list](int) { list->ChangeFilter(); });
  // ChangeFilter reads the selection from this pointer and not from the callback's argument; with
  // null it falls back to "All".
  list->Filter = filter;

  GameObject* viewObj = Node(panel, "List", {-10, -60});
  auto* view = viewObj->AddComponent<ScrollView>();
  view->size = kListSize;
  // The content's origin is the top edge of the view (590), so entries can be placed at negative
  // offsets going down.
  GameObject* content = Node(viewObj, "Content", {0, kListSize.y / 2});
  view->content = content;
  // The list is shifted 10 to the left and ends at 430, so the bar, from 452 to 468, fits before
  // the panel's edge at 480.
  auto* bar = Node(panel, "Scrollbar", {kListSize.x / 2 + 20, -60})->AddComponent<Scrollbar>();
  bar->size = {16, kListSize.y};
  bar->view = view;
  view->scrollbar = bar;

  list->Menu = root;
  list->scrollContent = content;
  list->entryTemplate = BuildEntry;
  list->View = view;
  list->Scrollbar = bar;
  // Must stay the height BuildEntry sizes its item for, since the list spaces its rows by this
  // value.
  list->EntryHeight = kEntryHeight;
  return root;
}

AchievementIngameUISetting* AddAchievementButton(GameObject* parent, Vec2 pos, float diameter) {
  // The button starts without a callback because the component that handles the tap lives on the
  // button's own object and is added afterwards.
  Button* b = IconButton(parent, "AchievementButton", pos, diameter, "icon_trophy", nullptr);
  auto* setting = b->gameObject->AddComponent<AchievementIngameUISetting>();
  b->AddListener([setting] { setting->click1(); });
  // Offset and size scale with the button: at diameter 130 the badge sits 46.8 right of and above
  // the centre and is 44.2 wide.
  GameObject* alarm = Node(b->gameObject, "Alarm", {diameter * 0.36f, diameter * 0.36f}, false);
  Pic(alarm, "badge_alarm", {diameter * 0.34f, diameter * 0.34f});
  setting->Alarm = alarm;
  return setting;
}
