// The automatic player: plays through the real UI with synthetic presses —
// buys a class when it can, levels classes, starts the semester, taps the
// egg, ends the semester, closes the graduation panel, empties the star
// stack when it is full, furnishes the alumni hall with stars to spare, hires
// the next teacher of a class when it can pay — and prints one JSON
// line per paid-out semester on stdout.
//
// Once a day of its clock it also opens the seasonal event, rolls the free
// dice, makes one exchange it can afford and closes the page.
//
// From a new store it first skips the prologue, answers the push question,
// presses start on the title and follows the tutorial's steps, pressing what
// each one points at.
//
// Contract: BeforeFrame() is called before every frame; it looks at what is
// on screen and sets the frame's pointer input. Presses go through hit
// testing, so a covered control is not pressed (the player scrolls first).
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Clock.h"

class GameObject;
class Scene;
class ChickController;
class PictorialBookManager;
class SemesterReporter;

// The automatic player's wall clock: a fixed morning plus the game time run,
// so its days (and a seeded run) do not depend on when it is started.
class GameTimeClock final : public Clock {
 public:
  DateTime Now() const override;
  DateTime UtcNow() const override { return Now(); }
};

class AutoPlayer {
 public:
  explicit AutoPlayer(Scene& scene);
  void BeforeFrame();
  int semestersPaid() const;

 private:
  bool Press(std::string_view name);
  bool Visible(std::string_view name) const;
  bool TryVacationMove();
  bool TryEventMove();
  bool TryStarMove();
  bool TryFurnitureMove();
  bool TryBookMove();
  bool TryShopMove();
  bool TryFallingMove();
  bool TapVisiblePopup();
  bool TryTitleMove();
  bool TryTutorialMove();
  bool TryFestivalMove();
  bool TryQuizMove();
  bool TryTeacherMove();
  bool TryDailyRewardMove();
  bool WantsTeacher(int f) const;
  Scene& scene_;
  SemesterReporter* reporter_ = nullptr;
  enum class Tap { None, Down, Up } tap_ = Tap::None;
  float x_ = 0, y_ = 0;
  int wait_ = 0;
  int eggTimer_ = 0;
  int levelTries_ = 0;
  int stuck_ = 0;
  bool buying_ = false;            // a purchase was pressed in the open furniture detail
  bool hiring_ = false;            // the hire button was pressed in the open hire popup
  std::vector<int> teacherTries_;  // floor * 8 + teacher, each hire tried once
  std::string lastPressed_;
  int eventDay_ = 0;                      // the date (yyyymmdd) the event page was last visited
  bool exchanged_ = false;                // the one exchange of that day is made
  PictorialBookManager* book_ = nullptr;  // found once
  int bookSemester_ = -1;                 // the semester the book was last opened in
  // The minigame's panels, found once; the quiz move looks further only while one is shown.
  GameObject* quizPanels_[3] = {};
  GameObject* rewardPanels_[3] = {};
  int quizzes_ = 0;  // minigames answered, to vary the answer
  bool retried_ = false;
  // Each pooled chick's controller as first found; looked up again only when it is no longer live.
  std::vector<ChickController*> controllers_;
  const void* controllersPool_ = nullptr;        // the pool they were found in
  GameObject* fallers_[2] = {nullptr, nullptr};  // the falling feather and event item, found once
};
