// The alumni association: loading the table and the saved levels, the
// effect rows, the hall expansion, the donation box and the built hall.
#include <gtest/gtest.h>

#include <array>

#include "CoreFixture.h"
#include "SchoolFixture.h"
#include "alumni/AdminButtonSetting.h"
#include "alumni/AlumniExpansion.h"
#include "alumni/AlumniFurniture.h"
#include "alumni/AlumniHallBuilder.h"
#include "alumni/AlumniManager.h"
#include "alumni/AlumniTexts.h"
#include "alumni/DonationInfo.h"
#include "building/ClassManager.h"
#include "building/Floor.h"
#include "chicks/ChickController.h"
#include "chicks/ObjectPooler.h"
#include "chicks/SpawnChickens.h"
#include "core/Base64.h"
#include "core/NumberText.h"
#include "core/PrefArrays.h"
#include "core/TotalTextManager.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rewards/GoldCollect.h"
#include "rewards/StarStack.h"
#include "scene/StartupScene.h"

namespace {
// Value of effect e at level L: e + L / 100; cost: 10 * (L + 1) + e; storeys
// needed: 1 + L / 3 (capped at 4); donation capacity 1000 + L, its cost 500 + L.
float Value(int e, int L) { return static_cast<float>(e) + static_cast<float>(L) / 100; }
// Each cell gets a number of its own within its block, so a value read from the wrong row or
// column fails the test. Effect 5 at level 9 is worth 5.09 and costs 10 * 10 + 5 = 105.
float Cost(int e, int L) { return static_cast<float>(10 * (L + 1) + e); }

// Builds the CSV in three blocks of 11 levels after two heading rows: effect values in rows 2 to
// 12, costs in 13 to 23, storeys needed in 24 to 34. A smaller row count cuts the table off at the
// end, which gives the load a short file.
std::string Table(int rows = 35) {
  std::string s = "row,meaning,e0,e1,e2,e3,e4,e5,e6,e7,box\n1,labels";
  for (int r = 2; r < rows; ++r) {
    s += "\n" + std::to_string(r) + ",x";
    // The level restarts at 0 with each block: rows 2, 13 and 24 all give 0, and row 19 gives 17 %
    // 11 = 6.
    const int L = (r - 2) % 11;
    for (int e = 0; e < 8; ++e) {
      const float v = r < 13 ? Value(e, L) : r < 24 ? Cost(e, L) : static_cast<float>(std::min(4, 1 + L / 3));
      s += "," + NumberText(v);
    }
    // The box column holds capacities next to the values and prices next to the costs. The storey
    // rows end one cell earlier.
    if (r < 24) s += "," + std::to_string(r < 13 ? 1000 + L : 500 + L);
  }
  return s + "\n";
}

// A label on a child object of its own (a row hides and shows its parts).
Text* AddText(GameObject* parent, const std::string& name) { return parent->AddChild(name)->AddComponent<Text>(); }

// The manager is not made in SetUp: it reads the saved levels while it is created, so a test first
// seeds the store and then calls Make. Until then hall is null.
class Alumni : public ::testing::Test {
 protected:
  // The two logs write the events they hear into f.events, which f.Count reads. They exist before
  // the manager does.
  void SetUp() override {
    for (EventName n : {Events::InstantGUI, Events::OpenAlumniButton})
      f.t.scene().Instantiate([&](GameObject* g) { g->AddComponent<NamedEventLog>(n, &f.events); }, nullptr,
                              "log " + std::string(n.text()));
  }
  // The manager with a small hall: 4 storeys of cover (with its expansion button), figures and furniture.
  AlumniManager& Make(const std::string& table = Table()) {
    // The fields are set inside the callback because the load and the first refresh are done when
    // Instantiate returns. Tests read levels and covers straight after Make, without a step.
    f.t.scene().Instantiate(
        [&](GameObject* g) {
          auto* m = g->AddComponent<AlumniManager>();
          m->alumniCSV = {"alumniCSV", table, true};
          hall = g->AddChild("Hall");
          hall->SetActive(false);
          m->Alumni_Lobby_Panel = hall;
          for (int s = 0; s < 4; ++s) {
            GameObject* block = hall->AddChild("Block" + std::to_string(s));
            GameObject* up = block->AddChild("Up");
            // Starts hidden, so a visible button proves that the manager switched it on.
            up->SetActive(false);
            // Index s stands for storey s + 1 in all four lists. With one storey open, Blocks[0]
            // is gone and Blocks[1] is the cover that carries the visible button.
            m->Blocks.push_back(block);
            m->UpButtons.push_back(up);
            m->NPCs.push_back(hall->AddChild("NPCs" + std::to_string(s)));
            m->Furnitures.push_back(hall->AddChild("Furniture" + std::to_string(s)));
          }
          m->StarsText = g->AddComponent<Text>();
          m->lackofstar = g->AddChild("LackOfStar");
          m->lackofstar->SetActive(false);
        },
        nullptr, "AlumniManager");
    // Drops what was logged during creation, so counts cover only the test's own actions.
    f.events.clear();
    return *AlumniManager::THIS;
  }
  // Needs Make first when the test expects levels and prices, since the row fills its texts from
  // the manager on creation.
  AdminButtonSetting& Row(int effect) {
    AdminButtonSetting* row = nullptr;
    f.t.scene().Instantiate(
        [&](GameObject* g) {
          row = g->AddComponent<AdminButtonSetting>();
          row->thistype = effect;
          row->typename_ = AddText(g, "Name");
          row->typelv = AddText(g, "Level");
          row->typedes = AddText(g, "Description");
          row->cost = AddText(g, "Cost");
          row->restriction = AddText(g, "Restriction");
          row->thisbutton = g->AddChild("Raise")->AddComponent<Button>();
          // Copies the pointer. A capture by reference would refer to a local that is gone once
          // Row returns, while the click comes later.
          row->thisbutton->AddListener([row] { row->buttonClick(); });
        },
        nullptr, "Row" + std::to_string(effect));
    return *row;
  }
  AlumniExpansion& Expansion() {
    AlumniExpansion* x = nullptr;
    f.t.scene().Instantiate(
        [&](GameObject* g) {
          // Three entries serve four storeys, because the first one is open from the start. Entry
          // 0 is the step from storey 1 to 2, so the index is the number of open storeys minus 1.
          x = g->AddComponent<AlumniExpansion>();
          x->des = {"two", "three", "four"};
          x->costs = {1500, 4000, 9000};
          x->lv = AddText(g, "Level");
          x->NextDes = AddText(g, "NextDes");
          x->cost = AddText(g, "Cost");
        },
        nullptr, "Expansion");
    return *x;
  }
  // Has an effect only before Make, as the manager takes its levels from the store when it is
  // created.
  void SeedLevels(std::vector<int> lvs) { PrefArrays::SetIntArray("동문회lvs", lvs); }
  bool Shown(GameObject* o) { return o->activeSelf(); }

