// The hall furniture: the catalogue from its table (bad rows included), the
// first start's placements, buying and re-placing through the built hall,
// the storey tabs and the shipped table's balance.
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "SchoolFixture.h"
#include "alumni/AlumniFurniture.h"
#include "alumni/AlumniFurnitureBuyButtonController.h"
#include "alumni/AlumniManager.h"
#include "alumni/AlumniTexts.h"
#include "core/NumberText.h"
#include "core/PrefArrays.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rewards/StarStack.h"

namespace {
// The hall with the shipped tables, 8 classes and the alumni hall open.
class Hall : public ::testing::Test {
 protected:
  void Open(int storeys = 1, float stars = 1000, const std::function<void()>& seed = nullptr) {
    school = std::make_unique<School>([=] {
      SeedSavedSchool(8);
      PrefsStore::current().SetInt("AlumnitotalLv", storeys);
      PrefsStore::current().SetFloat("StarsAmount", stars);
      if (seed) seed();
    });
    school->t.Step();
    events = school->Listen(Events::AlumniFurnitureApply);
    school->Tap("AlumniButton");
    school->Tap("AlumniHall/FurnitureButton");
  }
  GameObject* Find(const std::string& path) { return school->Find(path); }
  std::string Text(const std::string& path) { return Find(path)->GetComponent<::Text>()->text; }
  bool Placed(int s, int t, int n) {
    const std::string item = "Page" + std::to_string(s) + "/Slot" + std::to_string(t) + "/Item" + std::to_string(n);
    return Find(item + "/Placed")->activeSelf() && !Find(item + "/NotPlaced")->activeSelf();
  }
  void Choose(int s, int t, int n) {
    school->Tap("FurniturePanel/Tab" + std::to_string(s));
    school->Tap("Page" + std::to_string(s) + "/Slot" + std::to_string(t) + "/Item" + std::to_string(n));
  }
  AlumniFurniture& f() { return *AlumniFurniture::THIS; }
  AlumniManager& m() { return *AlumniManager::THIS; }
  float stars() { return InitScript::THIS->stars; }
  std::unique_ptr<School> school;
  Counter* events = nullptr;
};

TEST_F(Hall, BuyingPaysPlacesAddsProductionAndTheReplacedPieceLetsGo) {
  Open();
  const float price1 = f().Price(0, 0, 1), price2 = f().Price(0, 0, 2);
  const float make1 = f().Production(0, 0, 1), make2 = f().Production(0, 0, 2);
  ASSERT_GT(price1, 0);
  ASSERT_GT(make1, 0);
  EXPECT_EQ(f().starProductionPerMin, 0);

  Choose(0, 0, 1);
  GameObject* detail = Find("AlumniHall/FurnitureDetail");
  ASSERT_TRUE(detail->activeSelf());
  EXPECT_EQ(Text("FurnitureDetail/Name"), f().가구이름[0][0][0]);
  EXPECT_EQ(Text("FurnitureDetail/BuyButton/Label"), AlumniUi(AlumniUITexts::구매하기));
  EXPECT_TRUE(Find("FurnitureDetail/BuyButton/Cost")->activeSelf());
  EXPECT_EQ(Text("FurnitureDetail/BuyButton/Cost"), NumberText(price1));
  school->Tap("FurnitureDetail/BuyButton");
  EXPECT_FLOAT_EQ(stars(), 1000 - price1);
  EXPECT_FLOAT_EQ(school->t.store.GetFloat("StarsAmount"), 1000 - price1);
  EXPECT_FLOAT_EQ(f().starProductionPerMin, make1);
  EXPECT_EQ(PrefArrays::GetIntArray("구매한가구list"), std::vector<int>{f().GlobalNumber(0, 0, 1)});
  EXPECT_EQ(PrefArrays::GetIntArray("설치된가구list0"), (std::vector<int>{1, 0, 0}));
  EXPECT_FALSE(detail->activeSelf());
  EXPECT_EQ(events->seen.size(), 1u);
  EXPECT_TRUE(Placed(0, 0, 1));
  EXPECT_TRUE(Find("Hall/Storey0/Furniture/Slot0/Item1")->activeSelf());

  // The donation box shows the new total.
  school->Tap("AlumniHall/FurniturePanel/CloseButton");
  school->Tap("AlumniHall/DonationButton");
  EXPECT_EQ(Text("AlumniHall/Donation/Production"), NumberText(make1));
  school->Tap("AlumniHall/Donation/CloseButton");
  school->Tap("AlumniHall/FurnitureButton");

  Choose(0, 0, 2);
  school->Tap("FurnitureDetail/BuyButton");
  EXPECT_FLOAT_EQ(stars(), 1000 - price1 - price2);
  EXPECT_FLOAT_EQ(f().starProductionPerMin, make1 + make2);
  EXPECT_TRUE(Placed(0, 0, 2));
  EXPECT_FALSE(Placed(0, 0, 1));
  EXPECT_FALSE(Find("Hall/Storey0/Furniture/Slot0/Item1")->activeSelf());
  EXPECT_TRUE(Find("Hall/Storey0/Furniture/Slot0/Item2")->activeSelf());
  EXPECT_EQ(Text("Page0/Slot0/Item1/Caption"), AlumniUi(AlumniUITexts::적용하기));

  // Placing the first piece again is free and makes no more stars.
  Choose(0, 0, 1);
  EXPECT_EQ(Text("FurnitureDetail/BuyButton/Label"), AlumniUi(AlumniUITexts::적용하기));
  EXPECT_FALSE(Find("FurnitureDetail/BuyButton/Cost")->activeSelf());
  school->Tap("FurnitureDetail/BuyButton");
  EXPECT_FLOAT_EQ(stars(), 1000 - price1 - price2);
  EXPECT_FLOAT_EQ(f().starProductionPerMin, make1 + make2);
  EXPECT_EQ(PrefArrays::GetIntArray("설치된가구list0"), (std::vector<int>{1, 0, 0}));
  EXPECT_EQ(PrefArrays::GetIntArray("구매한가구list").size(), 2u);
  EXPECT_TRUE(Placed(0, 0, 1));
  EXPECT_FALSE(Placed(0, 0, 2));
  EXPECT_EQ(events->seen.size(), 3u);

  // The placed piece shows it is applied, no price, and its button does nothing.
  Choose(0, 0, 1);
  EXPECT_EQ(Text("FurnitureDetail/BuyButton/Label"), AlumniUi(AlumniUITexts::적용중));
  EXPECT_FALSE(Find("FurnitureDetail/BuyButton/Cost")->activeSelf());
  school->Tap("FurnitureDetail/BuyButton");
  EXPECT_TRUE(Find("AlumniHall/FurnitureDetail")->activeSelf());
  EXPECT_EQ(events->seen.size(), 3u);
  EXPECT_FLOAT_EQ(stars(), 1000 - price1 - price2);
}

TEST_F(Hall, AShortBalanceShowsTheNoticeAndChangesNothing) {
  Open(1, 50);
  Choose(0, 0, 1);
  school->Tap("FurnitureDetail/BuyButton");
  EXPECT_FLOAT_EQ(stars(), 50);
  EXPECT_TRUE(Find("AlumniHall/LackOfStar")->activeSelf());
  EXPECT_TRUE(Find("AlumniHall/FurnitureDetail")->activeSelf());
  EXPECT_TRUE(PrefArrays::GetIntArray("구매한가구list").empty());
  EXPECT_EQ(PrefArrays::GetIntArray("설치된가구list0"), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(f().starProductionPerMin, 0);
  EXPECT_TRUE(events->seen.empty());
}

TEST_F(Hall, TabsOfClosedStoreysDoNothing) {
  Open(2);
  EXPECT_TRUE(Find("FurniturePanel/Catalogue/Page0")->activeSelf());
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(Find("FurniturePanel/Tab" + std::to_string(i) + "/Lock")->activeSelf(), i >= 2) << i;
  school->Tap("FurniturePanel/Tab1");
  EXPECT_TRUE(Find("FurniturePanel/Catalogue/Page1")->activeSelf());
  EXPECT_FALSE(Find("FurniturePanel/Catalogue/Page0")->activeSelf());
  for (int i : {2, 3}) {
    school->Tap("FurniturePanel/Tab" + std::to_string(i));
    EXPECT_TRUE(Find("FurniturePanel/Catalogue/Page1")->activeSelf()) << i;
    EXPECT_FALSE(Find("FurniturePanel/Catalogue/Page" + std::to_string(i))->activeSelf()) << i;
  }
  // Opening the third storey unlocks its tab.
  m().alumni_totalLv = 3;
  school->Tap("FurniturePanel/Tab2");
  EXPECT_TRUE(Find("FurniturePanel/Catalogue/Page2")->activeSelf());
  EXPECT_FALSE(Find("FurniturePanel/Tab2/Lock")->activeSelf());
}

TEST_F(Hall, AFirstStartSavesFourZeroFilledPlacementLists) {
  Open();
  ASSERT_EQ(f().Slots(0), 3);
  for (int s = 0; s < 4; ++s) {
    EXPECT_EQ(PrefArrays::GetIntArray("설치된가구list" + std::to_string(s)), (std::vector<int>{0, 0, 0})) << s;
    EXPECT_EQ(m().설치된가구list[s], (std::vector<int>{0, 0, 0})) << s;
  }
}

// A saved game comes back as it was left: bought pieces make stars, placed ones stand in the hall.
TEST_F(Hall, ASavedHallComesBackFurnished) {
  Open(4, 1000, [] {
    PrefArrays::SetIntArray("구매한가구list", {0, 1, 35});
    PrefArrays::SetIntArray("설치된가구list0", {2, 0, 0});
    PrefArrays::SetIntArray("설치된가구list3", {0, 0, 3});
  });
  EXPECT_FLOAT_EQ(f().starProductionPerMin,
                  f().Production(0, 0, 1) + f().Production(0, 0, 2) + f().Production(3, 2, 3));
  EXPECT_TRUE(Find("Hall/Storey0/Furniture/Slot0/Item2")->activeInHierarchy());
  EXPECT_TRUE(Find("Hall/Storey3/Furniture/Slot2/Item3")->activeInHierarchy());
  EXPECT_FALSE(Find("Hall/Storey0/Furniture/Slot0/Item1")->activeInHierarchy());
  EXPECT_TRUE(Placed(0, 0, 2));
  EXPECT_EQ(PrefArrays::GetIntArray("설치된가구list1"), std::vector<int>{}) << "a saved game is not re-created";
}

// An alumni table with every cell there and 0.
std::string ZeroAlumniTable() {
  std::string s = "row,meaning,e0,e1,e2,e3,e4,e5,e6,e7,box\n1,labels\n";
  for (int r = 2; r < 35; ++r) s += std::to_string(r) + ",x,0,0,0,0,0,0,0,0,0\n";
  return s;
}

// The furniture on a small table of its own, beside a bare association.
class Catalogue : public ::testing::Test {
 protected:
  AlumniFurniture& Make(const std::string& table) {
    f.t.scene().Instantiate(
        [&](GameObject* g) {
          g->AddComponent<AlumniManager>()->alumniCSV = {"alumniCSV", ZeroAlumniTable(), true};
          g->AddComponent<AlumniFurniture>()->furnitureCSV = {"furnitureCSV", table, true};
        },
        nullptr, "Alumni");
    return *AlumniFurniture::THIS;
  }
  static std::string Row(const std::string& n, const std::string& s, const std::string& t, const std::string& price,
                         const std::string& makes) {
    return n + "," + s + "," + t + ",10,plant0,이름" + n + ",설명," + price + "," + makes + ",Name" + n + ",Desc,名" +
           n + ",説明\n";
  }
  CoreFixture f;
};

TEST_F(Catalogue, BadRowsAreLeftOutOrMadeHarmlessWithOneLineEach) {
  const std::string table = "no,storey,slot,x,pic,ko,kod,price,makes,en,end,ja,jad\n" + Row("0", "0", "0", "10", "1") +
                            Row("1", "0", "0", "ten", "2") +    // price not a number: not for sale
                            Row("2", "0", "1", "30", "lots") +  // production not a number: 0
                            Row("3", "0", "3", "30", "1") +     // slot 3 before slot 2
                            Row("4", "7", "0", "30", "1") +     // storey 7
                            Row("0", "1", "0", "30", "1") +     // number 0 again
                            Row("x", "1", "0", "30", "1") +     // no number
                            Row("5", "1", "0", "-4", "-1") +    // negative price and production
                            "short,row\n";                      // no name: not a piece
  LogCapture log;
  AlumniFurniture& c = Make(table);
  EXPECT_EQ(log.Lines().size(), 8u) << ::testing::PrintToString(log.Lines());
  EXPECT_EQ(c.Slots(0), 2);
  EXPECT_EQ(c.Items(0, 0), 2);
  EXPECT_EQ(c.Items(0, 1), 1);
  EXPECT_EQ(c.Slots(1), 1);
  EXPECT_EQ(c.GlobalNumber(1, 0, 1), 5);
  EXPECT_EQ(c.Price(0, 0, 2), -1);
  EXPECT_EQ(c.Production(0, 1, 1), 0);
  EXPECT_EQ(c.Price(1, 0, 1), -1);
  EXPECT_EQ(c.Production(1, 0, 1), 0);
  EXPECT_EQ(c.가구이름[0][0][0], "Name0");  // English for a player who is neither Korean nor Japanese
  // Nothing past the catalogue answers.
  EXPECT_FALSE(c.Exists(0, 0, 3));
  EXPECT_FALSE(c.Exists(4, 0, 1));
  EXPECT_EQ(c.Price(0, 5, 1), -1);

  // A piece not for sale is never sold.
  c.FurnitureButtonClick(0, 0, 2, nullptr);
  c.BuyOrApply();
  EXPECT_FLOAT_EQ(f.init().stars, 1000);
  EXPECT_TRUE(AlumniManager::THIS->산가구list.empty());
}

TEST_F(Catalogue, ATableWithoutAFinalLineBreakSaysItsLastRowIsNotRead) {
  LogCapture log;
  AlumniFurniture& c = Make("head\n" + Row("0", "0", "0", "10", "1") + Row("1", "0", "0", "10", "1").substr(0, 30));
  EXPECT_EQ(c.Items(0, 0), 1);
  EXPECT_EQ(log.Lines().size(), 1u);
}

// More slots upstairs than on the first storey breaks the rule the first
// placement lists are made by; the longer storey still gets a list long enough.
TEST_F(Catalogue, MoreSlotsThanTheFirstStoreysAndShortSavedListsReadAsNothingPlaced) {
  PrefArrays::SetIntArray("설치된가구list0", {1});
  PrefArrays::SetIntArray("설치된가구list2", {1, 2, 3, 4});
  const std::string table = "head\n" + Row("0", "0", "0", "10", "1") + Row("1", "0", "1", "10", "1") +
                            Row("2", "1", "0", "10", "1") + Row("3", "1", "1", "10", "1") +
                            Row("4", "1", "2", "10", "1");
  LogCapture log;
  Make(table);
  const AlumniManager& m = *AlumniManager::THIS;
  EXPECT_EQ(m.설치된가구list[0], (std::vector<int>{1, 0}));
  EXPECT_EQ(m.설치된가구list[1], (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(m.설치된가구list[2], (std::vector<int>{1, 2, 3, 4})) << "longer lists keep what they hold";
  // One line for the table's storey 1, one for the short saved list of storey 0.
  EXPECT_EQ(log.Lines().size(), 2u);
}

// The shipped table: every piece is for sale and makes stars, no storey has
// more slots than the first, and a piece pays for itself within a few hours of play.
TEST(FurnitureBalance, EveryShippedPieceIsForSaleMakesStarsAndPaysBackInHours) {
  School s(SavedSchool(8));
  const AlumniFurniture& f = *AlumniFurniture::THIS;
  int pieces = 0;
  for (int st = 0; st < 4; ++st) {
    EXPECT_GT(f.Slots(st), 0) << st;
    EXPECT_LE(f.Slots(st), f.Slots(0)) << st;
    for (int t = 0; t < f.Slots(st); ++t) {
      EXPECT_GE(f.Items(st, t), 2) << st << "/" << t;
      for (int n = 1; n <= f.Items(st, t); ++n, ++pieces) {
        EXPECT_GT(f.Price(st, t, n), 0);
        EXPECT_GT(f.Production(st, t, n), 0);
        const float minutes = f.Price(st, t, n) / f.Production(st, t, n);
        EXPECT_GE(minutes, 150) << st << "/" << t << "/" << n;
        EXPECT_LE(minutes, 420) << st << "/" << t << "/" << n;
        if (n > 1) {
          EXPECT_GT(f.Price(st, t, n), f.Price(st, t, n - 1));
        }
        EXPECT_FALSE(f.가구이름[st][t][n - 1].empty());
        EXPECT_FALSE(f.가구설명[st][t][n - 1].empty());
      }
    }
  }
  EXPECT_GT(pieces, 0);
}
}  // namespace

namespace {
// A broken first storey's list is no first start: the other storeys keep what
// they hold, and only the broken list starts again empty.
TEST_F(Catalogue, ABrokenFirstStoreyListLeavesTheOtherStoreysPlacements) {
  PrefsStore::current().SetString("설치된가구list0", "not base64 at all");
  PrefArrays::SetIntArray("설치된가구list2", {1, 0});
  Make("head\n" + Row("0", "0", "0", "10", "1") + Row("1", "0", "1", "10", "1") + Row("2", "2", "0", "10", "1"));
  const AlumniManager& m = *AlumniManager::THIS;
  EXPECT_EQ(m.설치된가구list[0], (std::vector<int>{0, 0}));
  EXPECT_EQ(m.설치된가구list[2], (std::vector<int>{1, 0}));
  EXPECT_EQ(PrefArrays::GetIntArray("설치된가구list2"), (std::vector<int>{1, 0}));
  EXPECT_EQ(PrefArrays::GetIntArray("설치된가구list0"), (std::vector<int>{0, 0}));
}
}  // namespace
