// The save export: what it writes, and what an import refuses before touching the store.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/Base64.h"
#include "core/PrefArrays.h"
#include "core/SaveExport.h"
#include "platform/SqlitePrefsStore.h"

namespace {
namespace fs = std::filesystem;
using Entry = SaveExport::Entry;

// Sets no kind, so it relies on an Entry starting out as an int.
Entry Int(const char* key, int v) {
  Entry e;
  e.key = key;
  e.i = v;
  return e;
}
Entry Ints(const char* key, std::vector<int> v) {
  Entry e;
  e.key = key;
  e.kind = Entry::Kind::IntArray;
  e.ints = std::move(v);
  return e;
}

// Each test works on real database files in a temporary directory. The process id in its name
// keeps test processes running side by side apart.
struct SaveExportTest : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("qh-saveexport-" + std::to_string(getpid()));
  void SetUp() override {
    // A run that was cut short may have left a directory with the same process id, and its stores
    // would add entries to the ones compared here.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    // Stores belong to the test body and are gone by now, so a pointer still set would dangle into
    // the next test.
    PrefsStore::SetCurrent(nullptr);
    fs::remove_all(dir);
  }
  // The caller owns the store. Tests keep it in an inner block, so that it is destroyed before the
  // same file is read, copied or compared by path.
  std::unique_ptr<SqlitePrefsStore> Open(const char* name) {
    std::string error;
    auto s = SqlitePrefsStore::Open((dir / name).string(), &error);
    EXPECT_TRUE(s) << error;
    return s;
  }
  std::vector<Entry> Read(const char* name) {
    std::vector<Entry> out;
    std::string error;
    EXPECT_TRUE(SaveExport::ReadStore((dir / name).string(), out, error)) << error;
    return out;
  }
};

// Two round trips are compared: entries to JSON and back, then through Apply into a second
// database. Both must give equal entries in the same order, including the smallest int, a float
// with no exact binary value, and a text with quotes, control characters and non-ASCII letters.
TEST_F(SaveExportTest, EveryKindSurvivesExportAndImportIntoANewStore) {
  {
    auto a = Open("a.sqlite3");
    PrefsStore::SetCurrent(a.get());
    // The smallest int is written as a subtraction because 2147483648 alone does not fit an int.
    a->SetInt("heart", -2147483647 - 1);
    a->SetFloat("ratio", 0.1f);
    a->SetString("이름", "병아리 \"학교\"\n\t\\ 🐣");
    PrefArrays::SetIntArray("floorlv", {1, -5, 2147483647});
    // Nine flags need a second byte of packed bits.
    PrefArrays::SetBoolArray("flags", {true, false, false, true, true, false, true, true, true});
    PrefArrays::SetIntArray("empty", {});
    // Texts that only look like arrays must come back as the very same text.
    a->SetString("padded bits", Base64::Encode({2, 1, 0, 0, 0, 0xFF}));
    // The three texts miss being arrays in different ways. The one above counts a single bool, but
    // 0xFF also sets seven bits past that count, and writing it again as an array would lose them.
    // "AQ" is not a multiple of four characters long. The one below has the int type byte followed
    // by two bytes, less than one int.
    a->SetString("not base64", "AQ");
    a->SetString("odd block", Base64::Encode({1, 2, 3}));
    // Must come before the block ends, because the store is destroyed there.
    PrefsStore::SetCurrent(nullptr);
  }
  const std::vector<Entry> before = Read("a.sqlite3");
  ASSERT_EQ(before.size(), 9u);
  // A key that isn't found fails the test; the Int returned afterwards only gives the lambda a
  // value.
  auto kindOf = [&](const char* key) {
    for (const Entry& e : before)
      if (e.key == key) return e.kind;
    ADD_FAILURE() << key;
    return Entry::Kind::Int;
  };
  EXPECT_EQ(kindOf("floorlv"), Entry::Kind::IntArray);
  EXPECT_EQ(kindOf("flags"), Entry::Kind::BoolArray);
  EXPECT_EQ(kindOf("empty"), Entry::Kind::IntArray);
  for (const char* text : {"padded bits", "not base64", "odd block", "이름"})
    EXPECT_EQ(kindOf(text), Entry::Kind::Text);

  // Pins the written form of one entry: no spaces, and the members in the order key, kind, value.
  const std::string json = SaveExport::ToJson(before);
  EXPECT_NE(json.find("{\"key\":\"floorlv\",\"kind\":\"int-array\",\"value\":[1,-5,2147483647]}"), std::string::npos)
      << json;
  std::vector<Entry> parsed;
  std::string error;
  ASSERT_TRUE(SaveExport::Parse(json, parsed, error)) << error;
  EXPECT_EQ(parsed, before);
  {
    auto b = Open("b.sqlite3");
    // Apply has to replace the whole content: if this key survived, the final comparison would
    // find one entry too many.
    b->SetInt("left over", 1);
    ASSERT_TRUE(SaveExport::Apply(parsed, *b, error)) << error;
  }
  EXPECT_EQ(Read("b.sqlite3"), before);
}

