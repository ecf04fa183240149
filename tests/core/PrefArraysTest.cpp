/*
 * Checks how int arrays, bool arrays and single switches are kept as preferences, down to the
 * stored bytes. An array becomes a block that opens with a type byte, 1 for ints and 2 for bools;
 * the block is Base64 encoded and saved as a string under its key, and a read undoes those steps.
 * Tests either go through the setters or write straight into the store, which is how damaged and
 * older texts reach the getters. PrefArrays is never handed a store: it works on the current one,
 * so the fixture has to set that before a test begins.
 */
#include <gtest/gtest.h>

#include "core/Base64.h"
#include "core/PrefArrays.h"
#include "platform/Log.h"
#include "platform/MemoryPrefsStore.h"

namespace {
// Each test gets its own fixture object and with it an empty store, so keys such as "A" and "B"
// can be reused from test to test.
class PrefArraysTest : public ::testing::Test {
 protected:
  void SetUp() override { PrefsStore::SetCurrent(&store); }
  // The store is a member and dies with the fixture, so the current pointer is cleared first;
  // otherwise it would dangle.
  void TearDown() override { PrefsStore::SetCurrent(nullptr); }
  // Goes round the PrefArrays setters, so a test can store a block they would not produce, such as
  // one with too few bytes for its count.
  void StoreBlock(const char* key, std::vector<uint8_t> block) { store.SetString(key, Base64::Encode(block)); }
  // Dereferences the decoded result without a check, so use it only for a key whose block has just
  // been written successfully.
  std::vector<uint8_t> StoredBlock(const char* key) { return *Base64::Decode(store.GetString(key)); }
  MemoryPrefsStore store;
};

// An int block carries no count: after the type byte come four bytes per value, so the length of 9
// gives (9 - 1) / 4 = 2 values. The low byte is first, which puts the 1 of 256 in its second byte.
TEST_F(PrefArraysTest, IntArrayBytesAreTypedLittleEndian) {
  ASSERT_TRUE(PrefArrays::SetIntArray("A", {1, 256}));
  EXPECT_EQ(StoredBlock("A"), (std::vector<uint8_t>{1, 1, 0, 0, 0, 0, 1, 0, 0}));
  EXPECT_EQ(store.GetString("A"), "AQEAAAAAAQAA");
  EXPECT_EQ(PrefArrays::GetIntArray("A"), (std::vector<int>{1, 256}));
  ASSERT_TRUE(PrefArrays::SetIntArray("N", {-1, INT32_MIN}));
  // Negative values are stored as two's complement, so the sign bit of INT32_MIN ends up in the
  // last byte as 0x80.
  EXPECT_EQ(StoredBlock("N"), (std::vector<uint8_t>{1, 0xff, 0xff, 0xff, 0xff, 0, 0, 0, 0x80}));
  EXPECT_EQ(PrefArrays::GetIntArray("N"), (std::vector<int>{-1, INT32_MIN}));
}

// Bools need a stored count, four bytes with the low one first, because the packed bits can't tell
// how many of them are in use. Bits fill from the lowest up: true, false, true is 1 + 4 = 5. An
// empty array is just the type byte and a zero count.
TEST_F(PrefArraysTest, BoolArrayBytesHoldCountAndPackedBits) {
  ASSERT_TRUE(PrefArrays::SetBoolArray("B", {true, false, true}));
  EXPECT_EQ(StoredBlock("B"), (std::vector<uint8_t>{2, 3, 0, 0, 0, 5}));
  EXPECT_EQ(PrefArrays::GetBoolArray("B"), (std::vector<bool>{true, false, true}));
  ASSERT_TRUE(PrefArrays::SetBoolArray("E", {}));
  EXPECT_EQ(StoredBlock("E"), (std::vector<uint8_t>{2, 0, 0, 0, 0}));
  EXPECT_TRUE(PrefArrays::GetBoolArray("E").empty());
  // Nine values are one more than a byte holds, so the ninth becomes bit 0 of a second byte.
  std::vector<bool> nine(9, false);
  nine[8] = true;
  ASSERT_TRUE(PrefArrays::SetBoolArray("Nine", nine));
  EXPECT_EQ(StoredBlock("Nine"), (std::vector<uint8_t>{2, 9, 0, 0, 0, 0, 1}));
}

// A count of 10 needs two bytes of bits and only one is there. The eight bits of 0xff read as
// true, and the last two values are false; the block is not treated as corrupt.
TEST_F(PrefArraysTest, BoolBlockShorterThanItsCountReadsMissingBitsAsFalse) {
  StoreBlock("B", {2, 10, 0, 0, 0, 0xff});
  EXPECT_EQ(PrefArrays::GetBoolArray("B"),
            (std::vector<bool>{true, true, true, true, true, true, true, true, false, false}));
}

// The default value and size apply only when the key is missing. A stored array is returned as it
// is: {4} is not padded to the three entries asked for.
TEST_F(PrefArraysTest, MissingKeysGiveEmptyOrDefaultArrays) {
  EXPECT_TRUE(PrefArrays::GetIntArray("none").empty());
  EXPECT_EQ(PrefArrays::GetIntArray("none", 7, 3), (std::vector<int>{7, 7, 7}));
  EXPECT_EQ(PrefArrays::GetBoolArray("none", false, 2), (std::vector<bool>{false, false}));
  PrefArrays::SetIntArray("some", {4});
  EXPECT_EQ(PrefArrays::GetIntArray("some", 7, 3), (std::vector<int>{4}));
}

struct CorruptCase {
  const char* name;
  std::string stored;  // the raw stored text
  bool asInt;
  const char* line;
};

// Length and type are told apart by the log line. Six int bytes leave five after the type byte,
// which is no whole number of ints, and four bool bytes can't hold the type and the count. The two
// mistyped blocks are five bytes long, a valid length for either kind, so only their type byte is
// wrong.
TEST_F(PrefArraysTest, CorruptAndMistypedBlocksLogAndReadEmptyKeepingTheText) {
  const CorruptCase cases[] = {
      {"six int bytes", Base64::Encode({1, 0, 0, 0, 0, 0}), true, "Corrupt preference file for K"},
      {"bool block as int", Base64::Encode({2, 1, 0, 0, 0}), true, "K is not a Int32 array"},
      {"four bool bytes", Base64::Encode({2, 1, 0, 0}), false, "Corrupt preference file for K"},
      {"int block as bool", Base64::Encode({1, 1, 0, 0, 0}), false, "K is not a boolean array"},
      {"not base64 (int)", "%%%not base64", true, "Corrupt preference file for K"},
      {"not base64 (bool)", "AQ=A", false, "Corrupt preference file for K"},
      {"empty text", "", true, "Corrupt preference file for K"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    store.SetString("K", c.stored);
    // A new capture for each row, so the exact comparison below sees the lines of one read only.
    LogCapture log;
    if (c.asInt)
      EXPECT_TRUE(PrefArrays::GetIntArray("K").empty());
    else
      EXPECT_TRUE(PrefArrays::GetBoolArray("K").empty());
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{c.line}));
    EXPECT_EQ(store.GetString("K"), c.stored);
  }
}

