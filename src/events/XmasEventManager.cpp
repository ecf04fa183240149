/*
 * Runs a seasonal dice event: event items are exchanged for rewards or pay for rolls, and each
 * roll moves a token over a board whose squares give rewards. RollDice takes the price,
 * ThrowThenWalk waits for the die, Walk moves the token and Land pays and stores the result;
 * nowGame is set from the first to the last of these and keeps a second roll out. The tables must
 * be filled before Awake, which checks the stored square against them. Counters are read back from
 * PrefsStore when needed, while the balance, the free rolls and the square also have copies in
 * memory.
 */
#include "events/XmasEventManager.h"

#include <algorithm>
#include <cmath>

#include "core/CsvTable.h"
#include "core/EventManager.h"
#include "core/PrefArrays.h"
#include "core/TotalTextManager.h"
#include "platform/Clock.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PrefsStore.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Widgets.h"
#include "rewards/GoldCollect.h"
#include "round/InitScript.h"
#include "skins/SkinManager.h"
#include "ui/InfoPopupManager.h"

using T = TotalTextManager::XmasCandyTexts;

namespace {
constexpr std::string_view kTutorialEndKey = "FirstStartTutorial_End";
// Seconds the token rests on each square: a walk of 6 squares spends 1.2 seconds on pauses besides
// the movement.
constexpr float kStepPause = 0.2f;

// What a stored date says about today. Missing and Bad both count as a new day, but only Bad is
// worth a log line.
enum class Day { Missing, Today, OtherDay, Bad };

// Whole local dates: a year later on the same calendar day is another day.
Day DayOf(std::string_view key) {
  PrefsStore& store = PrefsStore::current();
  if (!store.HasKey(key)) return Day::Missing;
  const std::optional<DateTime> d = DateTime::Parse(store.GetString(key));
  if (!d) return Day::Bad;
  const DateTime now = Clock::current().Now();
  return d->year == now.year && d->month == now.month && d->day == now.day ? Day::Today : Day::OtherDay;
}

void LogBadDay(std::string_view key) {
  Log::Warning("XmasEventManager: stored date " + std::string(key) + " \"" + PrefsStore::current().GetString(key) +
               "\" does not parse; taking today as a new day");
}

// DayOf parses this text again, so the format must stay one that DateTime::Parse reads; otherwise
// every check would come out as Bad.
std::string TodayText() { return Clock::current().Now().Format(Locale::language()); }

void SetText(Text* t, const std::string& s) {
  if (t) t->text = s;
}

// Cuts the fraction off towards zero, so 2.9 becomes 2.
int Whole(float v) { return static_cast<int>(v); }

// Names match exactly; an unknown word gives a square without a reward.
DiceBoardTables::Reward RewardNamed(const std::string& s) {
  using R = DiceBoardTables::Reward;
  if (s == "heart") return R::Heart;
  if (s == "feather") return R::Feather;
  if (s == "roll") return R::ExtraRoll;
  return R::None;
}
}  // namespace