// The spaced text still parses with the checksum it was written with, so the checksum can't depend
// on the spacing. Only commas are widened, and this entry has none inside a key or value.
TEST_F(SaveExportTest, SpacingMayChangeButNotTheEntries) {
  const std::vector<Entry> entries = {Int("a", 3)};
  std::string json = SaveExport::ToJson(entries);
  std::string spaced;
  for (char c : json) spaced += c == ',' ? std::string(" ,\r\n\t") : std::string(1, c);
  std::vector<Entry> out;
  std::string error;
  EXPECT_TRUE(SaveExport::Parse(spaced, out, error)) << error;
  EXPECT_EQ(out, entries);
}

// Builds a document around raw entry text, so a case can hold something ToJson would not write.
// The checksum is only "x" unless given, yet the cases for bad entries expect the entry's own
// reason: those checks have to run before the checksum is compared.
std::string Doc(const std::string& entries, const std::string& version = "1", const std::string& checksum = "x") {
  return "{\"format\":\"quillhaven-save\",\"version\":" + version + ",\"entries\":[" + entries + "],\"checksum\":\"" +
         checksum + "\"}";
}

// Every refusal has to return false, name its reason in a single line and leave no entries behind.
TEST(SaveExportParseTest, ABadDocumentIsRefusedWithItsReason) {
  const std::string good = SaveExport::ToJson({Int("heart", 500), Ints("floorlv", {1, 2})});
  std::string wrongSum = good;
  // The changed amount is still valid JSON and a valid int, so nothing but the checksum can reveal
  // it.
  wrongSum.replace(wrongSum.find("500"), 3, "900");
  // The loop runs up to and including kMaxArray, which makes one item more than allowed.
  const std::string tooLong = "[" + [] {
    std::string s;
    for (size_t i = 0; i <= SaveExport::kMaxArray; ++i) s += i ? ",0" : "0";
    return s;
  }() + "]";
  // The reason is a part of the message, not all of it. Number cases sit just past the limits:
  // 2147483648 is one above the largest int, -2147483649 one below the smallest, and 1e39 is
  // beyond a float's range of about 3.4e38.
  const struct {
    const char* what;
    std::string text;
    const char* reason;
  } cases[] = {
      {"empty", "", "ends early"},
      {"truncated", good.substr(0, good.size() / 2), "ends early"},
      {"truncated in a literal", "{\"a\":tr", "ends early"},
      {"not JSON", "heart=500", "not JSON"},
      {"trailing text", good + "x", "text after the document"},
      {"single quotes", "{'format':1}", "not JSON"},
      {"trailing comma", Doc("{\"key\":\"a\",\"kind\":\"int\",\"value\":1},"), "not JSON"},
      {"leading zero", Doc("{\"key\":\"a\",\"kind\":\"int\",\"value\":01}"), "not JSON"},
      {"raw newline in a string", Doc("{\"key\":\"a\n\",\"kind\":\"int\",\"value\":1}"), "control character"},
      {"lone surrogate", Doc("{\"key\":\"\\ud800\",\"kind\":\"int\",\"value\":1}"), "surrogate"},
      {"not an object", "[1,2]", "not a Quillhaven save"},
      {"other format", "{\"format\":\"x\",\"version\":1}", "not a Quillhaven save"},
      {"newer version", Doc("", "2"), "format version 2, newer"},
      {"no version", "{\"format\":\"quillhaven-save\",\"entries\":[],\"checksum\":\"\"}", "no valid format version"},
      {"fractional version", Doc("", "1.5"), "no valid format version"},
      {"wrong checksum", wrongSum, "checksum does not match"},
      {"no checksum", "{\"format\":\"quillhaven-save\",\"version\":1,\"entries\":[]}", "no checksum"},
      {"int given text", Doc("{\"key\":\"heart\",\"kind\":\"int\",\"value\":\"500\"}"), "\"heart\" is an int"},
      {"int with a fraction", Doc("{\"key\":\"heart\",\"kind\":\"int\",\"value\":5.5}"), "\"heart\" is an int"},
      {"int past 32 bits", Doc("{\"key\":\"heart\",\"kind\":\"int\",\"value\":2147483648}"), "whole 32-bit"},
      {"float past float", Doc("{\"key\":\"r\",\"kind\":\"float\",\"value\":1e39}"), "float out of range"},
      {"float given bool", Doc("{\"key\":\"r\",\"kind\":\"float\",\"value\":true}"), "is a float"},
      {"text given number", Doc("{\"key\":\"t\",\"kind\":\"text\",\"value\":1}"), "is a text"},
      {"unknown kind", Doc("{\"key\":\"t\",\"kind\":\"blob\",\"value\":1}"), "unknown kind"},
      {"array given number", Doc("{\"key\":\"f\",\"kind\":\"int-array\",\"value\":1}"), "not one"},
      {"bool array given 1", Doc("{\"key\":\"f\",\"kind\":\"bool-array\",\"value\":[true,1]}"), "item 1 is not true"},
      {"int array item out of range", Doc("{\"key\":\"f\",\"kind\":\"int-array\",\"value\":[1,-2147483649]}"),
       "item 1 is not a whole"},
      {"array past its bounds", Doc("{\"key\":\"f\",\"kind\":\"int-array\",\"value\":" + tooLong + "}"),
       "more than 65536"},
      {"missing value", Doc("{\"key\":\"f\",\"kind\":\"int\"}"), "needs exactly key, kind and value"},
      {"extra member", Doc("{\"key\":\"f\",\"kind\":\"int\",\"value\":1,\"x\":2}"), "needs exactly"},
      {"empty key", Doc("{\"key\":\"\",\"kind\":\"int\",\"value\":1}"), "has no key"},
      {"key twice", Doc("{\"key\":\"a\",\"kind\":\"int\",\"value\":1},{\"key\":\"a\",\"kind\":\"int\",\"value\":2}"),
       "\"a\" is there twice"},
  };
  for (const auto& c : cases) {
    // Starts with an entry in it, so the empty check below shows that Parse clears the list even
    // when it fails.
    std::vector<Entry> out = {Int("untouched", 1)};
    std::string error;
    EXPECT_FALSE(SaveExport::Parse(c.text, out, error)) << c.what;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << c.what << ": " << error;
    EXPECT_TRUE(out.empty()) << c.what;
  }
}

