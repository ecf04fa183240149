// The teacher's speech bubble on its storey: silent in vacation, typed a
// character at a time during a semester, gone within 5 s after it ends.
#include <gtest/gtest.h>

#include "SchoolFixture.h"
#include "building/TeacherTextMaker.h"
#include "core/TotalTextManager.h"
#include "platform/Locale.h"

namespace {
auto TeacherOnFloorOne() {
  return [] {
    SeedSavedSchool(2);
    PrefArrays::SetIntArray("FloorLVs", {13, 13});
    PrefArrays::SetIntArray("FloorTotalTeacherlv", {1, 1});
    PrefArrays::SetIntArray("FloorNowTeacherLVs", {1, 1});
  };
}

// Steps frames until `done` or `seconds` of game time ran out; the seconds taken.
float StepUntil(School& s, float seconds, const std::function<bool()>& done) {
  const int frames = static_cast<int>(seconds * 30);
  for (int i = 0; i < frames; ++i) {
    if (done()) return static_cast<float>(i) / 30;
    s.t.Step();
  }
  return done() ? seconds : -1;
}

// True when `typed` is the start of one of the teacher lines, cut between characters.
bool StartOfALine(const std::string& typed) {
  for (int n = TeacherTextMaker::kFirstLine; n < TeacherTextMaker::kFirstLine + TeacherTextMaker::kLines; ++n) {
    const std::string line = TotalTextManager::UIText(n);
    if (line.compare(0, typed.size(), typed) == 0 &&
        (typed.size() == line.size() || (static_cast<unsigned char>(line[typed.size()]) & 0xc0) != 0x80))
      return true;
  }
  return false;
}

TEST(TeacherTextMaker, TalksOnlyInASemesterTypingAFriendlyLine) {
  Locale::Set(Language::Korean);  // several bytes a character
  School s(TeacherOnFloorOne());
  s.t.Step();
  GameObject* bubble = s.Find("Floor1/Teacher/Bubble");
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(s.Find("Floor2/Teacher/Bubble"), nullptr) << "only every other storey talks";
  ASSERT_TRUE(s.Find("Floor1/Teacher")->activeInHierarchy());
  EXPECT_LT(StepUntil(s, 20, [&] { return bubble->activeSelf(); }), 0) << "silent in vacation";

  s.Press("StartButton");
  ASSERT_TRUE(s.game().nowInGame);
  ASSERT_GE(StepUntil(s, 5.5f, [&] { return bubble->activeSelf(); }), 0);
  const Text* text = s.Find("Floor1/Teacher/Bubble/Text")->GetComponent<Text>();
  const std::string first = text->text;
  s.t.Step(4);  // a little over 0.1 s: one more character, whole
  EXPECT_GT(text->text.size(), first.size());
  EXPECT_TRUE(StartOfALine(first)) << first;
  EXPECT_TRUE(StartOfALine(text->text)) << text->text;
  auto* talk = s.Find("Floor1/Teacher")->GetComponent<TeacherTextMaker>();
  ASSERT_GE(StepUntil(s, 5, [&] { return talk->textend; }), 0);
  EXPECT_EQ(text->text, talk->v);
  EXPECT_FALSE(talk->v.empty());
  EXPECT_TRUE(StartOfALine(talk->v)) << talk->v;

  s.game().nowInGame = false;  // the semester ends with the bubble up
  const float gone = StepUntil(s, 6, [&] { return !bubble->activeSelf(); });
  EXPECT_GE(gone, 0);
  EXPECT_LE(gone, 5.1f);
  EXPECT_LT(StepUntil(s, 20, [&] { return bubble->activeSelf(); }), 0) << "silent after the semester";
  Locale::Set(Language::English);
}
}  // namespace
