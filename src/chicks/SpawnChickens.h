// The egg: each tap fills the tap bar; a full bar's next tap hatches a chick
// of a finished class with a grade drawn from that class's chances. Five
// chicks per finished class and semester; automatic taps every half second.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "platform/Component.h"
#include "platform/Routine.h"

class Animator;
class Button;
class GameObject;
class Image;
class Text;

class SpawnChickens : public Component {
 public:
  GameObject* bottomFloor = nullptr;
  float bottomfloorSpeed = 6;
  float RespawnCooltime = 0;
  int respawnTapcount = 10;
  Text* spawnableCount = nullptr;
  Image* spawnTapBar = nullptr;
  GameObject* spawnPoint = nullptr;
  GameObject* fastbutton = nullptr;
  GameObject* autoADsButton = nullptr;
  Button* thisButton = nullptr;
  Image* eggImg = nullptr;
  std::array<std::string, 2> eggimgs{"egg", "egg_cracked"};
  GameObject* eggAnim = nullptr;
  int nowTotalspawnNum = 0;
  std::vector<int> spawnList;
  Animator* animator = nullptr;
  int tapcount = 0;
  WaitForSeconds v{0.5f};
  bool autopause = false;
  bool autoStart = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void SpawnButton();
  void TapCountSetting();
  static void IncreaseType_ChickenHeartInfo(int type, int grade);
  void adcomplete();
  // The grade for a draw r in [0, 100] with the chances of a class at `level` and alumni bonus b.
  static int DrawGrade(float r, int level, float bonus);

  void SpawnableGUIUpdate(GameObject* obj = nullptr, EventParam param = std::nullopt);
  void ReadyNextRound(GameObject* obj, EventParam param);
  void PauseTime(GameObject* obj, EventParam param);
  void Festival(GameObject* obj, EventParam param);
  int totalThisSemester() const;

 private:
  Routine AutoTap();
  Routine CounterNextFrame();
};
