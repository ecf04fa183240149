// The news ticker: a localized line in a random colour for the game's events,
// and random chatter during a semester while no event line ran for 10 s.
//
// Contract:
// - Lines are fresh copies of `textTemplate` under this object, at one of
//   `randomStartPositions`, living 10 s each. Random draws per line: start
//   point, (chatter only) the row, then r, g, b.
// - `nowPlayed` (chatter allowed) is set at once by "GameStart" and 10 s
//   after every handler that made a line; each such handler clears it first.
// - The chatter timer ticks every 5 s of game time from activation and draws
//   its 0..100 number on every tick, allowed or not.
// - A flow-text row that is empty logs one line (once per row) and makes no
//   line.
// - The achievement line (`Achievement`) follows "AchievementReached", raised
//   once when an achievement is reached.
#pragma once
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/Scene.h"

class FlowTextMaker : public Component {
 public:
  Prefab textTemplate;  // one line: a Text with a FlowText
  std::vector<Vec2> randomStartPositions;
  bool nowPlayed = false;
  WaitForSeconds v{5};

  void OnEnable() override;

  void Gamestart(GameObject* obj, EventParam param);
  void Graduate(GameObject* obj, EventParam param);
  void Gameend(GameObject* obj, EventParam param);
  void FestivalStart(GameObject* obj, EventParam param);
  void RankedChick(GameObject* obj, EventParam param);
  void Minigame(GameObject* obj, EventParam param);
  void NewChick(GameObject* obj, EventParam param);
  void FreeFeather(GameObject* obj, EventParam param);
  void Achievement(GameObject* obj = nullptr, EventParam param = std::nullopt);

  // Every line made in the run so far, for the automatic player's report.
  static inline long long linesMade = 0;

 private:
  static constexpr int kTemplateText = -1;  // the template's own text
  static constexpr int kChatter = -2;       // one of the four mid-semester rows, drawn
  void MakeLine(int row);
  void EventLine(int row);
  Routine turnon();
  Routine Updating();
  std::vector<bool> reportedEmpty_;
};
