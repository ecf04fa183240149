/*
 * Turns game events into ticker lines. The handlers registered at activation choose a text row,
 * and MakeLine builds the object for it. After a line, turnon waits 10 s and sets nowPlayed, the
 * flag the loop in Updating checks before it adds chatter.
 */
#include "hud/FlowTextMaker.h"

#include "core/TotalTextManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/ui/Text.h"

using Flow = TotalTextManager::FlowTexts;

void FlowTextMaker::OnEnable() {
  Listen(Events::GameStart, &FlowTextMaker::Gamestart);
  Listen(Events::AllGraduated, &FlowTextMaker::Graduate);
  Listen(Events::ReadyToNextRound, &FlowTextMaker::Gameend);
  Listen(Events::Festival, &FlowTextMaker::FestivalStart);
  Listen(Events::SpawnOneChick, &FlowTextMaker::RankedChick);
  Listen(Events::InfoOpen, &FlowTextMaker::Minigame);
  Listen(Events::NewGraduate_flow, &FlowTextMaker::NewChick);
  Listen(Events::FallingFeather, &FlowTextMaker::FreeFeather);
  Listen(Events::AchievementReached, &FlowTextMaker::Achievement);
  StartRoutine(Updating());
}

void FlowTextMaker::MakeLine(int row) {
  if (!textTemplate || randomStartPositions.empty()) return;
  // The start point is drawn before the text is looked up, so a line skipped for an empty row has
  // still used up this draw.
  const Vec2 at = randomStartPositions[Random::Range(0, static_cast<int>(randomStartPositions.size()))];
  if (row == kChatter) {
    // Four equal quarters give the four rows the same chance: y = 60 picks the third.
    const float y = Random::Range(0.0f, 100.0f);
    row = y < 25 ? Flow::학기중1 : y < 50 ? Flow::학기중2 : y < 75 ? Flow::학기중3 : Flow::학기중4;
  }
  std::string text;
  if (row != kTemplateText) {
    text = TotalTextManager::THIS ? TotalTextManager::THIS->ReturnFlowstring(row) : std::string();
    if (text.empty()) {
      // Both negative codes are dealt with by now, so the row can be an index; row 12 grows a
      // shorter list to 13 entries.
      if (reportedEmpty_.size() <= static_cast<size_t>(row)) reportedEmpty_.resize(row + 1, false);
      if (!reportedEmpty_[row]) {
        reportedEmpty_[row] = true;
        Log::Warning("Flow text row " + std::to_string(row) + " is empty; its ticker line is skipped");
      }
      return;
    }
  }
  GameObject* line = scene()->Instantiate(
      [&](GameObject* o) {
        textTemplate(o);
        // Set after the template has run, so the drawn start point replaces a position the
        // template may have set.
        o->transform.localPosition = {at.x, at.y, 0};
      },
      gameObject, "FlowLine");
  const float r = Random::Value(), g = Random::Value(), b = Random::Value();
  ++linesMade;
  Text* t = line->GetComponent<Text>();
  if (!t) return;
  if (row != kTemplateText) t->text = text;
  if (TotalTextManager::THIS) t->style.font = TotalTextManager::THIS->나눔고딕;
  t->color = Color(r, g, b, 1);
}

// Every event line blocks the chatter for the next 10 s.
void FlowTextMaker::EventLine(int row) {
  nowPlayed = false;
  MakeLine(row);
  StartRoutine(turnon());
}

void FlowTextMaker::Gamestart(GameObject*, EventParam) {
  // Unlike the other handlers this one allows chatter at once, without waiting for turnon.
  nowPlayed = true;
  MakeLine(Flow::학기시작);
  StartRoutine(turnon());
}

void FlowTextMaker::Graduate(GameObject*, EventParam) { EventLine(Flow::학기종료); }
void FlowTextMaker::Gameend(GameObject*, EventParam) { EventLine(Flow::방학시작); }

void FlowTextMaker::FestivalStart(GameObject*, EventParam param) {
  nowPlayed = false;
  // The start makes five lines, each with its own draws of start point and colour; another value
  // or no parameter counts as the end and makes one.
  if (param && *param == "true") {
    for (int i = 0; i < 5; ++i) MakeLine(Flow::축제시작);
  } else {
    MakeLine(Flow::축제끝);
  }
  StartRoutine(turnon());
}

void FlowTextMaker::RankedChick(GameObject*, EventParam param) {
  // Grades "0" to "2" make no line and leave nowPlayed alone. "3" and "4" have their own rows, and
  // any other value or none shows the template's text.
  if (param && (*param == "0" || *param == "1" || *param == "2")) return;
  const int row = param && *param == "3" ? Flow::A등급입학 : param && *param == "4" ? Flow::S등급입학 : kTemplateText;
  EventLine(row);
}

void FlowTextMaker::Minigame(GameObject*, EventParam param) {
  // InfoOpen is raised with a name as its parameter; only this one makes a ticker line.
  if (!param || *param != "MinigameButton") return;
  EventLine(Flow::미니게임등장);
}

void FlowTextMaker::NewChick(GameObject*, EventParam) { EventLine(Flow::신규졸업); }
void FlowTextMaker::FreeFeather(GameObject*, EventParam) { EventLine(Flow::하늘깃털); }
void FlowTextMaker::Achievement(GameObject*, EventParam) { EventLine(Flow::업적달성); }

Routine FlowTextMaker::turnon() {
  co_await WaitForSeconds{10};
  nowPlayed = true;
}

Routine FlowTextMaker::Updating() {
  co_await v;
  for (;;) {
    const float x = Random::Range(0.0f, 100.0f);
    // One tick in five passes, so allowed chatter averages one line per 25 s.
    if (x < 20 && nowPlayed) MakeLine(kChatter);
    co_await v;
  }
}
