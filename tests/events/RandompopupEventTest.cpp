// The random event popup: which entries a table offers and how they read,
// and what a bad table shows.
#include <gtest/gtest.h>

#include <set>

#include "SchoolFixture.h"
#include "TestScene.h"
#include "events/RandompopupEvent.h"
#include "platform/Log.h"
#include "platform/ui/Widgets.h"
#include "round/InitScript.h"

namespace {
// The heading is row 0 of the parsed table, so entry k stands in row k + 1 and its title in column
// 4. The newline after the last entry leaves one more, empty row, which must not count as a fifth
// entry.
const char* kFourEntries =
    "no,name,amount,period,title,description\n"
    "0,a,2,0,Double,Twice the hearts\n"
    "1,b,3,0,Triple,Three times the feathers\n"
    "2,c,50,0,Festival,Half again\n"
    "3,d,20,3,Bonus,A fifth more\n";

// One popup with its own scene and log. The object stays inactive while its table, images and
// texts are filled in, so each test decides when it is first activated.
struct Popup {
  explicit Popup(const std::string& table)
      : t(TestScene::Build{}, [&](Scene& s) {
          s.CreateRoot("EventManager")->AddComponent<EventManager>();
          GameObject* o = s.CreateRoot("Popup");
          o->SetActive(false);
          e = o->AddComponent<RandompopupEvent>();
          e->randomPopupCSVfile = {"events", table, true};
          // One image fewer than kFourEntries has entries: entry 3 is expected to show the last
          // one, p2.
          e->images = {"p0", "p1", "p2"};
          for (Text** f : {&e->title, &e->des, &e->amount, &e->period}) *f = o->AddChild("t")->AddComponent<Text>();
          e->image = o->AddChild("image")->AddComponent<Image>();
        }) {}
  // Switched off first so that every call is a real activation, which draws a new entry even if
  // the popup was already showing.
  void Show() {
    e->gameObject->SetActive(false);
    e->gameObject->SetActive(true);
  }
  LogCapture log;  // before the scene: the table is checked when it is parsed
  // Must stay declared before `t`: members are initialized in order, and the build callback run by
  // `t` assigns `e`. Declared after it, the nullptr here would overwrite that pointer.
  RandompopupEvent* e = nullptr;
  TestScene t;
};

TEST(RandompopupEvent, AHeadingFourEntriesAndTheEmptyLastRowShowEntriesZeroToThree) {
  Popup p(kFourEntries);
  p.e->gameObject->SetActive(true);
  EXPECT_EQ(p.e->totalEvnetnum, 4);
  EXPECT_TRUE(p.log.Lines().empty());
  struct Want {
    const char *title, *amount, *period, *image;
  };
  // Indexed by entry number. Amounts 2 and 3 read as multipliers, 50 and 20 as percentages, and a
  // period of 0 leaves its text empty.
  const Want want[4] = {{"Double", "x 2", "", "p0"},
                        {"Triple", "x 3", "", "p1"},
                        {"Festival", "50%", "", "p2"},
                        {"Bonus", "20%", "3", "p2"}};
  std::set<int> seen;
  // The draw is random. If the four entries are equally likely, 200 showings miss a given one with
  // a chance of 0.75^200, practically nil.
  for (int i = 0; i < 200; ++i) {
    p.Show();
    const int k = p.e->nowEventnum;
    // ASSERT rather than EXPECT, because k indexes `want` just below.
    ASSERT_TRUE(k >= 0 && k < 4) << k;
    seen.insert(k);
    EXPECT_EQ(p.e->title->text, want[k].title);
    EXPECT_EQ(p.e->amount->text, want[k].amount);
    EXPECT_EQ(p.e->image->sprite, want[k].image);
    // No text table here: the duration reads as the bare number of semesters.
    EXPECT_EQ(p.e->period->text, want[k].period);
  }
  EXPECT_EQ(seen.size(), 4u);
}

TEST(RandompopupEvent, ABadTableIsLoggedOnceAndShowsEntryZeroOrNothing) {
  struct Case {
    const char* what;
    std::string table;
    // nullptr: what shows depends on the entry drawn.
    const char* title;  // what every showing shows
  };
  const std::string head = "no,name,amount,period,title,description\n";
  const Case cases[] = {
      {"missing column", head + "0,a,2,0,Double,Twice\n1,b,3,0,Triple\n", nullptr},
      {"amount not a number", head + "0,a,2,0,Double,Twice\n1,b,lots,0,Triple,Thrice\n", nullptr},
      {"duration not a number", head + "0,a,2,0,D,d\n1,b,3,0,T,t\n2,c,5,0,F,f\n3,d,20,soon,B,b\n", nullptr},
      {"entry zero bad", head + "0,a,2\n1,b,3,0,Triple,Thrice\n", nullptr},
      {"empty table", "", ""},
      {"heading only", head, ""},
  };
  for (const Case& c : cases) {
    Popup p(c.table);
    p.e->gameObject->SetActive(true);
    // Checked before and after the 40 showings, so a line logged per showing would fail.
    EXPECT_EQ(p.log.Lines().size(), 1u) << c.what;
    for (int i = 0; i < 40; ++i) {
      p.Show();
      const int k = p.e->nowEventnum;
      if (c.title) {
        EXPECT_EQ(p.e->title->text, c.title) << c.what;
        EXPECT_FALSE(p.e->image->gameObject->activeSelf()) << c.what;
      } else if (p.e->Usable(k)) {
        EXPECT_TRUE(p.e->image->gameObject->activeSelf()) << c.what;
      } else if (p.e->Usable(0)) {
        // A bad entry was drawn but entry zero is good, so its title stands in: row 1, column 4,
        // "Double" in the first case.
        EXPECT_EQ(p.e->title->text, *p.e->randomEventcsv.Cell(1, 4)) << c.what;
      } else {
        // Both the drawn entry and entry zero are bad, as when 0 is drawn in "entry zero bad".
        EXPECT_EQ(p.e->title->text, "") << c.what;
        EXPECT_FALSE(p.e->image->gameObject->activeSelf()) << c.what;
      }
    }
    EXPECT_EQ(p.log.Lines().size(), 1u) << c.what;
  }
}
TEST(RandompopupEvent, EveryShippedLanguageTableHoldsFourGoodEntries) {
  for (const char* lang : {"ko", "ja", "en"}) {
    Popup p(TextAsset::Load(QH_SOURCE_DATA_DIR, std::string("RandomPopupEvent_") + lang).text);
    p.e->gameObject->SetActive(true);
    EXPECT_EQ(p.e->totalEvnetnum, 4) << lang;
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(p.e->Usable(k)) << lang << " entry " << k;
    EXPECT_TRUE(p.log.Lines().empty()) << lang;
  }
}

TEST(RandompopupEvent, TheSettingsNewsButtonShowsItTheBackKeyLeadsBackAndNothingIsGranted) {
  School s(SavedSchool(1));
  s.t.Step();
  // Taken before the popup opens, and compared exactly at the end: an untouched float keeps its
  // value.
  const float heart = InitScript::THIS->heart, feather = InitScript::THIS->feather;
  s.Tap("SettingsButton");
  s.Tap("SettingPanel/Panel/EventNewsButton");
  GameObject* popup = s.Find("RandomPopupEvent");
  EXPECT_TRUE(popup->activeInHierarchy());
  EXPECT_FALSE(s.Find("SettingPanel")->activeInHierarchy());
  EXPECT_FALSE(popup->GetComponent<RandompopupEvent>()->title->text.empty());
  Input::backKeyDown = true;
  s.t.Step();
  // Released by hand, or the steps and taps that follow would still see the key down.
  Input::backKeyDown = false;
  EXPECT_FALSE(popup->activeInHierarchy());
  EXPECT_TRUE(s.Find("SettingPanel")->activeInHierarchy());
  s.Tap("SettingPanel/Panel/EventNewsButton");
  // The second way out: OK closes the popup without bringing the settings back, unlike the back
  // key.
  s.Tap("RandomPopupEvent/Panel/OkButton");
  EXPECT_FALSE(popup->activeInHierarchy());
  EXPECT_FALSE(s.Find("SettingPanel")->activeInHierarchy());
  EXPECT_EQ(InitScript::THIS->heart, heart);
  EXPECT_EQ(InitScript::THIS->feather, feather);
}
}  // namespace
