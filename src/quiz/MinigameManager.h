// The one-question minigame of every second semester: a true-or-false sum
// on semesters divisible by 4, otherwise a pick-the-card game. A right
// answer pays on exit and offers the extra reward; a wrong one offers a retry.
//
// Contract:
// - Each activation of the panel deals a fresh game of the semester's kind
//   (AniQuizSelect) with the result view hidden.
// - AnswerButton(x) judges the sum at once; AnswerCardButton(n) turns card n
//   over frames (4 degrees a frame, the face from 92 degrees), then judges
//   0.5 s of game time after the turn; taps while a card turns are ignored.
// - ExitthisPanel pays 5 feathers only after a right answer and opens the
//   extra-reward offer, then closes the panel. Closing it any other way (the
//   back key, "CloseAllPanel") pays nothing.
// - nowcorrect keeps the last answer until the next one; the exit control
//   lives on the result view, so it can only be pressed after an answer.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Routine.h"

class GameObject;
class GoldCollect;
class Image;
class SkeletonAnimation;
class Text;

class MinigameManager : public Component {
 public:
  std::array<GameObject*, 2> games{};  // [0] the sum quiz view, [1] the card view
  Text* quiz = nullptr;
  bool OorX = false;  // the shown sum is right
  std::vector<GameObject*> cards;
  std::array<std::string, 2> oxs{"quiz_card_o", "quiz_card_x"};  // the O and X faces
  std::vector<Image*> cardTexts;                                 // each card's face, index-aligned with cards
  int cardanswer = 0;
  bool nowcorrect = false;
  bool answeronce = false;
  GameObject* resultPanel = nullptr;
  Text* resultTitle = nullptr;
  Text* resultDes = nullptr;
  GameObject* adRestart = nullptr;
  Text* exitButtontext = nullptr;
  SkeletonAnimation* SG = nullptr;  // the stamp of a right answer
  GoldCollect* payer = nullptr;     // pays the win where the panel is seen

  static constexpr int kWinFeathers = 5;
  static constexpr int kExtraFeathers = 15;
  static constexpr float kFaceShownAt = 0.7f;  // sin(angle / 2) from which a turning card shows its face

  void OnEnable() override;

  void AniQuizSelect();
  void OXquizMaker();
  void CardquizMaker();
  void AnswerButton(bool x);
  void AnswerCardButton(int num);
  void ShowResult();
  void ExitthisPanel();
  void RestartButton();
  void adcomplete();

  // Pays feathers for the minigame, visibly when a payer is given; counted for the run's report.
  static void PayFeathers(GoldCollect* payer, int feathers);
  static inline long long featherPaid = 0;  // every feather the minigame has paid in this run
  static inline long long answered = 0;     // every answer judged in this run

 private:
  Routine TurnCard(int num);
};
