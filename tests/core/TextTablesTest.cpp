/*
 * Checks the CSV reader and the on-screen texts that are filled from it. CsvTable::Parse turns
 * text into rows of string cells, which are read as they are or as numbers, with reads that differ
 * in what they log and return for a bad cell. TotalTextManager then copies the columns of the
 * current language into its lists, skipping the header in row 0, so entry k comes from row k + 1.
 * The language and TotalTextManager::THIS are shared by the whole process, so a test has to set
 * the language before it builds a manager.
 */
#include <gtest/gtest.h>

#include "TestScene.h"
#include "core/CsvTable.h"
#include "core/TotalTextManager.h"
#include "platform/Locale.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace {
// Returns the rows by value, so they outlive the temporary table they come from.
std::vector<std::vector<std::string>> Rows(std::string_view text) { return CsvTable::Parse(text).rows(); }
using R = std::vector<std::vector<std::string>>;

// Inside quotes, commas and line breaks belong to the cell, and a doubled quote stands for one.
TEST(CsvTable, QuotingRules) {
  // "a, ""b""" -> a, "b"
  EXPECT_EQ(Rows("\"a, \"\"b\"\"\""), (R{{"a, \"b\""}}));
  EXPECT_EQ(Rows("x,\"1,\n2\",y"), (R{{"x", "1,\n2", "y"}}));
  EXPECT_EQ(Rows("\"ab\"cd,e"), (R{{"abcd", "e"}}));  // text after the closing quote joins the cell
  EXPECT_EQ(Rows("\"open"), (R{{"open"}}));           // an unclosed quote runs to the end
}

// A break outside quotes starts a new row even at the end of the text, so a closing line break
// adds a row with one empty cell, and two breaks alone make three rows. CR LF counts as one break
// and a lone CR as a break too.
TEST(CsvTable, LineEndingsAndTheFinalRow) {
  const R expected{{"a", "b"}, {"c"}, {""}};
  EXPECT_EQ(Rows("a,b\nc\n"), expected);
  EXPECT_EQ(Rows("a,b\r\nc\r\n"), expected);
  EXPECT_EQ(Rows("a,b\rc\r"), expected);
  EXPECT_EQ(Rows("a,b\nc"), (R{{"a", "b"}, {"c"}}));
  EXPECT_EQ(Rows(""), (R{{""}}));
  EXPECT_EQ(Rows("\n\n"), (R{{""}, {""}, {""}}));
}

// Cells are counted from zero with the header as row 0. One outside the table is a null pointer,
// not an empty text. Both number reads give 0 for a bad or missing cell, but only Strict logs
// plain text and missing cells.
TEST(CsvTable, CellsOutsideTheTableAreAbsentAndNumbersParseTolerantlyOrStrictly) {
  const CsvTable t = CsvTable::Parse("h\n1,2.5,x\n", "Nums");
  EXPECT_EQ(t.Cell(5, 0), nullptr);
  EXPECT_EQ(t.Cell(1, 3), nullptr);
  EXPECT_FLOAT_EQ(t.Tolerant(1, 1), 2.5f);
  EXPECT_FLOAT_EQ(t.Tolerant(1, 2), 0.0f);
  EXPECT_FLOAT_EQ(t.Tolerant(9, 9), 0.0f);
  LogCapture log;
  EXPECT_FLOAT_EQ(t.Strict(1, 0), 1.0f);
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_FLOAT_EQ(t.Strict(1, 2), 0.0f);
  EXPECT_FLOAT_EQ(t.Strict(7, 0), 0.0f);
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_NE(log.Lines()[0].find("Nums row 1 column 2"), std::string::npos);
}

TEST(CsvTable, NumbersThatAreNotFiniteAreRefusedByEveryReadWithTheirCellLogged) {
  struct Case {
    const char* cell;
    bool logsTolerant;  // plain text stays silent in a tolerant read
  };
  for (const Case& c : {Case{"nan", true}, Case{"NaN", true}, Case{"inf", true}, Case{"-inf", true},
                        Case{"infinity", true}, Case{"1e39", true}, Case{"-1e39", true}, Case{"word", false}}) {
    SCOPED_TRACE(c.cell);
    const CsvTable t = CsvTable::Parse(std::string("h\n1,") + c.cell + "\n", "Costs");
    // Neither zero nor a value from the table, so the check below shows that a failed parse leaves
    // its output alone.
    float parsed = 5;
    EXPECT_FALSE(ParseNumber(c.cell, parsed));
    EXPECT_EQ(parsed, 5);
    LogCapture log;
    EXPECT_EQ(t.Tolerant(1, 1), 0.0f);
    ASSERT_EQ(log.Lines().size(), c.logsTolerant ? 1u : 0u);
    EXPECT_EQ(t.Strict(1, 1), 0.0f);
    // The fallback 7 differs from the 0 of the other two reads, so it can't be mistaken for
    // theirs.
    EXPECT_EQ(t.Number(1, 1, 1, 100, 7), 7.0f);
    for (const std::string& line : log.Lines())
      EXPECT_NE(line.find("Table Costs row 1 column 1 holds \"" + std::string(c.cell) + "\""), std::string::npos)
          << line;
  }
}