DiceBoardTables DiceBoardTables::Read(const TextAsset& boardAsset, const TextAsset& pricesAsset) {
  DiceBoardTables t;
  const CsvTable board = CsvTable::Parse(boardAsset);
  // Data rows are 1.. up to the empty row after the final line break.
  for (size_t r = 1; r < board.rowCount(); ++r) {
    const std::string* first = board.Cell(r, 0);
    // Rows with an empty first cell are skipped and take no number, so a square's index counts the
    // kept rows and can differ from its row.
    if (!first || first->empty()) continue;
    Square s;
    s.pos = {board.Strict(r, 1), board.Strict(r, 2)};
    const std::string* kind = board.Cell(r, 3);
    s.reward = kind ? RewardNamed(*kind) : Reward::None;
    // A negative amount becomes 0, so a square cannot take anything away.
    s.amount = s.reward == Reward::None ? 0 : std::max(0, Whole(board.Strict(r, 4)));
    t.squares.push_back(s);
  }
  if (static_cast<int>(t.squares.size()) < kMinSquares) {
    Log::Warning("XmasEventManager: board table " + boardAsset.name + " has " + std::to_string(t.squares.size()) +
                 " squares, needs " + std::to_string(kMinSquares) + "; the token starts at square 0");
    // Awake reads this flag and ignores the stored square.
    t.shortBoard = true;
    // At least one square must exist, because Land indexes the board even when the token cannot
    // move.
    if (t.squares.empty()) t.squares.push_back({});
  }
  const CsvTable prices = CsvTable::Parse(pricesAsset);
  // Row k + 1 holds value k; a missing row keeps the default, text that is not a number reads 0.
  auto value = [&](int k, int& out) {
    if (prices.Cell(static_cast<size_t>(k) + 1, 2))
      out = std::max(0, Whole(prices.Strict(static_cast<size_t>(k) + 1, 2)));
  };
  value(0, t.rollPrice);
  value(1, t.freeRolls);
  value(2, t.lapFeathers);
  // Lap rewards come in pairs of laps and stars: k = 0 reads values 3 and 4, k = 2 reads 7 and 8.
  for (int k = 0; k < 3; ++k) {
    value(3 + 2 * k, t.lapLaps[k]);
    value(4 + 2 * k, t.lapStars[k]);
  }
  // Exchange 3 is the skin pair. It has a price and a limit but no amount, so it does not fit the
  // loop below.
  value(9, t.exchanges[3].price);
  value(10, t.exchanges[3].limit);
  // Hearts, feathers and stars take three values each: i = 0 reads 11 to 13, i = 2 reads 17 to 19.
  for (int i = 0; i < 3; ++i) {
    value(11 + 3 * i, t.exchanges[i].price);
    value(12 + 3 * i, t.exchanges[i].pays);
    value(13 + 3 * i, t.exchanges[i].limit);
  }
  return t;
}

// --- balance -------------------------------------------------------------------

int XmasEventManager::LoadBalance(std::string_view key) {
  // A negative value reads as 0 but stays in the store until the next change of the balance writes
  // over it.
  const int stored = PrefsStore::current().GetInt(key, 0);
  if (stored >= 0) return stored;
  Log::Warning("XmasEventManager: stored balance " + std::string(key) + " is " + std::to_string(stored) +
               "; reading 0");
  return 0;
}

// Adds to the winter balance whichever season is running; AddBalance is the one that follows the
// season. The sum starts from the stored value because the static copy may not have been loaded
// yet.
void XmasEventManager::AddXmasCandy(int i) {
  const EventSeason& winter = WinterSeason();
  xmasCandyAmount = LoadBalance(winter.balanceKey) + i;
  PrefsStore::current().SetInt(winter.balanceKey, xmasCandyAmount);
}

void XmasEventManager::AddBalance(int i) {
  *season.balance = LoadBalance(season.balanceKey) + i;
  PrefsStore::current().SetInt(season.balanceKey, *season.balance);
}

// Takes the price or changes nothing, so callers must stop on false. The check uses the copy in
// memory, which Awake has loaded. The price must not be negative, or the balance would grow;
// prices read from the table are at least 0.
bool XmasEventManager::SpendXmasCandy(int i) {
  if (*season.balance < i) return false;
  *season.balance -= i;
  PrefsStore::current().SetInt(season.balanceKey, *season.balance);
  RefreshBalanceText();
  return true;
}

void XmasEventManager::테스트용송편얻기() { AddBalance(9999); }

// --- stored counters -------------------------------------------------------------

