// A storey's own texts in the headless school, in every language.
#include <gtest/gtest.h>

#include "SchoolFixture.h"
#include "building/ClassManager.h"
#include "platform/Locale.h"

namespace {
// The storey under construction and the new-class panel both name a number of
// semesters; each reads as a sentence of its language.
TEST(Floor, ConstructionTextsReadRightInEveryLanguage) {
  struct Case {
    Language lang;
    const char *storey, *panel;
  };
  const Case cases[] = {
      {Language::Korean, "완공까지 1학기", "공사 기간 1학기"},
      {Language::English, "Done in 1 sem.", "Build time: 1 sem."},
      {Language::Japanese, "完成まであと1学期", "工事期間 1学期"},
  };
  for (const Case& c : cases) {
    Locale::Set(c.lang);
    School s([] {
      SavedSchool(2)();
      PrefsStore::current().SetInt("Completed?_1", 0);
    });
    s.t.Step();
    ASSERT_EQ(ClassManager::class_completeTime[1], 1);
    ASSERT_EQ(ClassManager::class_completeTime[2], 1);
    EXPECT_TRUE(s.Find("Floor2/Complete")->activeSelf());
    EXPECT_EQ(s.Find("Floor2/Complete")->GetComponent<Text>()->text, c.storey);
    s.Find("NewClassPanel")->SetActive(true);  // as the building site opens it
    EXPECT_EQ(s.Find("NewClassPanel/Panel/Period")->GetComponent<Text>()->text, c.panel);
  }
  Locale::Set(Language::English);
}
}  // namespace
