// The seasonal dice-board event (the winter one unless given another season):
// the announcement popup with "hide for today", the event page with its
// exchange tab and dice tab, the event item balance, the board walk, square
// and lap rewards. The harvest and New Year events are this component with
// another EventSeason (SongpyeonEventManager, NewYear2021EventManager).
//
// Contract:
// - The announcement shows from the frame after "FirstStartTutorial_End" is
//   set (at once when it already is), unless hidden for today.
// - The back key closes the popup, else the page (the scene lists our
//   backdrop among the router's self-closing panels).
// - THIS is the event of the scene (the first to wake). AddXmasCandy works
//   without any instance (falling items, daily rewards credit the winter
//   balance); it never refreshes the balance text.
// - The builder sets `tables` (DiceBoardTables::Read) and the scene parts
//   before the scene starts. Awake loads the balance, the daily free rolls
//   (a new day stores the reset at once) and the token's square. Bad input never stops it and is told in one log
//   line each: a board of fewer than 20 squares (played as it is, token at
//   square 0), a price or reward that is not a number (reads 0), a stored
//   square outside the board (token at 0), a negative stored balance (0), a
//   stored date that does not parse (a new day: free rolls back, the popup
//   shows). Nothing else is written back until the player acts.
// - "Hide for today" and the daily reset compare whole local dates (year,
//   month and day), stored as date-time texts; a date a year later is a new
//   day. The free rolls also come back when the page is opened or a roll is
//   made on a later day than the last reset (a game left running overnight).
// - A roll: the tap pays (when the free rolls are gone) and starts the die's
//   animation "1".."6"; its end (or the page being closed) starts the walk; the landing pays and stores
//   position, free rolls and laps in one commit. Taps during a roll are
//   ignored. Nothing indexes past the board: the last square ends the lap.
// - The exchanges stop at their limits: the buttons are disabled there, and
//   the operations check the limits too.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "events/EventSeason.h"
#include "platform/Component.h"
#include "platform/Math.h"

class Button;
class GameObject;
class GoldCollect;
class Image;
class SkeletonAnimation;
class Text;
struct TextAsset;

// The board and prices of an event as its tables give them.
struct DiceBoardTables {
  enum class Reward { None, Heart, Feather, ExtraRoll };
  struct Square {
    Vec2 pos;
    Reward reward = Reward::None;
    int amount = 0;
  };
  struct Exchange {
    int price = 0, pays = 0, limit = 0;
  };
  static constexpr int kMinSquares = 20;
  std::vector<Square> squares;  // never empty: a missing board is one start square
  int rollPrice = 100, freeRolls = 3, lapFeathers = 100;
  std::array<int, 3> lapLaps{1, 10, 25}, lapStars{100, 1000, 2500};
  // [0] hearts, [1] feathers, [2] stars, [3] the skin pair (the order of the buttons).
  std::array<Exchange, 4> exchanges{{{100, 100, 999}, {100, 10, 100}, {100, 10, 100}, {5000, 0, 1}}};
  bool shortBoard = false;

  // Reads the tables; faults are logged (one line each) and read as the contract says.
  static DiceBoardTables Read(const TextAsset& board, const TextAsset& prices);
};

class XmasEventManager : public Component {
 public:
  static inline XmasEventManager* THIS = nullptr;

  explicit XmasEventManager(const EventSeason& season = WinterSeason()) : season(season) {}
  const EventSeason& season;
  DiceBoardTables tables;

  GameObject* EvnetPopup = nullptr;               // the announcement popup
  GameObject* eventPanel = nullptr;               // the event page (both tabs)
  GameObject* 전체패널 = nullptr;                 // backdrop holding the popup and the page
  GameObject* 이벤트막대사탕 = nullptr;           // exchange tab's page
  GameObject* 이벤트주사위 = nullptr;             // dice tab's page
  std::array<Button*, 2> 이벤트탭버튼들{};        // [0] exchange, [1] dice
  static inline int xmasCandyAmount = 0;          // the winter event item balance
  std::array<Button*, 4> 막대사탕재화버튼들{};    // [0] hearts, [1] feathers, [2] stars, [3] skins
  std::array<Text*, 4> 막대사탕재화남은횟수들{};  // exchanges used, same order
  std::array<Text*, 4> 막대사탕재화버튼글씨{};    // the buttons' labels (exchange / done)
  Text* 지금보유한막대사탕 = nullptr;             // balance
  std::vector<GameObject*> movepoints;            // squares in walking order
  GameObject* ch = nullptr;                       // the token
  SkeletonAnimation* chFigure = nullptr;          // its chick (walks while moving)
  int nowpointnum = 0;
  int remainmovecount = 0;
  float chmovespeed = 900;  // canvas units per second
  SkeletonAnimation* diceSkeleton = nullptr;
  int rollcount = 3;
  bool nowGame = false;
  GameObject* blockPanel = nullptr;
  Text* 남은횟수 = nullptr;  // free rolls or the next price
  Text* 현재완주횟수 = nullptr;
  GameObject* 막대사탕사용안내 = nullptr;  // shown while rolls cost items
  GameObject* freeRollsTitle = nullptr;    // our "free rolls today" over 남은횟수, hidden with the notice shown
  std::array<Button*, 3> 완주보상들{};
  Image* 얻는아이콘 = nullptr;
  std::array<std::string, 2> 아이콘s{"icon_heart", "icon_feather"};
  Text* 얻는양 = nullptr;
  GameObject* 획득패널 = nullptr;
  GoldCollect* payer = nullptr;  // visible payments of squares and exchanges
  float gainPanelSeconds = 1.6f;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

  static void AddXmasCandy(int i);
  bool SpendXmasCandy(int i);
  void XmasCandyEventSetting();  // refresh the exchange tab

  void OpenEventPanel(int i);
  void EventTapButton(int i);
  void OpenEventPopup();
  void OffEventpopup24();
  void OffButton();
  void GetSkin();
  void GetHeart();
  void GetFeather();
  void GetStar();
  void RollDice();
  void RollDice(int face);  // the die showing `face` (1..6); RollDice() draws it
  void 완주보상얻기(int i);
  void 테스트용송편얻기();

  // The stored event state and what is derived from it.
  int balance() const { return *season.balance; }
  int laps() const;
  int paidRolls() const;  // the next paid roll costs rollPrice x this
  int NextRollPrice() const;
  int ExchangesDone(int i) const;  // 0 hearts, 1 feathers, 2 stars
  bool LapRewardTaken(int k) const;
  int squareCount() const { return static_cast<int>(tables.squares.size()); }
  std::string EventText(int n) const { return SeasonText(season, n); }

 protected:
  void AddBalance(int i);
  static int LoadBalance(std::string_view key);

 private:
  Routine PopupRoutine();
  Routine ThrowThenWalk(int face);
  Routine Walk();
  Routine HideGainPanel();
  void DailyReset(bool onlyOnNewDay);
  void RefreshBalanceText();
  void RefreshLapsText();
  void RefreshRollsText();
  void RefreshLapRewards();
  void PlaceToken();
  void FaceToken();
  void Land(bool lapped);
  void OnEventPanelOpen(GameObject*, EventParam);
  void OnBackKey(GameObject*, EventParam);
  Vec2 SquarePos(int square) const;
  void ShowGain(int icon, int amount);
  bool Exchange(int i);
  void Disable(int button);
  RoutineHandle gainHide_;
};