  CoreFixture f;
  GameObject* hall = nullptr;
};

TEST_F(Alumni, TableLandsInItsCellsAndVReadsTheCurrentLevel) {
  // Must stand before Make, while there is still no manager to ask.
  EXPECT_FLOAT_EQ(AlumniManager::V(3), 0) << "no manager: no effect";
  // Every effect has a different level, so mixed-up indexes show. The 12 lies past the last level
  // and has to read as 10, giving 7.10 for effect 7.
  SeedLevels({0, 1, 2, 3, 4, 5, 6, 12});
  AlumniManager& m = Make();
  const int levels[8] = {0, 1, 2, 3, 4, 5, 6, 10};
  for (int e = 0; e < 8; ++e) EXPECT_FLOAT_EQ(AlumniManager::V(e), Value(e, levels[e])) << "effect " << e;
  EXPECT_FLOAT_EQ(m.동문회cost[5][9], Cost(5, 9));
  // Level 9 needs 1 + 9 / 3 = 4 storeys.
  EXPECT_FLOAT_EQ(m.동문회restriction[2][9], 4);
  EXPECT_FLOAT_EQ(m.기부함value[10], 1010);
  EXPECT_FLOAT_EQ(m.기부함cost[3], 503);
  // An effect number outside 0 to 7 reads as no effect instead of reaching past the list.
  EXPECT_FLOAT_EQ(AlumniManager::V(-1), 0);
  EXPECT_FLOAT_EQ(AlumniManager::V(8), 0);
  // With nothing saved, one storey is open and the donation box is at level 1.
  EXPECT_EQ(m.alumni_totalLv, 1);
  EXPECT_EQ(m.donationLv, 1);
}

// Makes a manager with no panel, covers or texts, so the load has to cope with null pointers and
// empty lists. It takes the fixture as an argument because the load tests create a new one for
// each case.
AlumniManager& MakeManager(CoreFixture& f, const std::string& table) {
  f.t.scene().Instantiate(
      [&](GameObject* o) {
        o->AddComponent<AlumniManager>()->alumniCSV = {"alumniCSV", table, true};
      },
      nullptr, "AlumniManager");
  return *AlumniManager::THIS;
}

// One saved state and what the load must make of it. seed tells a missing key from a stored empty
// list: both give eight zeros, but only the stored one is reported. text is written raw, so it can
// also hold strings that no valid list would produce.
struct StoredLevels {
  const char* name;
  bool seed;
  std::string text;  // Base64 of the stored block
  std::vector<int> levels;
  int logLines;
};

// A level above 10 is lowered without a log line, while a negative level, a wrong length or an
// unreadable block costs exactly one line. The list has eight entries afterwards in every case.
TEST(AlumniLoad, SavedLevelsAreForcedInto0To10AndNeverShortOf8) {
  auto block = [](std::vector<int> v) { return Base64::Encode(PrefArrays::EncodeIntBlock(v)); };
  const StoredLevels cases[] = {
      {"first start", false, "", {0, 0, 0, 0, 0, 0, 0, 0}, 0},
      {"a finished effect saved as 12", true, block({12, 10, 9, 0, 0, 0, 0, 0}), {10, 10, 9, 0, 0, 0, 0, 0}, 0},
      {"short list", true, block({3, 4, 5}), {3, 4, 5, 0, 0, 0, 0, 0}, 1},
      {"long list", true, block({1, 1, 1, 1, 1, 1, 1, 1, 7}), {1, 1, 1, 1, 1, 1, 1, 1}, 1},
      {"negative level", true, block({2, -3, 0, 0, 0, 0, 0, 0}), {2, 0, 0, 0, 0, 0, 0, 0}, 1},
      {"corrupt block (PrefArrays reports it)", true, "AQID", {0, 0, 0, 0, 0, 0, 0, 0}, 1},
      {"not Base64", true, "??", {0, 0, 0, 0, 0, 0, 0, 0}, 1},
      {"stored empty list", true, block({}), {0, 0, 0, 0, 0, 0, 0, 0}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new fixture per case keeps one case's store out of the next.
    CoreFixture f;
    if (c.seed) f.t.store.SetString("동문회lvs", c.text);
    // Starts after the fixture and before the manager, so the count holds the load's lines.
    LogCapture log;
    AlumniManager& m = MakeManager(f, Table());
    EXPECT_EQ(m.동문회lvs, c.levels);
    EXPECT_EQ(static_cast<int>(log.Lines().size()), c.logLines);
    for (int e = 0; e < 8; ++e) EXPECT_FLOAT_EQ(AlumniManager::V(e), Value(e, c.levels[e]));
  }
}

TEST(AlumniLoad, AShortTableLogsOnceNamingItAndReadsZerosWhereCellsAreMissing) {
  {
    CoreFixture f;
    PrefArrays::SetIntArray("동문회lvs", {10, 0, 0, 0, 0, 0, 0, 0});
    LogCapture log;
    // The last row present is 19, the cost of level 6. Costs from level 7 on and all storey
    // requirements are therefore missing.
    AlumniManager& m = MakeManager(f, Table(20));  // rows 20 .. 34 are missing
    // One line for fifteen missing rows. The assertion stops the test here because the next checks
    // index the first line.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("alumniCSV"), std::string::npos) << log.Lines()[0];
    EXPECT_NE(log.Lines()[0].find("row 20"), std::string::npos) << log.Lines()[0];
    // Level 10 is row 12, well before the cut, so the value is still 0.10.
    EXPECT_FLOAT_EQ(AlumniManager::V(0), Value(0, 10)) << "rows that are there still count";
    EXPECT_FLOAT_EQ(m.동문회cost[4][6], Cost(4, 6));
    EXPECT_FLOAT_EQ(m.동문회cost[4][7], 0);
    EXPECT_FLOAT_EQ(m.동문회restriction[0][0], 0);
  }
  {
    CoreFixture f;
    LogCapture log;
    MakeManager(f, "");  // no table at all
    EXPECT_EQ(log.Lines().size(), 1u);
    // With the full table, effect 7 would read 7 at level 0, so the 0 shows that no cell was
    // filled.
    EXPECT_FLOAT_EQ(AlumniManager::V(7), 0);
  }
}

TEST_F(Alumni, AFinishedEffectShowsMaxHidesItsPriceAndCannotBeRaised) {
  SeedLevels({0, 0, 0, 0, 12, 0, 0, 0});
  // All four storeys are open, so the hall's size cannot be the reason for the refusal.
  f.t.store.SetInt("AlumnitotalLv", 4);
  Make();
  AdminButtonSetting& row = Row(4);
  EXPECT_EQ(row.typelv->text, "LV. MAX");
  EXPECT_FALSE(row.cost->gameObject->activeSelf());
  EXPECT_FALSE(row.thisbutton->interactable);
  const float stars = f.init().stars;
  row.thisbutton->Click();
  EXPECT_FLOAT_EQ(f.init().stars, stars);
  EXPECT_EQ(AlumniManager::THIS->동문회lvs[4], 10);
  // The level counts as 10 in memory while the store still holds 12: neither the load nor the
  // refused click writes the corrected list back.
  EXPECT_EQ(f.t.store.GetString("동문회lvs"), Base64::Encode(PrefArrays::EncodeIntBlock({0, 0, 0, 0, 12, 0, 0, 0})))
      << "a refused click writes nothing";
}

// Both passes use the same manager, so the second starts with effect 1 already at level 1. The
// starting 1000 stars cover both prices, 11 and 12.
TEST_F(Alumni, RaisingPaysSavesAndRefillsTheRowAndOnlyEffect2RecomputesWalking) {
  Make();
  for (int e : {1, 2}) {
    SCOPED_TRACE(e);
    f.events.clear();
    AdminButtonSetting& row = Row(e);
    EXPECT_EQ(row.typelv->text, "LV. 0");
    EXPECT_EQ(row.cost->text, NumberText(Cost(e, 0)));
    EXPECT_TRUE(row.thisbutton->interactable);
    const float stars = f.init().stars;
    row.thisbutton->Click();
    EXPECT_FLOAT_EQ(f.init().stars, stars - Cost(e, 0));
    EXPECT_EQ(row.typelv->text, "LV. 1");
    EXPECT_EQ(row.cost->text, NumberText(Cost(e, 1)));
    EXPECT_FLOAT_EQ(AlumniManager::V(e), Value(e, 1));
    // The whole list is saved at each raise, not just the changed entry: {0, 1, 0, ...} after the
    // first pass and {0, 1, 1, 0, ...} after the second.
    std::vector<int> saved(8, 0);
    saved[1] = 1;
    saved[2] = e == 2 ? 1 : 0;
    EXPECT_EQ(PrefArrays::GetIntArray("동문회lvs"), saved);
    EXPECT_EQ(f.Count("InstantGUI"), e == 2 ? 1 : 0);
  }
}

TEST_F(Alumni, TheNextStepNeedsItsHallStoreys) {
  SeedLevels({6, 0, 0, 0, 0, 0, 0, 0});  // level 6 -> 7 needs 3 storeys
  // Two storeys are one short of the 1 + 6 / 3 = 3 that this step needs.
  f.t.store.SetInt("AlumnitotalLv", 2);
  AlumniManager& m = Make();
  AdminButtonSetting& row = Row(0);
  EXPECT_FALSE(row.thisbutton->interactable);
  EXPECT_EQ(row.restriction->text, " : 3");  // no text manager: the requirement caption is empty
  const float stars = f.init().stars;
  row.thisbutton->Click();
  EXPECT_FLOAT_EQ(f.init().stars, stars);
  EXPECT_EQ(m.동문회lvs[0], 6);
  // A missing key shows that the refused click did not even save an unchanged balance.
  EXPECT_FALSE(f.t.store.HasKey("StarsAmount"));

  m.alumni_totalLv = 3;
  // Writing the field directly does not refresh the row, so it is filled again before the button
  // is checked.
  row.Fill();
  EXPECT_TRUE(row.thisbutton->interactable);
  row.thisbutton->Click();
  EXPECT_EQ(m.동문회lvs[0], 7);
}

TEST_F(Alumni, ARefusedPaymentShowsTheNoticeForOneSecondAndChangesNothing) {
  AlumniManager& m = Make();
  // Less than both prices asked below: 13 for the effect and 1500 for the storey.
  f.init().stars = 5;
  AdminButtonSetting& row = Row(3);
  AlumniExpansion& x = Expansion();
  for (int attempt = 0; attempt < 2; ++attempt) {
    SCOPED_TRACE(attempt == 0 ? "effect" : "expansion");
    if (attempt == 0)
      row.thisbutton->Click();
    else
      x.Expansion();
    EXPECT_TRUE(m.lackofstar->activeSelf());
    // A step is 1/30 s. After 27 steps the notice must still show, and after 31, just over one
    // second, it must be gone. The second attempt therefore starts with it hidden.
    f.t.Step(27);  // 0.9 s
    EXPECT_TRUE(m.lackofstar->activeSelf());
    f.t.Step(4);
    EXPECT_FALSE(m.lackofstar->activeSelf());
  }
  EXPECT_FLOAT_EQ(f.init().stars, 5);
  EXPECT_EQ(m.동문회lvs[3], 0);
  EXPECT_EQ(m.alumni_totalLv, 1);
  // No key at all, rather than a default value, shows that neither refusal saved anything.
  EXPECT_FALSE(f.t.store.HasKey("동문회lvs"));
  EXPECT_FALSE(f.t.store.HasKey("AlumnitotalLv"));
  EXPECT_EQ(f.Count("OpenAlumniButton"), 0);
}

TEST_F(Alumni, ANoticeShownAgainStaysItsFullSecond) {
  AlumniManager& m = Make();
  m.NotEnoughStar();
  // The first timer would end at step 30 and the second runs from step 24 to 54. The checks at
  // steps 48 and 55 lie between the two ends and just after the later one.
  f.t.Step(24);  // 0.8 s
  m.NotEnoughStar();
  f.t.Step(24);
  EXPECT_TRUE(m.lackofstar->activeSelf()) << "the first notice's timer must not hide the second";
  f.t.Step(7);
  EXPECT_FALSE(m.lackofstar->activeSelf());
}

// Walks from one open storey to all four. Each purchase must move the stars, the saved levels, the
// covers and the donation level together.
TEST_F(Alumni, ExpansionOpensTheNextStoreyAndTheHallFollows) {
  AlumniManager& m = Make();
  AlumniExpansion& x = Expansion();
  EXPECT_EQ(x.lv->text, "2");  // "2" + the storey word, empty without texts
  EXPECT_EQ(x.NextDes->text, "two");
  EXPECT_EQ(x.cost->text, "1500");
  EXPECT_FALSE(Shown(m.Blocks[0]));
  EXPECT_TRUE(Shown(m.Blocks[1]));
  EXPECT_TRUE(Shown(m.UpButtons[1]));
  EXPECT_FALSE(Shown(m.UpButtons[2]));
  EXPECT_TRUE(Shown(m.NPCs[0]) && Shown(m.Furnitures[0]));
  EXPECT_FALSE(Shown(m.NPCs[1]) || Shown(m.Furnitures[1]));

  // 1000 stars are less than 1500, so this call is refused and brings up the notice.
  x.Expansion();
  EXPECT_FLOAT_EQ(f.init().stars, 1000) << "the starting stars do not open a storey";
  f.init().AddStars(100000);
  // Lets that notice run out. Otherwise the last check of the test could not tell an old notice
  // from a new one.
  f.t.Step(31);
  f.events.clear();
  const float stars = f.init().stars;
  // The panel is open before the purchase, so finding it closed afterwards shows that the purchase
  // closed it.
  x.gameObject->SetActive(true);
  x.Expansion();
  EXPECT_FLOAT_EQ(f.init().stars, stars - 1500);
  EXPECT_EQ(m.alumni_totalLv, 2);
  EXPECT_EQ(m.donationLv, 2);
  EXPECT_EQ(f.t.store.GetInt("AlumnitotalLv"), 2);
  EXPECT_EQ(f.t.store.GetInt("AlumniDonationLv"), 2);
  EXPECT_EQ(f.Count("OpenAlumniButton"), 1);
  EXPECT_TRUE(hall->activeSelf());
  EXPECT_FALSE(Shown(m.Blocks[1]));
  EXPECT_TRUE(Shown(m.NPCs[1]));
  EXPECT_TRUE(Shown(m.UpButtons[2]));
  EXPECT_FALSE(x.gameObject->activeSelf()) << "the panel closes on the new storey";

  // Two more steps, for 4000 and 9000. The call works although the panel is closed by now.
  x.Expansion();
  x.Expansion();
  EXPECT_EQ(m.alumni_totalLv, 4);
  EXPECT_EQ(m.donationLv, 4);
  EXPECT_FLOAT_EQ(f.init().stars, stars - 1500 - 4000 - 9000);
  for (int s = 0; s < 4; ++s) EXPECT_FALSE(Shown(m.Blocks[s]));

  // Every storey open: nothing is bought, nothing is spent.
  f.events.clear();
  // With four storeys open the index would be 3, past the last price. The call has to stop before
  // it looks one up, and must not show the notice either.
  x.Expansion();
  x.gameObject->SetActive(true);
  EXPECT_EQ(m.alumni_totalLv, 4);
  EXPECT_FLOAT_EQ(f.init().stars, stars - 14500);
  EXPECT_TRUE(f.events.empty());
  EXPECT_EQ(x.cost->text, "-");
  EXPECT_FALSE(m.lackofstar->activeSelf());
}

TEST_F(Alumni, DonationBoxShowsItsLevelCapacityAndTheFurnitureProduction) {
  // The box has its own saved level. Here it is 3 while only one storey is open.
  f.t.store.SetInt("AlumniDonationLv", 3);
  Make();
  f.t.scene().CreateRoot("Furniture")->AddComponent<AlumniFurniture>()->starProductionPerMin = 2.5f;
  DonationInfo* d = nullptr;
  f.t.scene().Instantiate(
      [&](GameObject* g) {
        d = g->AddComponent<DonationInfo>();
        d->lv = AddText(g, "Level");
        d->nowMax = AddText(g, "NowMax");
        d->nowstarproduction = AddText(g, "Production");
      },
      nullptr, "Donation");
  EXPECT_EQ(d->lv->text, "3");
  EXPECT_EQ(d->nowMax->text, "1003");
  // What the hall makes: the pieces' production raised by the pride (effect 4, here 4 at level 0).
  EXPECT_EQ(d->nowstarproduction->text, "12.5");
}

// The donation level may go down to 0, although it starts at 1 when nothing is saved. Each
// corrected value gets its own log line.
TEST_F(Alumni, OutOfRangeSavedStoreysAndDonationLevelAreClampedWithALine) {
  f.t.store.SetInt("AlumnitotalLv", 9);
  f.t.store.SetInt("AlumniDonationLv", -2);
  LogCapture log;
  AlumniManager& m = Make();
  EXPECT_EQ(m.alumni_totalLv, 4);
  EXPECT_EQ(m.donationLv, 0);
  EXPECT_EQ(log.Lines().size(), 2u);
}

// The hall as the game builds it, on the shipped tables and texts.
TEST(AlumniHall, BuiltHallOpensRaisesExpandsAndGoesBack) {
  // Created before the scene, so that lines logged during the build are counted too.
  LogCapture log;
  TestScene t(TestScene::Build{}, [](Scene& s) {
    const GameConfig config{QH_SOURCE_DATA_DIR};
    BuildStartupObjects(s, config);
    BuildAlumniHall(s, config);
  });
  Scene& s = t.scene();
  AlumniManager* m = AlumniManager::THIS;
  ASSERT_NE(m, nullptr);
  // Counts only lines about the alumni, since other parts of the scene may log as well. Leaving
  // out the first letter matches both "Alumni" and "alumni".
  auto alumniLines = [&] {
    int n = 0;
    for (const auto& line : log.Lines())
      n += line.find("lumni") != std::string::npos || line.find("동문회") != std::string::npos;
    return n;
  };
  EXPECT_EQ(alumniLines(), 0);
  GameObject* hall = s.Find("AlumniHall");
  ASSERT_NE(hall, nullptr);
  EXPECT_FALSE(hall->activeSelf());
  // A failed assertion leaves only this lambda, and the test goes on with the next step. The
  // lambda must return void for these macros.
  auto click = [&](const char* path) {
    GameObject* o = s.Find(path);
    ASSERT_NE(o, nullptr) << path;
    Button* b = o->GetComponent<Button>();
    ASSERT_NE(b, nullptr) << path;
    ASSERT_TRUE(b->IsInteractable()) << path;
    b->Click();
  };

  EventManager::TriggerEvent(Events::OpenAlumniButton);
  EXPECT_TRUE(hall->activeSelf());
  EXPECT_EQ(s.Find("AlumniHall/TopBar/StarsText")->GetComponent<Text>()->text, "1000");
  EXPECT_FALSE(s.Find("AlumniHall/Hall/Storey0/Block")->activeSelf());
  // Checks the parents as well: the button can be pressed only if the hall, the storey and the
  // cover are all active.
  EXPECT_TRUE(s.Find("AlumniHall/Hall/Storey1/Block/UpButton")->activeInHierarchy());
  EXPECT_FALSE(s.Find("AlumniHall/Hall/Storey2/Block/UpButton")->activeSelf());

  click("AlumniHall/AdminButton");
  GameObject* row3 = s.Find("AlumniHall/Admin/Row3");
  EXPECT_EQ(row3->Find("Name")->GetComponent<Text>()->text, TotalTextManager::THIS->alumni_name[3]);
  EXPECT_EQ(row3->Find("Level")->GetComponent<Text>()->text, "LV. 0");
  click("AlumniHall/Admin/Row3/RaiseButton");
  EXPECT_EQ(m->동문회lvs[3], 1);
  // The price comes from the loaded table, so this check follows the table. The effect percentages
  // below are literal and must change with it.
  EXPECT_FLOAT_EQ(InitScript::THIS->stars, 1000 - m->동문회cost[3][0]);
  EXPECT_EQ(s.Find("AlumniHall/TopBar/StarsText")->GetComponent<Text>()->text,
            std::to_string(static_cast<int>(1000 - m->동문회cost[3][0])));
  // After one raise the row shows level 1 as the current effect and level 2 as the next.
  EXPECT_EQ(row3->Find("Effect")->GetComponent<Text>()->text,
            AlumniUi(AlumniUITexts::현재효과) + " +0.3%  \u25b6  " + AlumniUi(AlumniUITexts::다음효과) + " +0.6%");
  click("AlumniHall/Admin/CloseButton");

  // Covers the price of the second storey after the stars spent on the raise.
  InitScript::THIS->AddStars(20000);
  click("AlumniHall/Hall/Storey1/Block/UpButton");
  click("AlumniHall/Expansion/ExpandButton");
  EXPECT_EQ(m->alumni_totalLv, 2);
  EXPECT_FALSE(s.Find("AlumniHall/Hall/Storey1/Block")->activeSelf());
  EXPECT_TRUE(s.Find("AlumniHall/Hall/Storey1/NPCs")->activeSelf());

  click("AlumniHall/DonationButton");
  GameObject* donation = s.Find("AlumniHall/Donation");
  // Nothing was bought for the box itself: its level rose with the storey.
  EXPECT_EQ(s.Find("AlumniHall/Donation/Level")->GetComponent<Text>()->text, "2");
  EXPECT_EQ(s.Find("AlumniHall/Donation/NowMax")->GetComponent<Text>()->text,
            NumberText(m->기부함value[2], NumberForm::Whole));

  // The donation panel is left open on purpose, so that reopening the hall has something to close.
  click("AlumniHall/BackButton");
  EXPECT_FALSE(hall->activeSelf());
  EventManager::TriggerEvent(Events::OpenAlumniButton);
  EXPECT_FALSE(donation->activeSelf()) << "the hall reopens on its storeys";
  EXPECT_EQ(alumniLines(), 0);
}
// A rich player reads the same digits in the hall as on the school's top bar.
TEST(AlumniHall, LargeAmountsReadInFullAsOnTheSchoolsTopBar) {
  School s(SavedSchool(8));
  s.t.Step();
  InitScript& init = *InitScript::THIS;
  // Adds the difference to reach an exact total, whatever the saved school started with. A float
  // no longer holds every whole number at this size, but it holds these three totals exactly, so
  // all digits can be compared.
  init.AddHeart(1e9f - init.heart);
  init.AddFeather(2.5e7f - init.feather);
  init.AddStars(1.2e9f - init.stars);
  EventManager::TriggerEvent(Events::OpenAlumniButton);
  auto text = [&](const std::string& path) { return s.Find(path)->GetComponent<Text>()->text; };
  EXPECT_EQ(text("AlumniHall/TopBar/HeartText"), "1000000000");
  EXPECT_EQ(text("AlumniHall/TopBar/HeartText"), text("HUD/TopBar/HeartText"));
  EXPECT_EQ(text("AlumniHall/TopBar/FeatherText"), "25000000");
  EXPECT_EQ(text("AlumniHall/TopBar/FeatherText"), text("HUD/TopBar/FeatherText"));
  EXPECT_EQ(text("AlumniHall/TopBar/StarsText"), "1200000000");
}
// What the player gets from the alumni effects, measured through the game's own rules.
struct Outcome {
  float semesterHearts = 0;     // the alumni share of a 100-heart semester
  float popupHearts = 0;        // a D-grade chick's answered question
  float walkSeconds = 0;        // storey 1 at the highest speed level the class rules allow
  std::array<int, 5> grades{};  // draws per grade of a new class, over a fine grid of rolls
  int taps = 0;                 // egg taps per chick
  float starsPerMinute = 0;     // what the hall's furniture makes in play
  float awayHour = 0;           // what an hour away pays
  float stackRoom = 0;          // how many stars the stack holds
  bool operator==(const Outcome&) const = default;
};

// Plays through the rules on a live school and leaves traces: hearts grow and another chick is
// taken from the pool on each call. Paid amounts are therefore measured as differences, and inputs
// are set to the same values each time, so two results differ only through the alumni levels.
Outcome Measure(School& s) {
  Outcome o;
  InitScript& init = *InitScript::THIS;
  GameObject* chick = ObjectPooler::THIS->GetPooledChickenObj();
  chick->SetParent(s.Find("Floor1"));
  chick->GetComponent<ChickController>()->thisGrade = 0;
  chick->GetComponent<ChickController>()->thisType = 0;
  chick->SetActive(true);
  float before = init.heart;
  chick->GetComponent<ChickController>()->randomPopup->GetComponent<GoldCollect>()->Heart_FeatherCollectTrigger();
  o.popupHearts = init.heart - before;
  s.game().addheartamount = 100;
  before = init.heart;
  EventManager::TriggerEvent(Events::ReadyToNextRound);
  // Ending the round pays the 100 hearts set above plus the alumni share. Taking off the 100
  // leaves the share alone.
  o.semesterHearts = init.heart - before - 100;
  ClassManager::THIS->floorSpeedlv[0] = 8;  // 4 furniture level-ups and 4 teachers
  ClassManager::THIS->floorFurniturelv[0] = 4;
  // Writing the levels does not change the floor's speed by itself. This event makes the floor
  // recompute it, so it has to come before the reading.
  EventManager::TriggerEvent(Events::InstantGUI);
  o.walkSeconds = s.FloorN(1)->floorSpeed;
  // Goes through the rolls 0 to 100 in steps of 0.05 instead of drawing at random, so equal
  // chances give equal counts on every run.
  for (int k = 0; k <= 2000; ++k) o.grades[SpawnChickens::DrawGrade(k * 0.05f, 1, AlumniManager::V(3))]++;
  auto* egg = s.Find("Egg")->GetComponent<SpawnChickens>();
  // The tap count is stored on the egg and has to be worked out again for the current levels
  // before it is read.
  egg->TapCountSetting();
  o.taps = egg->respawnTapcount;
  // A given base of 10 keeps the production from being zero, where a percentage on top would not
  // show.
  AlumniFurniture::THIS->starProductionPerMin = 10;
  o.starsPerMinute = StarStack::Production();
  const DateTime left{2026, 3, 1, 20, 0, 0};
  // Fixed times keep the clock out of the result. No payment gives -1, which cannot be mistaken
  // for a payment of 0.
  o.awayHour = StarStack::AwayPay(left, left.AddSeconds(3600)).value_or(-1);
  o.stackRoom = StarStack::Capacity();
  return o;
}

// Every level the player pays stars for changes what they get, and the hall
// says so: its "now" and "next" effect texts differ.
TEST(AlumniBalance, EveryPaidLevelOfEveryEffectChangesWhatThePlayerGets) {
  School s(SavedSchool(8));
  s.t.Step();
  AlumniManager& m = *AlumniManager::THIS;
  const std::string arrow = "\u25b6";
  for (int e = 0; e < AlumniManager::kEffects; ++e) {
    // All other effects go back to 0, so a difference can come only from effect e.
    m.동문회lvs.assign(AlumniManager::kEffects, 0);
    Outcome last = Measure(s);
    for (int L = 0; L < AlumniManager::kMaxLevel; ++L) {
      m.동문회lvs[e] = L + 1;
      const Outcome next = Measure(s);
      // Entry L is the price of going from level L to L + 1. Steps that cost nothing are allowed
      // to change nothing.
      if (m.동문회cost[e][L] > 0) {
        EXPECT_NE(next, last) << "effect " << e << ": level " << L + 1 << " costs " << m.동문회cost[e][L]
                              << " stars and changes nothing";
        // The row describes its current level and the one after, so the level goes back to L for
        // the comparison of the two texts.
        m.동문회lvs[e] = L;
        AdminButtonSetting* row =
            s.Find("AlumniHall/Admin/Row" + std::to_string(e))->GetComponent<AdminButtonSetting>();
        row->Fill();
        const std::string text = row->effect->text;
        const size_t at = text.find(arrow);
        ASSERT_NE(at, std::string::npos) << text;
        const std::string now = text.substr(text.find(' ') + 1, at - text.find(' ') - 1);
        const std::string after = text.substr(text.rfind(' ') + 1);
        EXPECT_EQ(now.find(after), std::string::npos) << "effect " << e << " level " << L << ": " << text;
        m.동문회lvs[e] = L + 1;
      }
      last = next;
    }
  }
}

// The grade bonus moves chances to the top grade but never takes the last
// chance of another grade, at any class level.
TEST(AlumniBalance, TheGradeBonusNeverMakesAGradeImpossible) {
  School s;
  AlumniManager& m = *AlumniManager::THIS;
  for (int a = 0; a <= AlumniManager::kMaxLevel; ++a)
    for (int level = 1; level <= ClassManager::kLevels; ++level) {
      std::array<int, 5> drawn{};
      // Steps of 0.005 are ten times finer than in Measure, so even a very small remaining chance
      // is hit by some roll. The bonus is passed in directly, and the manager's levels stay as
      // they are.
      for (int k = 0; k <= 20000; ++k) drawn[SpawnChickens::DrawGrade(k * 0.005f, level, m.동문회value[3][a])]++;
      // Grade 4 is left out because it is the one that gains.
      for (int g = 0; g < 4; ++g) {
        // DrawGrade counts class levels from 1 and GradeChance from 0. A grade with no chance at
        // this level even without the bonus is skipped.
        if (ClassManager::GradeChance(g, level - 1) <= 0) continue;
        EXPECT_GT(drawn[g], 0) << "grade " << g << " at class level " << level << ", alumni level " << a;
      }
    }
}
}  // namespace