// The lower bound itself is accepted: 0 is read as 0 and logs nothing. A value outside the range
// is replaced by the fallback, not clamped, so 100.5 gives 1 and not 100. A missing cell also
// gives the fallback, but has its own message.
TEST(CsvTable, NumberInARangeGivesTheFallbackOutsideItAndSaysWhere) {
  const CsvTable t = CsvTable::Parse("h\n-3,0,50,100.5\n", "Prices");
  LogCapture log;
  EXPECT_EQ(t.Number(1, 2, 0, 100, 1), 50.0f);
  EXPECT_EQ(t.Number(1, 1, 0, 100, 1), 0.0f);
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(t.Number(1, 0, 0, 100, 1), 1.0f);
  EXPECT_EQ(t.Number(1, 3, 0, 100, 1), 1.0f);
  EXPECT_EQ(t.Number(4, 0, 0, 100, 2), 2.0f);
  ASSERT_EQ(log.Lines().size(), 3u);
  EXPECT_EQ(log.Lines()[0], "Table Prices row 1 column 0 holds \"-3\", not a number in 0..100; reading 1");
  EXPECT_EQ(log.Lines()[2], "Table Prices row 4 column 0 is missing; reading 2");
}

// A UI-shaped table of n data rows: row k+1 holds "ko k", "en k", "ja k".
std::string UiTable(int n, bool finalBreak) {
  // The final break decides whether the parsed table ends in an empty row or in the last data row.
  std::string s = "no,name,ko,en,ja";
  for (int k = 0; k < n; ++k)
    s += "\n" + std::to_string(k) + ",n,ko " + std::to_string(k) + ",en " + std::to_string(k) + ",ja " +
         std::to_string(k);
  return finalBreak ? s + "\n" : s;
}

// With the final break, 102 data rows parse to 104 rows; the unread last one is empty, so nothing
// is lost. Without it, the last parsed row is the data row for entry 101, which therefore keeps
// "old". Entries beyond the table keep their text as well.
TEST(TextFills, BoundedFillNeverReadsTheLastParsedRow) {
  std::vector<std::string> a(102, "old");
  TotalTextManager::FillBounded(CsvTable::Parse(UiTable(102, true)), a, 3);
  EXPECT_EQ(a[0], "en 0");
  EXPECT_EQ(a[101], "en 101");
  std::vector<std::string> b(102, "old");
  TotalTextManager::FillBounded(CsvTable::Parse(UiTable(102, false)), b, 3);
  EXPECT_EQ(b[100], "en 100");
  EXPECT_EQ(b[101], "old");
  std::vector<std::string> longer(110, "old");
  TotalTextManager::FillBounded(CsvTable::Parse(UiTable(102, true)), longer, 2);
  EXPECT_EQ(longer[101], "ko 101");
  EXPECT_EQ(longer[102], "old");
}

// Unlike the bounded fill, this one overwrites entries that have no cell with empty text. Names
// come from column 2 and descriptions from the next, so the second row, which stops after "n1",
// gives an empty description. Several cells are missing, yet a single line is logged.
TEST(TextFills, FixedFillOfAShortTableLeavesEmptyTextsAndNamesTheTable) {
  std::vector<std::string> names(4, "old"), descs(4, "old");
  LogCapture log;
  TotalTextManager::FillFixedPair(CsvTable::Parse("h\n0,a,n0,d0\n1,b,n1\n", "classTexts"), names, descs, 2);
  EXPECT_EQ(names, (std::vector<std::string>{"n0", "n1", "", ""}));
  EXPECT_EQ(descs, (std::vector<std::string>{"d0", "", "", ""}));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("classTexts"), std::string::npos);
}

TotalTextManager* Configure(TotalTextManager* t);

