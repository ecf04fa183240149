/*
 * Builds the seasonal event's screens in code: an announcement popup and a page with an exchange
 * tab and a dice tab, both under one root that starts hidden. BuildSeasonalEvent picks the season,
 * creates its manager and reads the board and price tables before any widget is made, because
 * rows, squares and lap rewards take their numbers from them. The builders store the widgets the
 * manager needs in its fields, and the buttons call back into the manager. Those fields are thus
 * the link between layout and event logic.
 */
#include "events/EventPanelBuilder.h"

#include <memory>

#include "art/SkeletonNames.h"
#include "core/CsvTable.h"
#include "core/GameConfig.h"
#include "core/TotalTextManager.h"
#include "events/EventTextBinding.h"
#include "events/NewYear2021EventManager.h"
#include "events/SongpyeonEventManager.h"
#include "events/XmasEventManager.h"
#include "platform/Scene.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "rewards/GoldCollect.h"
#include "ui/ModalPanel.h"
#include "ui/SceneKit.h"
#include "ui/SoundMaker.h"

using namespace kit;
using T = TotalTextManager::XmasCandyTexts;
using UI = TotalTextManager::UITexts;

namespace {
constexpr int kSeeEventText = 212;  // UI row "see the event"
const Color kInk = art::kTextInk;
const Color kCream = Color::Rgb(0xfff6e0);
const Color kNote = Color::Rgb(0x9a4a30);
const Color kRow = Color::Rgb(0xf7e6c4);
const Color kMark = Color::Rgb(0x6bbf4e);

// Passed down through the builders. It is a local of BuildSeasonalEvent, so button handlers
// capture the manager pointer m and never this struct, which is gone by the time a button is
// pressed.
struct Build {
  XmasEventManager* m;
  const EventSeason& s;
};

// Leaves the text empty and puts an EventTextBinding with the season and text number n on the same
// object, so the wording comes from the event's table rather than from this call.
Text* EventLabel(const Build& b, GameObject* obj, int n, Vec2 size, float fontSize, Color color = kInk,
                 TextAlign align = TextAlign::Center) {
  Text* t = Label(obj, "", size, fontSize, color, align);
  obj->AddComponent<EventTextBinding>(b.s, n);
  return t;
}

Button* EventButton(const Build& b, GameObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                    const std::string& sprite, int n, std::function<void()> onClick, float fontSize) {
  // Passes -1 where a UI text number could go, since the label comes from the event table and is
  // added as a child below. Its box is 20 narrower and 10 lower than the button: 440 by 90 gives
  // 420 by 80.
  Button* button = MakeButton(parent, name, pos, size, sprite, -1, std::move(onClick));
  EventLabel(b, Node(button->gameObject, "Label", {0, 2}), n, {size.x - 20, size.y - 10}, fontSize)->style.bold = true;
  return button;
}

SkeletonAnimation* Figure(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, std::string_view set,
                          std::string_view skin, const char* animation) {
  auto* fig = Node(parent, name, pos)->AddComponent<SkeletonAnimation>();
  fig->size = size;
  // The skeleton is set before the animation, because the animation name refers to the skeleton
  // just chosen.
  fig->SetSkeletonData(set, skin);
  fig->SetAnimation(animation, true);
  return fig;
}

XmasEventManager* MakeManager(Scene& scene, const EventSeason& season) {
  GameObject* root = scene.CreateRoot("XmasEventManager");
  // Seasons are told apart by address, not by content. The reference must therefore come straight
  // from the season functions; a copy would match neither test and get the plain XmasEventManager.
  if (&season == &HarvestSeason()) return root->AddComponent<SongpyeonEventManager>();
  if (&season == &NewYearSeason()) return root->AddComponent<NewYear2021EventManager>();
  return root->AddComponent<XmasEventManager>(season);
}

// The handlers read m->EvnetPopup when pressed, so it is enough that the field is set at the end
// of this function.
void BuildPopup(const Build& b, GameObject* root) {
  XmasEventManager* m = b.m;
  GameObject* popup = Node(root, "Popup", {540, 960}, false);
  Pic(popup, "panel", {880, 1260})->raycastTarget = true;
  Pic(Node(popup, "Header", {0, 560}), "panel_header", {800, 140});
  EventLabel(b, Node(popup, "Title", {0, 570}), T::이벤트팝업제목, {660, 90}, 42)->style.bold = true;
  EventLabel(b, Node(popup, "Period", {0, 455}), T::이벤트기간, {780, 60}, 32, kNote);
  GameObject* picture = Node(popup, "Picture", {0, 200});
  Pic(picture, std::string(b.s.boardPicture), {760, 420});
  Pic(Node(picture, "Item", {-230, 10}), std::string(b.s.itemIcon), {190, 190});
  Figure(picture, "Chick", {10, -10}, {230, 230}, SkeletonNames::kBasic, b.s.tokenOutfit, "happy");
  Figure(picture, "Dice", {240, 20}, {170, 170}, SkeletonNames::kDice, SkeletonNames::kDefaultSkin, "idle");
  // Text 15 has no name in XmasCandyTexts, so its number is used directly.
  EventLabel(b, Node(popup, "PictureTitle", {0, -70}), 15, {780, 70}, 38)->style.bold = true;
  const struct {
    const char* name;
    std::string icon;
    int text;
    float y;
  } lines[2] = {{"ItemLine", std::string(b.s.itemIcon), T::송편이벤, -165},
                {"DiceLine", "icon_dice", T::주사위이벤, -245}};
  for (const auto& l : lines) {
    Pic(Node(popup, std::string(l.name) + "Icon", {-250, l.y}), l.icon, {64, 64});
    EventLabel(b, Node(popup, l.name, {40, l.y}), l.text, {520, 64}, 36, kInk, TextAlign::Left);
  }
  MakeButton(
      popup, "GoButton", {0, -390}, {480, 120}, "button_green", kSeeEventText,
      [m] {
        if (m->EvnetPopup) m->EvnetPopup->SetActive(false);
        // 1 selects the dice tab, the same number the DiceTab button passes. Unlike the close
        // button, this handler does not call OffButton, as the event stays open on another panel.
        m->OpenEventPanel(1);
      },
      42);
  EventButton(
      b, popup, "HideTodayButton", {0, -535}, {440, 90}, "button_grey", T::하루안보기, [m] { m->OffEventpopup24(); },
      32);
  IconButton(popup, "CloseButton", {390, 585}, 90, "icon_close", [m] {
    if (m->EvnetPopup) m->EvnetPopup->SetActive(false);
    m->OffButton();
  });
  m->EvnetPopup = popup;
}

// One exchange row: icon, what it gives, its limit and the button with the price.
void ExchangeRow(const Build& b, GameObject* page, int i, const char* name, float y, int title, int description) {
  XmasEventManager* m = b.m;
  // The index i means the same thing everywhere in this function: 0 heart, 1 feather, 2 star, 3
  // skin. It picks the table entry, the icon, the handler and the manager's slots, so a reordering
  // has to change them together.
  const DiceBoardTables::Exchange& e = m->tables.exchanges[static_cast<size_t>(i)];
  GameObject* row = Node(page, std::string(name) + "Row", {0, y});
  Box(row, {920, 220}, kRow, 30);
  // The icon list below has only three names, so the skin row must take this branch; it shows the
  // season's outfit on a figure instead.
  if (i == 3) {
    Figure(row, "Icon", {-370, -5}, {170, 170}, SkeletonNames::kBasic, b.s.tokenOutfit, "idle");
  } else {
    const char* icons[3] = {"icon_heart", "icon_feather", "icon_star"};
    Pic(Node(row, "Icon", {-370, 0}), icons[i], {120, 120});
  }
  // A title of -1 means no name line. The description then moves up from 5 to 30 and grows from 70
  // to 110 high to use the free space.
  if (title >= 0)
    EventLabel(b, Node(row, "Name", {-70, 65}), title, {420, 50}, 32, kInk, TextAlign::Left)->style.bold = true;
  EventLabel(b, Node(row, "Description", {-70, title >= 0 ? 5.0f : 30.0f}), description,
             {420, title >= 0 ? 70.0f : 110.0f}, 25, kInk, TextAlign::Left);
  EventLabel(b, Node(row, "Limit", {-160, -70}), T::교환횟수제한, {240, 44}, 24, kNote, TextAlign::Left);
  // The count and the button hang on the page, not on the row, so their positions must include the
  // row's y. For the heart row at 110, the count sits at 110 - 70 = 40.
  Text* count = Label(Node(page, std::string(name) + "Count", {60, y - 70}), "", {200, 44}, 28, kInk, TextAlign::Left);
  count->style.bold = true;
  std::function<void()> ops[4] = {[m] { m->GetHeart(); }, [m] { m->GetFeather(); }, [m] { m->GetStar(); },
                                  [m] { m->GetSkin(); }};
  Button* button = MakeButton(page, std::string(name) + "Button", {320, y}, {240, 160}, "button_green", -1, ops[i]);
  Pic(Node(button->gameObject, "Item", {-55, 30}), std::string(b.s.itemIcon), {52, 52});
  Label(Node(button->gameObject, "Price", {25, 30}), std::to_string(e.price), {130, 50}, 32, kInk)->style.bold = true;
  Text* label = EventLabel(b, Node(button->gameObject, "Label", {0, -32}), T::교환하기, {220, 50}, 28);
  label->style.bold = true;
  // Stored by exchange index, not by place on the screen: the skin row is shown first but fills
  // slot 3.
  m->막대사탕재화버튼들[static_cast<size_t>(i)] = button;
  m->막대사탕재화남은횟수들[static_cast<size_t>(i)] = count;
  m->막대사탕재화버튼글씨[static_cast<size_t>(i)] = label;
}

GameObject* BuildExchangePage(const Build& b, GameObject* page) {
  GameObject* ex = Node(page, "ExchangePage", {0, 0});
  Box(Node(ex, "TabMark", {-235, 482}), {320, 12}, kMark, 6);  // under the tab of the page shown
  // The number after ex is the exchange index and the one after the name is the height, so the
  // skin comes on top and heart, feather and star follow 240 apart.
  ExchangeRow(b, ex, 3, "SkinPair", 350, T::추석한정스킨, T::추석한정스킨설명);
  ExchangeRow(b, ex, 0, "Heart", 110, -1, T::하트설명);
  ExchangeRow(b, ex, 1, "Feather", -130, -1, T::깃털설명);
  ExchangeRow(b, ex, 2, "Star", -370, -1, T::별설명);
  // Texts 24 and 25 have no names in XmasCandyTexts either.
  EventLabel(b, Node(ex, "HelpTitle", {0, -555}), 24, {880, 50}, 30, kNote)->style.bold = true;
  EventLabel(b, Node(ex, "Help", {0, -660}), 25, {880, 140}, 26, kInk);
  return ex;
}

// Needs the manager's tables filled, and should run once per manager, since the squares are
// appended to movepoints.
GameObject* BuildDicePage(const Build& b, GameObject* page) {
  XmasEventManager* m = b.m;
  GameObject* dice = Node(page, "DicePage", {0, 0}, false);
  Box(Node(dice, "TabMark", {235, 482}), {320, 12}, kMark, 6);
  GameObject* board = Node(dice, "Board", {0, 160});
  Pic(board, std::string(b.s.boardPicture), {940, 620});
  const auto& squares = m->tables.squares;
  for (size_t i = 0; i < squares.size(); ++i) {
    const DiceBoardTables::Square& sq = squares[i];
    GameObject* o = Node(board, "Square" + std::to_string(i), sq.pos);
    Pic(o, i == 0 ? "board_start" : std::string(b.s.tilePicture), {118, 118});
    // A reward other than these three gives a null icon, and the square then shows only its tile.
    // An extra roll gets an icon but no amount.
    const char* icon = sq.reward == DiceBoardTables::Reward::Heart       ? "icon_heart"
                       : sq.reward == DiceBoardTables::Reward::Feather   ? "icon_feather"
                       : sq.reward == DiceBoardTables::Reward::ExtraRoll ? "icon_dice"
                                                                         : nullptr;
    if (icon) Pic(Node(o, "Icon", {0, 12}), icon, {62, 62});
    if (sq.reward == DiceBoardTables::Reward::Heart || sq.reward == DiceBoardTables::Reward::Feather) {
      Text* amount = Label(Node(o, "Amount", {0, -36}), std::to_string(sq.amount), {110, 34}, 24, kInk);
      amount->style.bold = true;
      amount->style.outline = 3;
    }
    // Added in table order, so with an empty list at the start movepoints[i] is the object of
    // squares[i].
    m->movepoints.push_back(o);
  }
  // A child of the board, like the squares, so token and square positions share one coordinate
  // space. It starts at the board's centre, not on a square; the manager gets it through m->ch.
  GameObject* token = Node(board, "Token", {0, 0});
  Image* shadow = Box(Node(token, "Shadow", {0, -30}), {90, 24}, Color(0.2f, 0.12f, 0.05f, 0.25f));
  // Replaces the box's shape with an ellipse filling its rectangle: 90 by 24 gives radii of 45 and
  // 12.
  shadow->shape = [](Painter& p, Rect r) { p.FillEllipse(r.center(), r.w / 2, r.h / 2, Color::White()); };
  m->chFigure = Figure(token, "Figure", {0, 30}, {120, 120}, SkeletonNames::kBasic, b.s.tokenOutfit, "idle");
  m->ch = token;

  Button* roll = MakeButton(dice, "DiceButton", {-280, -330}, {260, 300}, "button_round", -1, [m] { m->RollDice(); });
  // Hides the button's own sprite, so the player sees just the die and the green pill while the
  // button keeps its full 260 by 300 area.
  roll->gameObject->GetComponent<Image>()->color = Color::Clear();
  m->diceSkeleton =
      Figure(roll->gameObject, "Die", {0, 30}, {210, 210}, SkeletonNames::kDice, SkeletonNames::kDefaultSkin, "idle");
  GameObject* pill = Node(roll->gameObject, "Throw", {0, -115});
  Pic(pill, "button_green", {240, 76});
  EventLabel(b, Node(pill, "Label", {0, 2}), T::던지기, {220, 66}, 34)->style.bold = true;

  GameObject* freeTitle = Node(dice, "FreeRollsTitle", {150, -230});
  EventLabel(b, freeTitle, T::무료주사위, {520, 50}, 32, kNote);
  m->freeRollsTitle = freeTitle;
  m->남은횟수 = Label(Node(dice, "Rolls", {150, -300}), "", {400, 80}, 60, kInk);
  m->남은횟수->style.bold = true;
  // Starts hidden, while the free rolls title above starts visible. The manager receives both
  // objects and can swap them.
  GameObject* notice = Node(dice, "PaidNotice", {150, -410}, false);
  Pic(Node(notice, "Item", {-230, 0}), std::string(b.s.itemIcon), {56, 56});
  EventLabel(b, Node(notice, "Text", {30, 0}), T::유료주사위안내, {460, 100}, 25, kNote, TextAlign::Left);
  m->막대사탕사용안내 = notice;

  m->현재완주횟수 = Label(Node(dice, "Laps", {0, -535}), "", {600, 56}, 36, kInk);
  m->현재완주횟수->style.bold = true;
  const int lapTexts[3] = {T::완주1, T::완주2, T::완주3};
  for (int k = 0; k < 3; ++k) {
    // Object names count from 1 but the index from 0: k = 0 builds LapReward1 at x = -300, shows
    // lapStars[0] and calls 완주보상얻기(0). The handler copies k, because the loop variable no longer
    // exists when the button is pressed.
    Button* lap = MakeButton(dice, "LapReward" + std::to_string(k + 1), {-300.0f + 300 * k, -680}, {270, 150},
                             "button_yellow", -1, [m, k] { m->완주보상얻기(k); });
    lap->interactable = false;  // made pressable once the laps are there
    EventLabel(b, Node(lap->gameObject, "Label", {0, 32}), lapTexts[k], {240, 50}, 30)->style.bold = true;
    Pic(Node(lap->gameObject, "Star", {-60, -28}), "icon_star", {52, 52});
    Label(Node(lap->gameObject, "Amount", {30, -28}), std::to_string(m->tables.lapStars[static_cast<size_t>(k)]),
          {140, 50}, 32, kInk)
        ->style.bold = true;
    m->완주보상들[static_cast<size_t>(k)] = lap;
  }

  // Placed at the same point as the board, so a gain appears over its middle. The GoldCollect
  // component sits on this panel and is handed over as m->payer.
  GameObject* gain = Node(dice, "GainPanel", {0, 160}, false);
  Box(gain, {440, 170}, Color(1, 0.98f, 0.9f, 0.96f), 40);
  m->얻는아이콘 = Pic(Node(gain, "Icon", {-120, 0}), "icon_heart", {110, 110});
  m->얻는양 = Label(Node(gain, "Amount", {60, 0}), "", {280, 100}, 60, kInk);
  m->얻는양->style.bold = true;
  m->payer = gain->AddComponent<GoldCollect>();
  m->획득패널 = gain;

  // Over the board and the dice; the tabs and the close button stay free.
  GameObject* block = Node(dice, "BlockPanel", {0, -140}, false);
  // Invisible, but it catches taps. Centred at -140 and 1240 high, it reaches from -760 to 480:
  // the lap rewards, whose lower edge is at -755, are covered, while the tabs begin at 495. Moving
  // either the tabs or the rewards means checking these numbers again.
  Box(block, {1000, 1240}, Color::Clear())->raycastTarget = true;
  m->blockPanel = block;
  return dice;
}

void BuildPage(const Build& b, GameObject* root) {
  XmasEventManager* m = b.m;
  GameObject* page = Node(root, "EventPage", {540, 960}, false);
  Pic(page, "panel", {1020, 1760})->raycastTarget = true;
  Pic(Node(page, "Header", {0, 810}), "panel_header", {820, 140});
  EventLabel(b, Node(page, "Title", {0, 820}), T::추석이벤트, {640, 90}, 46)->style.bold = true;
  IconButton(page, "CloseButton", {450, 820}, 90, "icon_close", [m] {
    // Hides the page itself first and then lets OffButton finish the closing, in the same order as
    // the popup's close button.
    if (m->eventPanel) m->eventPanel->SetActive(false);
    m->OffButton();
  });
  GameObject* balance = Node(page, "BalanceBox", {0, 670});
  Box(balance, {620, 120}, kCream, 36);
  Pic(Node(balance, "Item", {-240, 0}), std::string(b.s.itemIcon), {92, 92});
  m->지금보유한막대사탕 = Label(Node(page, "Balance", {40, 670}), "", {460, 110}, 34, kInk);
  m->지금보유한막대사탕->style.bold = true;
  Button* exTab = EventButton(
      b, page, "ExchangeTab", {-235, 545}, {440, 100}, "button_yellow", T::송편이벤트, [m] { m->OpenEventPanel(0); },
      36);
  Button* diceTab = EventButton(
      b, page, "DiceTab", {235, 545}, {440, 100}, "button_yellow", T::주사위이벤트, [m] { m->OpenEventPanel(1); }, 36);
  // The order matches the argument of OpenEventPanel: 0 is the exchange tab and 1 the dice tab.
  m->이벤트탭버튼들 = {exTab, diceTab};
  m->이벤트막대사탕 = BuildExchangePage(b, page);
  m->이벤트주사위 = BuildDicePage(b, page);
  m->eventPanel = page;
}
}  // namespace