int XmasEventManager::laps() const { return PrefsStore::current().GetInt(season.lapsKey, 0); }
// Starts at 1 because it is the factor for the next price and not a plain count. With a roll price
// of 10 the paid rolls cost 10, 20, 30 and so on. DailyReset does not set it back.
int XmasEventManager::paidRolls() const { return PrefsStore::current().GetInt(season.paidRollsKey, 1); }
int XmasEventManager::NextRollPrice() const { return tables.rollPrice * paidRolls(); }
int XmasEventManager::ExchangesDone(int i) const {
  return i >= 0 && i < 3 ? PrefsStore::current().GetInt(season.exchangeKeys[static_cast<size_t>(i)], 0) : 0;
}
bool XmasEventManager::LapRewardTaken(int k) const {
  return k >= 0 && k < 3 && PrefArrays::GetBool(season.lapRewardKeys[static_cast<size_t>(k)], false);
}

// --- lifecycle ---------------------------------------------------------------------

void XmasEventManager::Awake() {
  // The first instance keeps the place; OnDestroy clears it only for the instance that holds it.
  if (!THIS) THIS = this;
  // The harvest table is not loaded at start-up; its event loads it.
  if (season.harvestTexts && TotalTextManager::THIS) TotalTextManager::THIS->SongpyeonSetting();
  *season.balance = LoadBalance(season.balanceKey);
  // With false, the stored rolls are loaded even when the day has not changed. This must come
  // before RefreshRollsText, which shows them.
  DailyReset(false);
  nowpointnum = PrefsStore::current().GetInt(season.positionKey, 0);
  // The board may have become shorter since the square was stored, and Land uses this number as an
  // index.
  if (nowpointnum < 0 || nowpointnum >= squareCount()) {
    Log::Warning("XmasEventManager: stored square " + std::to_string(nowpointnum) + " is outside the board of " +
                 std::to_string(squareCount()) + "; the token starts at square 0");
    nowpointnum = 0;
  } else if (tables.shortBoard) {
    nowpointnum = 0;
  }
  PlaceToken();
  FaceToken();
  RefreshRollsText();
  RefreshLapRewards();
  RefreshLapsText();
}

void XmasEventManager::OnEnable() {
  Listen(Events::EventPanelOpen, &XmasEventManager::OnEventPanelOpen);
  Listen(Events::ESCKEY, &XmasEventManager::OnBackKey);
  // Seasons without this flag get their balance text when OpenEventPanel runs.
  if (season.balanceTextOnEnable) RefreshBalanceText();
}

void XmasEventManager::Start() {
  XmasCandyEventSetting();
  StartRoutine(PopupRoutine());
}

void XmasEventManager::OnDestroy() {
  if (THIS == this) THIS = nullptr;
}

void XmasEventManager::OnEventPanelOpen(GameObject*, EventParam) { OpenEventPanel(0); }

void XmasEventManager::OnBackKey(GameObject*, EventParam) {
  // A panel over ours that the router just closed took this press.
  if (InfoPopupManager::THIS && InfoPopupManager::THIS->nowoff) return;
  // The announcement goes first when both are open, so one press closes one panel.
  GameObject* front = EvnetPopup && EvnetPopup->activeSelf() ? EvnetPopup : eventPanel;
  if (!front || !front->activeSelf() || !전체패널 || !전체패널->activeSelf()) return;
  front->SetActive(false);
  OffButton();
}

Routine XmasEventManager::PopupRoutine() {
  // The announcement waits for the end of the first-run tutorial.
  if (!PrefArrays::GetBool(kTutorialEndKey, false))
    co_await WaitUntil([] { return PrefArrays::GetBool(kTutorialEndKey, false); });
  co_await NextFrame{};
  const Day hidden = DayOf(season.hideTodayKey);
  // An unreadable date is logged and the announcement opens as on a new day.
  if (hidden == Day::Bad) LogBadDay(season.hideTodayKey);
  if (hidden != Day::Today) OpenEventPopup();
}

