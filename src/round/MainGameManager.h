// The semester round: start, counting graduates, the end, the payout summed
// per floor and grade and credited when the graduation panel closes, the
// automatic start, the speed-up taps, the balances on screen, and SetSkin,
// which dresses any chick figure as a kind.
//
// Contract: a payout is summed at GameEndButton and credited only at
// "ReadyToNextRound"; the semester counter advances only then.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "platform/Component.h"
#include "platform/Routine.h"

class FloorsManager;
class Button;
class Image;
class Text;
class GameObject;
class SkeletonAnimation;
class ChickController;

class MainGameManager : public Component {
 public:
  static inline MainGameManager* THIS = nullptr;

  FloorsManager* floorsManager = nullptr;
  Button* spawnerButton = nullptr;
  GameObject* ingButton[2] = {nullptr, nullptr};
  GameObject* endButton = nullptr;
  std::vector<GameObject*> ingameOffButtons;
  GameObject* festivalButton = nullptr;
  Text* HeartText = nullptr;
  Text* FeatherText = nullptr;
  bool nowPauseTime = false;
  bool nowInGame = false;
  int totalSpawnablebyClass = 5;
  bool nowAutoOn = false;
  GameObject* autoStartButton = nullptr;
  WaitForSeconds v{0.3f};
  float barprogress = 0;
  Image* barImg = nullptr;
  bool breakpause = false;
  std::vector<ChickController*> nowgraduated;
  float addheartamount = 0;
  float addfeatheramount = 0;
  std::vector<float> floorHeartAmount;
  std::vector<float> floorFeatherAmount;
  std::map<int, std::vector<int>> type_chickenAmount;
  bool vacationchangeAuto = false;
  std::string 기본스킨asset = "basic";
  std::string 켈베로스asset = "cerberus";
  std::string 개복치asset = "sunfish";
  std::string 꽃게asset = "crab";
  std::string 제우스asset = "zeus";
  // The scene brings the building back into view when the panel closes.
  GameObject* building = nullptr;
  float buildingHomeY = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Start() override;

  void GameStartButton();
  void GameIngButton();
  void GameEndButton();
  void OpenAlumniButton();
  void ShopButton();
  // The falling-feather panel's rewards: x feathers, or the broker's doubled offer (30).
  void FallingFeather(int x);
  void FallingF_Ads();
  void getfeatherads();
  static constexpr int kFallingFeatherDoubled = 30;
  void CountNowGraduate(ChickController* cc);
  void SumHeartAmount();
  void StartPause();

  void EndGameButtonActive(GameObject* obj, EventParam param);
  void ReadyNextRound(GameObject* obj, EventParam param);
  void HaertAmountGUIUpdate(GameObject* obj = nullptr, EventParam param = std::nullopt);
  void FeatherAmountGUIUpdate(GameObject* obj = nullptr, EventParam param = std::nullopt);
  void BreakPause(GameObject* obj, EventParam param);

  // Dresses a figure as the kind (class type, grade); grades above 3 use grade 4's look.
  void SetSkin(SkeletonAnimation* figure, int type, int grade);
  // The look of a kind: a skin of the basic set, or a set of its own (skin "default").
  struct Look {
    std::string set;
    std::string skin;
  };
  std::optional<Look> LookOf(int type, int grade) const;
  // The counts of the round, for the automatic player's lines.
  int roundsPaid = 0;

 private:
  Routine GaugeDecay();
  Routine SpeedUp();
  Routine AutoStart();
  Routine PauseRoutine();
  RoutineHandle autoStart_;
};