// Both backups get the same time stamp on purpose. The second finds the first one's name taken and
// adds "-2" instead of replacing it.
TEST_F(SaveExportTest, TheBackupIsACopyBesideTheStoreAndNeverOverwritesAnEarlierOne) {
  {
    auto a = Open("prefs.sqlite3");
    a->SetInt("heart", 7);
  }
  std::string first, second, error;
  ASSERT_TRUE(SaveExport::BackUp((dir / "prefs.sqlite3").string(), "20261223-2055", first, error)) << error;
  ASSERT_TRUE(SaveExport::BackUp((dir / "prefs.sqlite3").string(), "20261223-2055", second, error)) << error;
  EXPECT_EQ(fs::path(first).filename(), "prefs-before-import-20261223-2055.sqlite3");
  EXPECT_EQ(fs::path(second).filename(), "prefs-before-import-20261223-2055-2.sqlite3");
  // Reading the second backup as a store shows that it is a complete database with the same
  // entries.
  std::vector<Entry> copy;
  ASSERT_TRUE(SaveExport::ReadStore(second, copy, error)) << error;
  EXPECT_EQ(copy, Read("prefs.sqlite3"));

  std::string none;
  // A store that doesn't exist yet is no failure: the call succeeds, and the empty path tells the
  // caller that no backup was made.
  EXPECT_TRUE(SaveExport::BackUp((dir / "missing.sqlite3").string(), "x", none, error));
  EXPECT_TRUE(none.empty());
}
}  // namespace