// Gives the day's free rolls once per local date. On the same day, true leaves the count in memory
// alone and false loads it from the store, as Awake needs.
void XmasEventManager::DailyReset(bool onlyOnNewDay) {
  const Day day = DayOf(season.resetDayKey);
  PrefsStore& store = PrefsStore::current();
  if (day == Day::Today) {
    if (!onlyOnNewDay) {
      // At or below 0 every roll is paid (each one counts a step further
      // down, so the floor only keeps that count from wrapping); more than
      // the day gives is a hand edit.
      constexpr int kFloor = -1000000;
      const int stored = store.GetInt(season.freeRollsKey, tables.freeRolls);
      if (stored > tables.freeRolls)
        Log::Warning("XmasEventManager: stored free rolls " + std::to_string(stored) + " are more than the " +
                     std::to_string(tables.freeRolls) + " a day gives; using " + std::to_string(tables.freeRolls));
      // With 3 rolls a day a stored 7 becomes 3, while a stored -4 stays. The inner max keeps the
      // upper bound from falling below the lower one, which std::clamp requires.
      rollcount = std::clamp(stored, kFloor, std::max(tables.freeRolls, kFloor));
    }
    return;
  }
  if (day == Day::Bad) LogBadDay(season.resetDayKey);
  PrefsStore::Transaction one(store);  // the day and its rolls are stored together
  // The count is replaced and not added to: unused rolls do not carry over, and a count below 0 is
  // wiped out.
  rollcount = tables.freeRolls;
  store.SetInt(season.freeRollsKey, rollcount);
  store.SetString(season.resetDayKey, TodayText());
  RefreshRollsText();
}

// --- panels --------------------------------------------------------------------------

void XmasEventManager::OpenEventPopup() {
  if (전체패널) 전체패널->SetActive(true);
  if (EvnetPopup) EvnetPopup->SetActive(true);
}

// Hides the announcement for the rest of the local date and not for 24 hours: pressed at 23:50, it
// holds for ten minutes. The popup is switched off first because OffButton checks whether it is
// still open.
void XmasEventManager::OffEventpopup24() {
  if (EvnetPopup) EvnetPopup->SetActive(false);
  PrefsStore::current().SetString(season.hideTodayKey, TodayText());
  OffButton();
}

// The announcement and the event page share one parent panel, so it closes only when neither of
// them is open.
void XmasEventManager::OffButton() {
  if ((EvnetPopup && EvnetPopup->activeSelf()) || (eventPanel && eventPanel->activeSelf())) return;
  if (전체패널) 전체패널->SetActive(false);
}

void XmasEventManager::OpenEventPanel(int i) {
  // No reset while a roll is running: Land still has to take that roll off the count, and after a
  // reset it would come out of the new day's rolls.
  if (!nowGame) DailyReset(true);
  if (전체패널) 전체패널->SetActive(true);
  if (eventPanel) eventPanel->SetActive(true);
  // Tab 0 is the exchange page; every other number opens the dice page.
  if (이벤트막대사탕) 이벤트막대사탕->SetActive(i == 0);
  if (이벤트주사위) 이벤트주사위->SetActive(i != 0);
  EventTapButton(i);
  RefreshBalanceText();
}

// The button of the open tab is switched off, which leaves the other one to press.
void XmasEventManager::EventTapButton(int i) {
  if (이벤트탭버튼들[0]) 이벤트탭버튼들[0]->interactable = i != 0;
  if (이벤트탭버튼들[1]) 이벤트탭버튼들[1]->interactable = i == 0;
}

void XmasEventManager::RefreshBalanceText() {
  SetText(지금보유한막대사탕, EventText(T::보유송편) + "\n" + std::to_string(balance()));
}

void XmasEventManager::RefreshLapsText() {
  SetText(현재완주횟수, EventText(T::완주횟수) + " : " + std::to_string(laps()));
}

// Shows the free rolls left, such as "2/3", or the price of the next roll once none remain. Run it
// again after rollcount or the paid-roll counter changes.
void XmasEventManager::RefreshRollsText() {
  if (막대사탕사용안내) 막대사탕사용안내->SetActive(rollcount <= 0);
  if (freeRollsTitle) freeRollsTitle->SetActive(rollcount > 0);
  SetText(남은횟수, rollcount <= 0 ? std::to_string(NextRollPrice())
                                   : std::to_string(rollcount) + "/" + std::to_string(tables.freeRolls));
}

