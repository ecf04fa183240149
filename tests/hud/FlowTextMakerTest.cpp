// The news ticker: which event makes which line, the five festival lines, the
// chatter blocked for 10 s after an event line, the scroll step following the
// screen width, and an empty row skipped with one log line.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "TestScene.h"
#include "core/TotalTextManager.h"
#include "hud/FlowText.h"
#include "hud/FlowTextMaker.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/ui/Text.h"

namespace {
// A flow-text table whose English text of row k is "flow k" (an empty row where asked).
std::string FlowTable(int emptyRow = -1) {
  std::string s = "no,name,ko,en,ja\n";
  for (int k = 0; k < 15; ++k) {
    const std::string t = k == emptyRow ? "" : "flow " + std::to_string(k);
    // The three language columns hold the same text, so the expected lines do not depend on the
    // language in use.
    s += std::to_string(k) + ",n," + t + "," + t + "," + t + "\n";
  }
  return s;
}

class Ticker {
 public:
  explicit Ticker(int emptyRow = -1)
      : t(TestScene::Build{}, [emptyRow, this](Scene& s) {
          s.CreateRoot("EventManager")->AddComponent<EventManager>();
          auto* texts = s.CreateRoot("TotalTextManager")->AddComponent<TotalTextManager>();
          texts->flowTexts = {"flowTexts", FlowTable(emptyRow), true};
          // One slot for each of the 15 rows that FlowTable writes.
          texts->flow_strings.resize(15);
          maker = s.CreateRoot("NewsTicker")->AddComponent<FlowTextMaker>();
          // Each new line starts from this template. A line still reading "template" was therefore
          // made without a text being put in, which one of the event cases expects. The speed of 9
          // is the base of the scroll distance checked further down.
          maker->textTemplate = [](GameObject* o) {
            o->AddComponent<Text>()->text = "template";
            o->AddComponent<FlowText>()->speed = 9;
          };
          maker->randomStartPositions = {{1700, 1780}, {2000, 1780}, {2300, 1780}, {2600, 1780}};
        }) {}

  std::vector<Text*> Lines() {
    std::vector<Text*> out;
    // Children marked as being destroyed are passed over, so a line counts as gone from the moment
    // it is destroyed, even if it still hangs under the maker.
    for (const auto& c : maker->gameObject->children())
      if (!c->destroying())
        if (Text* text = c->GetComponent<Text>()) out.push_back(text);
    return out;
  }
  int CountOf(const std::string& text) {
    int n = 0;
    for (Text* l : Lines()) n += l->text == text;
    return n;
  }
  // Turns seconds into steps of 1/30 s. Adding 0.5 rounds to the nearest step, so 0.4 s gives 12
  // steps even if the float product falls just short of 12.
  void Seconds(float s) { t.Step(static_cast<int>(s * 30 + 0.5f)); }