XmasEventManager* BuildSeasonalEvent(GameObject* panelsCanvas, GameObject* hud, const GameConfig& config) {
  Scene& scene = *panelsCanvas->scene();
  const EventSeason& season = SeasonNamed(config.season);
  XmasEventManager* m = MakeManager(scene, season);
  // Must come before BuildPage: ExchangeRow indexes the exchanges up to 3, and the dice page reads
  // the squares and lap stars while it builds.
  m->tables = DiceBoardTables::Read(TextAsset::Load(config.dataDir, std::string(season.boardTable)),
                                    TextAsset::Load(config.dataDir, std::string(season.pricesTable)));
  const Build b{m, season};

  GameObject* root = Node(panelsCanvas, "SeasonEvent", {0, 0}, false);
  root->AddComponent<SoundMaker>()->panel = true;
  root->AddComponent<ModalPanel>();
  // Centred at 540, 960 with a size of 1080 by 1920, it spans exactly 0 to 1080 and 0 to 1920. It
  // takes the taps that miss the popup or page, so they do not reach what lies behind.
  Box(Node(root, "Backdrop", {540, 960}), {1080, 1920}, Color(0.1f, 0.07f, 0.04f, 0.45f))->raycastTarget = true;
  m->전체패널 = root;
  BuildPopup(b, root);
  BuildPage(b, root);

  // Hangs on the HUD rather than under the event root, so it can be pressed while that root is
  // hidden. It opens the exchange tab, whereas the popup's button leads to the dice.
  IconButton(hud, "EventButton", {1000, 1560}, 110, std::string(season.itemIcon), [m] { m->OpenEventPanel(0); });
  return m;
}