// The default is for a missing key; a stored 2 reads as false.
TEST_F(PrefArraysTest, SingleBoolIsTrueOnlyForExactlyOne) {
  PrefArrays::SetBool("T", true);
  EXPECT_EQ(store.GetInt("T"), 1);
  EXPECT_TRUE(PrefArrays::GetBool("T"));
  store.SetInt("Two", 2);
  EXPECT_FALSE(PrefArrays::GetBool("Two"));
  EXPECT_FALSE(PrefArrays::GetBool("missing"));
  EXPECT_TRUE(PrefArrays::GetBool("missing", true));
}

// The two wrong contents differ in how they treat the default. An int other than 1 reads as false
// even when the default is true, while a text gives back the default. Stored 0 and 1 and a missing
// key log nothing.
TEST_F(PrefArraysTest, ASwitchHoldingSomethingElseSaysSoOnceAndReadsAsBefore) {
  store.SetInt("Seven", 7);
  store.SetString("Word", "yes");
  store.SetInt("One", 1);
  store.SetInt("Zero", 0);
  struct Case {
    const char* key;
    bool def, value;
    int lines;
  };
  for (const Case& c : {Case{"Seven", false, false, 1}, Case{"Seven", true, false, 1}, Case{"Word", false, false, 1},
                        Case{"Word", true, true, 1}, Case{"One", false, true, 0}, Case{"Zero", true, false, 0},
                        Case{"missing", true, true, 0}}) {
    LogCapture log;
    EXPECT_EQ(PrefArrays::GetBool(c.key, c.def), c.value) << c.key << " " << c.def;
    ASSERT_EQ(static_cast<int>(log.Lines().size()), c.lines) << c.key;
    if (c.lines) {
      EXPECT_NE(log.Lines()[0].find(c.key), std::string::npos) << log.Lines()[0];
    }
  }
}