struct LanguageCase {
  Language lang;
  const char* className;
  const char* chickDesc;
  const char* ui;
  const char* shop;
};

class TotalTextManagerTest : public ::testing::TestWithParam<LanguageCase> {};

// Built as a prefab so the tables are set before Awake loads them.
TotalTextManager* MakeTexts(Scene& scene) {
  // Set from inside the callback, which has to run before Instantiate returns.
  TotalTextManager* t = nullptr;
  scene.Instantiate([&](GameObject* g) { t = Configure(g->AddComponent<TotalTextManager>()); }, nullptr,
                    "TotalTextManager");
  return t;
}

// Gives each table one data row and sizes the matching lists to one entry. Tables with a name and
// a description hold them in pairs from column 2 on, Korean, English, then Japanese, so English
// starts at column 4. uiTexts has single columns, which puts English at column 3. The lists that
// get no table here are emptied.
TotalTextManager* Configure(TotalTextManager* t) {
  t->classTexts = {"classTexts", "h\n0,c,KoName,KoFur,EnName,EnFur,JaName,JaFur\n", true};
  t->chikenTexts = {"chikenTexts", "h\n0,c,KoChick,KoDesc,EnChick,EnDesc,JaChick,JaDesc\n", true};
  t->uiTexts = {"uiTexts", "h\n0,하트,하트,Heart,ハート\n", true};
  t->ShopUIText = {"ShopUIText", "h\n0,s,KoShop,,EnShop,,JaShop,\n", true};
  t->classstrings.resize(1);
  t->class_specialFurnitureNames.resize(1);
  t->chiken_namestrings.resize(1);
  t->chiken_desstrings.resize(1);
  t->achievementTitle.clear();
  t->achievementDes.clear();
  t->shop_strings.resize(1);
  t->alumni_name.clear();
  t->alumni_des.clear();
  return t;
}

TEST_P(TotalTextManagerTest, PicksTheLanguageColumns) {
  const LanguageCase& c = GetParam();
  // Has to come before MakeTexts, since the columns are chosen while the manager is being built.
  Locale::Set(c.lang);
  TestScene scene;
  TotalTextManager* t = MakeTexts(scene.scene());
  EXPECT_EQ(TotalTextManager::THIS, t);
  EXPECT_EQ(t->classstrings[0], c.className);
  EXPECT_EQ(t->chiken_desstrings[0], c.chickDesc);
  EXPECT_EQ(t->ReturnUIstring(TotalTextManager::UITexts::하트), c.ui);
  EXPECT_EQ(t->ReturnShoptring(0), c.shop);
  // An index past either end gives an empty text.
  EXPECT_EQ(t->ReturnUIstring(5000), "");
  EXPECT_EQ(t->ReturnUIstring(-1), "");
  // The language outlives the test, so it is put back for the ones that follow.
  Locale::Set(Language::English);
}

// The last row passes a French code and expects the English columns. Test names are made from the
// language codes and must be unique, so two rows can't share a language.
INSTANTIATE_TEST_SUITE_P(
    Languages, TotalTextManagerTest,
    ::testing::Values(LanguageCase{Language::Korean, "KoName", "KoDesc", "하트", "KoShop"},
                      LanguageCase{Language::Japanese, "JaName", "JaDesc", "ハート", "JaShop"},
                      LanguageCase{*Locale::FromCode("fr_FR"), "EnName", "EnDesc", "Heart", "EnShop"}),
    [](const ::testing::TestParamInfo<LanguageCase>& i) { return std::string(Locale::Code(i.param.lang)); });

TEST(TotalTextManagerSingleton, ASecondInstanceDestroysItsObjectAndKeepsTheFirstTexts) {
  Locale::Set(Language::English);
  TestScene scene;
  TotalTextManager* first = MakeTexts(scene.scene());
  scene.scene().Instantiate(
      [](GameObject* g) {
        // The second manager gets a text of its own, so "Other" would show up below if it had
        // replaced the first.
        Configure(g->AddComponent<TotalTextManager>())->classTexts.text = "h\n0,c,x,x,Other,x,x,x\n";
      },
      nullptr, "Second");
  scene.Step();
  EXPECT_EQ(TotalTextManager::THIS, first);
  EXPECT_EQ(TotalTextManager::THIS->classstrings[0], "EnName");
  EXPECT_EQ(scene.scene().FindObjectOfType<TotalTextManager>(true), first);
}
}  // namespace