// Switches buttons on and does not switch them off; 완주보상얻기 does that for the reward it pays. Since
// it compares with >=, a reward left untaken stays available on later laps.
void XmasEventManager::RefreshLapRewards() {
  const int done = laps();
  for (int k = 0; k < 3; ++k)
    if (완주보상들[k] && done >= tables.lapLaps[k] && !LapRewardTaken(k)) 완주보상들[k]->interactable = true;
}

// --- exchanges -----------------------------------------------------------------------

void XmasEventManager::Disable(int button) {
  // Marks an exchange as finished, both on its button and in its text. The index is 0 to 2 for the
  // goods and 3 for the skin pair.
  if (막대사탕재화버튼들[button]) 막대사탕재화버튼들[button]->interactable = false;
  SetText(막대사탕재화버튼글씨[button], EventText(T::완료));
}

void XmasEventManager::XmasCandyEventSetting() {
  const bool owns = SkinManager::THIS && SkinManager::THIS->OwnsChickSkin(season.skinId);
  const int skinLimit = tables.exchanges[3].limit;
  if (owns) Disable(3);
  // The skin has no counter of its own; owning it stands for the full count. With a limit of 1 the
  // text goes from "0 / 1" to "1 / 1", also when the skin was gained elsewhere.
  SetText(막대사탕재화남은횟수들[3], std::to_string(owns ? skinLimit : 0) + " / " + std::to_string(skinLimit));
  for (int i = 0; i < 3; ++i) {
    const int done = ExchangesDone(i), limit = tables.exchanges[i].limit;
    SetText(막대사탕재화남은횟수들[i], std::to_string(done) + " / " + std::to_string(limit));
    if (done >= limit) Disable(i);
  }
}

// Serves goods 0 to 2, the ones with a stored counter; GetSkin handles exchange 3.
bool XmasEventManager::Exchange(int i) {
  const DiceBoardTables::Exchange& e = tables.exchanges[i];
  const int done = ExchangesDone(i);
  // The limit is tested before the spending, so a refused exchange costs nothing.
  if (done >= e.limit || !SpendXmasCandy(e.price)) return false;
  if (payer) {
    if (i == 0) payer->HeartCollectNormal(e.pays, InitScript::Source::Exchange);
    if (i == 1) payer->FeahterCollectNormal(e.pays, InitScript::Source::Exchange);
    if (i == 2) payer->StarCollectNormal(e.pays);
  }
  PrefsStore::current().SetInt(season.exchangeKeys[static_cast<size_t>(i)], done + 1);
  // Redraws the counts and switches the button off if this exchange reached the limit.
  XmasCandyEventSetting();
  return true;
}

void XmasEventManager::GetHeart() { Exchange(0); }
void XmasEventManager::GetFeather() { Exchange(1); }
void XmasEventManager::GetStar() { Exchange(2); }

void XmasEventManager::GetSkin() {
  SkinManager* skins = SkinManager::THIS;
  // Ownership is tested before the price is taken, so the pair is not paid for twice. Owning the
  // chick skin counts as owning both.
  if (!skins || skins->OwnsChickSkin(season.skinId) || !SpendXmasCandy(tables.exchanges[3].price)) return;
  skins->AddChickenSkin(season.skinId);
  skins->AddSchoolSkin(season.skinId);
  XmasCandyEventSetting();
}

// --- the dice ---------------------------------------------------------------------------

Vec2 XmasEventManager::SquarePos(int square) const {
  // A scene object placed for the square wins over the position from the table. A number outside
  // the board gives the origin.
  if (square >= 0 && square < static_cast<int>(movepoints.size()) && movepoints[square]) {
    const Vec3 p = movepoints[square]->transform.localPosition;
    return {p.x, p.y};
  }
  return square >= 0 && square < squareCount() ? tables.squares[static_cast<size_t>(square)].pos : Vec2{};
}