// "A" is written before the store starts refusing, so there is an earlier value that a failed
// write could damage.
TEST_F(PrefArraysTest, RefusedWritesReturnFalseAndKeepThePreviousValue) {
  PrefArrays::SetIntArray("A", {1});
  store.refuseWrites = true;
  EXPECT_FALSE(PrefArrays::SetIntArray("A", {2, 3}));
  EXPECT_FALSE(PrefArrays::SetBoolArray("B", {true}));
  EXPECT_FALSE(PrefArrays::SetBool("C", true));
  EXPECT_EQ(PrefArrays::GetIntArray("A"), (std::vector<int>{1}));
  EXPECT_FALSE(store.HasKey("B"));
}

// Lengths 0 to 7 cover every remainder by three, and so texts with no, one and two padding signs.
TEST(Base64, RoundTripsEveryPaddingLengthAndRejectsMalformedText) {
  for (size_t n = 0; n < 8; ++n) {
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < n; ++i) bytes.push_back(static_cast<uint8_t>(0xf0 + i * 3));
    EXPECT_EQ(Base64::Decode(Base64::Encode(bytes)), bytes);
  }
  EXPECT_EQ(Base64::Encode({0xfb, 0xff}), "+/8=");
  // In turn: a length that is no multiple of four, data after padding, a lone character with only
  // six bits, a line break, and the URL alphabet's signs in place of + and /.
  for (const char* bad : {"abc", "ab=c", "a===", "ab\ncd", "ab-_"}) EXPECT_FALSE(Base64::Decode(bad)) << bad;
}

// In "AAI=" the third character is 8, binary 001000: its first four bits finish the byte 2 and the
// last two are spare. "AAJ=" has 001001, the same byte with a spare bit set, so the strict read
// refuses it and the lenient one returns {0, 2}.
TEST(Base64, RejectsNonZeroPaddingBitsButTheLenientReadTakesThem) {
  struct Case {
    const char* text;
    bool canonical;
    std::vector<uint8_t> bytes;
  };
  for (const Case& c :
       {Case{"AAI=", true, {0, 2}}, Case{"AAJ=", false, {0, 2}}, Case{"AAN=", false, {0, 3}}, Case{"AA==", true, {0}},
        Case{"AB==", false, {0}}, Case{"AP==", false, {0}}, Case{"QUJD", true, {'A', 'B', 'C'}}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Base64::Decode(c.text).has_value(), c.canonical);
    // Starts as the opposite of the expected answer, so the check passes only if DecodeLenient
    // writes the flag in both cases.
    bool canonical = !c.canonical;
    EXPECT_EQ(Base64::DecodeLenient(c.text, &canonical), c.bytes);
    EXPECT_EQ(canonical, c.canonical);
  }
  EXPECT_FALSE(Base64::DecodeLenient("AB=A"));
}

TEST_F(PrefArraysTest, OlderNonCanonicalBlocksStillReadAndSaySoOncePerKey) {
  // {1, 7, 0, 0, 0} encodes as "AQcAAAA="; the last character's two spare bits set gives "AQcAAAD=".
  store.SetString("Old", "AQcAAAD=");
  store.SetString("OldBools", "AgIAAAAD");  // canonical: no line
  LogCapture log;
  EXPECT_EQ(PrefArrays::GetIntArray("Old"), (std::vector<int>{7}));
  // The second read of the same key adds no line, which the count of one below confirms.
  EXPECT_EQ(PrefArrays::GetIntArray("Old"), (std::vector<int>{7}));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("Old holds Base64 with non-zero padding bits"), std::string::npos) << log.Lines()[0];
  EXPECT_EQ(store.GetString("Old"), "AQcAAAD=");  // reading writes nothing
  EXPECT_EQ(PrefArrays::GetBoolArray("OldBools"), (std::vector<bool>{true, true}));
  EXPECT_EQ(log.Lines().size(), 1u);
}
}  // namespace