  // Has to stay declared before t. Members are initialised in this order, and the build function
  // handed to t assigns maker; with the order reversed, the nullptr here would overwrite that
  // pointer.
  FlowTextMaker* maker = nullptr;
  TestScene t;
};

TEST(FlowTextMaker, EachEventMakesItsOwnLineAndTheLowGradesNothing) {
  struct Case {
    EventName event;
    const char* param;
    const char* line;  // nullptr: no line at all
  };
  // The parameter decides for some events: "3" and "4" pick rows 8 and 9, "7" makes a line but
  // leaves the template's text, "0" and "2" make none. InfoOpen makes a line for "MinigameButton"
  // but not for "Settings".
  const Case cases[] = {
      {Events::GameStart, nullptr, "flow 2"},        {Events::AllGraduated, nullptr, "flow 11"},
      {Events::ReadyToNextRound, nullptr, "flow 3"}, {Events::Festival, "false", "flow 1"},
      {Events::SpawnOneChick, "3", "flow 8"},        {Events::SpawnOneChick, "4", "flow 9"},
      {Events::SpawnOneChick, "7", "template"},      {Events::SpawnOneChick, "0", nullptr},
      {Events::SpawnOneChick, "2", nullptr},         {Events::InfoOpen, "MinigameButton", "flow 10"},
      {Events::InfoOpen, "Settings", nullptr},       {Events::NewGraduate_flow, nullptr, "flow 13"},
      {Events::FallingFeather, nullptr, "flow 14"},  {Events::AchievementReached, nullptr, "flow 12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.event.text()) + " " + (c.param ? c.param : "-"));
    Ticker k;
    k.t.Step();
    // Starting from true makes both outcomes visible: an event line that blocks chatter turns it
    // false, and an event without a line has to leave it true.
    k.maker->nowPlayed = true;
    EventManager::TriggerEvent(c.event, nullptr, c.param ? EventParam(c.param) : std::nullopt);
    const auto lines = k.Lines();
    if (!c.line) {
      EXPECT_TRUE(lines.empty());
      EXPECT_TRUE(k.maker->nowPlayed) << "a line-less event leaves the chatter as it was";
      continue;
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->text, c.line);
    EXPECT_EQ(lines[0]->color.a, 1.0f);
    EXPECT_EQ(k.maker->nowPlayed, c.event == Events::GameStart) << "only the semester start allows chatter at once";
  }
}

TEST(FlowTextMaker, AFestivalStartMakesFiveLinesAtIndependentPointsAndColours) {
  Ticker k;
  k.t.Step();
  EventManager::TriggerEvent(Events::Festival, nullptr, EventParam("true"));
  const auto lines = k.Lines();
  ASSERT_EQ(lines.size(), 5u);
  std::set<float> xs, reds;
  for (Text* l : lines) {
    EXPECT_EQ(l->text, "flow 0");
    xs.insert(l->gameObject->transform.localPosition.x);
    reds.insert(l->color.r);
  }
  // The fixture offers four start points, so five lines must share at least one. More than one
  // distinct x is therefore as much as can be asked, while the colours can all differ.
  EXPECT_GT(xs.size(), 1u) << "each line draws its own start point";
  EXPECT_EQ(reds.size(), 5u) << "each line draws its own colour";
  EXPECT_FALSE(k.maker->nowPlayed);
}

TEST(FlowTextMaker, ChatterIsBlockedForTenSecondsAfterEveryEventLine) {
  Ticker k;
  k.t.Step();
  EventManager::TriggerEvent(Events::GameStart);
  EXPECT_TRUE(k.maker->nowPlayed);
  // Eleven seconds outlast the ten-second window of the start line, so what follows measures the
  // feather's window alone: still blocked at 9.8 s, open again at 10.2 s.
  k.Seconds(11);
  EventManager::TriggerEvent(Events::FallingFeather);
  EXPECT_FALSE(k.maker->nowPlayed);
  k.Seconds(9.8f);
  EXPECT_FALSE(k.maker->nowPlayed);
  k.Seconds(0.4f);
  EXPECT_TRUE(k.maker->nowPlayed);

  // Forty event lines, each followed by 10 s: no chatter in any of those
  // windows, though about sixteen of their ticks would have made one...
  int chatter = 0;
  for (int i = 0; i < 40; ++i) {
    EventManager::TriggerEvent(Events::NewGraduate_flow);
    // linesMade is a running total that outlives a single maker, so only differences count. It is
    // read after the event, which keeps the event's own line out of the chatter count.
    const long long made = FlowTextMaker::linesMade;
    k.Seconds(9.9f);
    chatter += static_cast<int>(FlowTextMaker::linesMade - made);
    // Carries the round to 10.1 s, past the end of the block. Chatter made in this stretch is
    // allowed and is not counted.
    k.Seconds(0.2f);
  }
  EXPECT_EQ(chatter, 0);
  // ...and once they stop it comes back, on some of the 5-second ticks.
  ASSERT_TRUE(k.maker->nowPlayed);
  const long long before = FlowTextMaker::linesMade;
  k.Seconds(500);
  const long long made = FlowTextMaker::linesMade - before;
  // One tick in five of 100 means about 20 lines. The limits are wide because the chatter is
  // random.
  EXPECT_GT(made, 5);
  EXPECT_LT(made, 45) << "about one tick in five of the 100";
}

TEST(FlowTextMaker, LinesScrollByTheScreenWidthPerFrameAndLiveTenSeconds) {
  for (int width : {1080, 2160}) {
    SCOPED_TRACE(width);
    Screen::width = width;
    Ticker k;
    k.t.Step();
    EventManager::TriggerEvent(Events::FallingFeather);
    ASSERT_EQ(k.Lines().size(), 1u);
    GameObject* line = k.Lines()[0]->gameObject;
    const float x0 = line->transform.localPosition.x;
    k.t.Step(3, 1.0f / 60);  // per frame, whatever the frame time
    EXPECT_FLOAT_EQ(x0 - line->transform.localPosition.x, 3 * 9.0f * width / 1080);
    // The three short frames already took 0.05 s, so the line is checked at 9.85 s and again at
    // 10.25 s.
    k.Seconds(9.8f);
    EXPECT_EQ(k.Lines().size(), 1u);
    k.Seconds(0.4f);
    EXPECT_TRUE(k.Lines().empty());
  }
}

TEST(FlowTextMaker, AnEmptyRowIsSkippedWithOneLogLine) {
  LogCapture log;
  // Row 13 is the one NewGraduate_flow reads. The capture is created first, so it also sees what
  // is logged while the scene is built. Two events with a single log line show that the message is
  // not repeated.
  Ticker k(13);
  k.t.Step();
  EventManager::TriggerEvent(Events::NewGraduate_flow);
  EventManager::TriggerEvent(Events::NewGraduate_flow);
  EXPECT_TRUE(k.Lines().empty());
  EXPECT_EQ(log.Count("Flow text row 13 is empty; its ticker line is skipped"), 1);
  EventManager::TriggerEvent(Events::FallingFeather);
  EXPECT_EQ(k.CountOf("flow 14"), 1) << "the other rows still run";
}
}  // namespace