void XmasEventManager::PlaceToken() {
  if (!ch) return;
  const Vec2 p = SquarePos(nowpointnum);
  ch->transform.localPosition = {p.x, p.y, 0};
}

void XmasEventManager::FaceToken() {
  // The middle row runs backwards, so the token walks it facing left.
  if (ch) ch->transform.localEulerAngles.y = nowpointnum >= 7 && nowpointnum <= 13 ? 180.0f : 0.0f;
}

// The upper bound is exclusive, so the faces are 1 to 6.
void XmasEventManager::RollDice() { RollDice(Random::Range(1, 7)); }

void XmasEventManager::RollDice(int face) {
  if (nowGame) return;
  // Comes before the price check, so that the first roll after midnight uses the new day's free
  // rolls even if the page stayed open.
  DailyReset(true);
  if (rollcount <= 0) {
    // When the balance is too small the roll ends here, before nowGame is set, and the dice can be
    // pressed again.
    if (!SpendXmasCandy(NextRollPrice())) return;
    // Raises the price of the next paid roll. This comes after the spending, since NextRollPrice
    // uses the same counter.
    PrefsStore::current().SetInt(season.paidRollsKey, paidRolls() + 1);
  }
  // The roll itself is not taken off rollcount here; Land does that when the token has arrived.
  nowGame = true;
  if (blockPanel) blockPanel->SetActive(true);
  face = std::clamp(face, 1, 6);
  remainmovecount += face;
  if (획득패널) 획득패널->SetActive(false);
  StartRoutine(ThrowThenWalk(face));
}

// The animations are named after the faces, "1" to "6". Without a die, or when the animation does
// not start, the walk begins at once.
Routine XmasEventManager::ThrowThenWalk(int face) {
  // The walk starts when the die has shown its face; a die nobody sees (the
  // page was closed) does not hold the roll up.
  if (diceSkeleton && diceSkeleton->SetAnimation(std::to_string(face), false)) {
    SkeletonAnimation* die = diceSkeleton;
    co_await WaitUntil([die] { return die->isComplete() || !die->gameObject->activeInHierarchy(); });
  }
  StartRoutine(Walk());
}

// Moves the token square by square until the steps are used up or the lap ends, then calls Land.
// Without a token object the squares are still counted, with the pauses but no movement.
Routine XmasEventManager::Walk() {
  if (chFigure) chFigure->SetAnimation("walk", true);
  bool lapped = false;
  while (remainmovecount > 0) {
    if (nowpointnum + 1 >= squareCount()) {  // a board of one square: nowhere to walk
      nowpointnum = 0;
      remainmovecount = 0;
      break;
    }
    const Vec2 to = SquarePos(nowpointnum + 1);
    if (ch) {
      for (;;) {
        const Vec3 at3 = ch->transform.localPosition;
        const Vec2 at{at3.x, at3.y};
        const float dx = to.x - at.x, dy = to.y - at.y, d = std::sqrt(dx * dx + dy * dy);
        const float step = chmovespeed * Time::deltaTime;
        // The last part of the way is cut to the target, so the token does not overshoot: over a
        // distance of 10 with 4 per frame it reaches 4, 8 and 10. The test also keeps a distance
        // of 0 out of the division.
        const Vec2 next = d <= step ? to : Vec2{at.x + dx * step / d, at.y + dy * step / d};
        ch->transform.localPosition = {next.x, next.y, 0};
        if (std::hypot(to.x - next.x, to.y - next.y) < 0.01f) break;
        co_await NextFrame{};
      }
      ch->transform.localPosition = {to.x, to.y, 0};
    }
    ++nowpointnum;
    --remainmovecount;
    FaceToken();
    co_await WaitForSeconds{kStepPause};
    // The last square ends the lap; steps left over are lost.
    if (nowpointnum >= squareCount() - 1) {
      // The last square and the start are treated as one place. On a board of 20 squares, a 5
      // rolled on square 17 goes to 18 and 19, then the token is put on square 0 and three steps
      // are dropped.
      nowpointnum = 0;
      remainmovecount = 0;
      lapped = true;
      PlaceToken();
      FaceToken();
      break;
    }
  }
  if (chFigure) chFigure->SetAnimation("idle", true);
  Land(lapped);
}

// Settles a finished roll: lap reward, position, the square's own reward and the roll count. A lap
// also collects the reward of square 0, where the token now stands.
void XmasEventManager::Land(bool lapped) {
  PrefsStore& store = PrefsStore::current();
  PrefsStore::Transaction one(store);  // the landing of a roll is one change
  if (lapped) {
    // If the square below gives hearts or feathers too, its ShowGain replaces this one on the
    // panel; both are still paid.
    ShowGain(1, tables.lapFeathers);
    if (InitScript::THIS)
      InitScript::THIS->AddFeather(static_cast<float>(tables.lapFeathers), InitScript::Source::Dice);
    // Stored before the refreshes, because RefreshLapsText and RefreshLapRewards read the counter
    // back from the store.
    store.SetInt(season.lapsKey, laps() + 1);
    RefreshLapsText();
  }
  store.SetInt(season.positionKey, nowpointnum);
  const DiceBoardTables::Square& sq = tables.squares[static_cast<size_t>(nowpointnum)];
  switch (sq.reward) {
    case DiceBoardTables::Reward::Heart:
      ShowGain(0, sq.amount);
      if (payer) payer->HeartCollectNormal(sq.amount, InitScript::Source::Dice);
      break;
    case DiceBoardTables::Reward::Feather:
      ShowGain(1, sq.amount);
      if (payer) payer->FeahterCollectNormal(sq.amount, InitScript::Source::Dice);
      break;
    case DiceBoardTables::Reward::ExtraRoll:
      // Balances the decrement below: a count of 3 goes to 4 and back to 3.
      ++rollcount;  // this roll was free
      break;
    case DiceBoardTables::Reward::None:
      break;
  }
  // Paid rolls count down as well, from 0 to -1, which still reads as no free rolls left.
  --rollcount;
  RefreshRollsText();
  store.SetInt(season.freeRollsKey, rollcount);
  // Opens the dice for the next roll once the position and the count have been written.
  nowGame = false;
  if (blockPanel) blockPanel->SetActive(false);
  RefreshLapRewards();
}

// Icon 0 is the heart and 1 the feather, matching the order of 아이콘s.
void XmasEventManager::ShowGain(int icon, int amount) {
  if (얻는아이콘) 얻는아이콘->sprite = 아이콘s[static_cast<size_t>(icon)];
  SetText(얻는양, "+ " + std::to_string(amount));
  if (!획득패널) return;
  획득패널->SetActive(true);
  // Stops the timer of an earlier gain, which would otherwise hide the new one too soon.
  StopRoutine(gainHide_);
  gainHide_ = StartRoutine(HideGainPanel());
}

Routine XmasEventManager::HideGainPanel() {
  co_await WaitForSeconds{gainPanelSeconds};
  if (획득패널) 획득패널->SetActive(false);
}

void XmasEventManager::완주보상얻기(int i) {
  // The conditions are tested again here and do not rely on the button's state, so a reward is
  // paid once and not before its laps are done.
  if (i < 0 || i > 2 || LapRewardTaken(i) || laps() < tables.lapLaps[i]) return;
  if (완주보상들[i]) 완주보상들[i]->interactable = false;
  // The reward is marked as taken before the stars are paid, so a repeated call stops at the test
  // above.
  PrefArrays::SetBool(season.lapRewardKeys[static_cast<size_t>(i)], true);
  if (payer) payer->StarCollectNormal(tables.lapStars[i]);
}
