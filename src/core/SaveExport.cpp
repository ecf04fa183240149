/*
 * Moves a whole save between the SQLite store and a JSON text with a checksum. On the way out,
 * ReadStore turns rows into entries, ToJson writes them and ExportFile puts the result on disk. On
 * the way in, ReadFile loads the text and Parse checks it completely before handing over entries,
 * which Apply then writes in place of everything the store held. Both directions meet in
 * EntryJson, whose output is what the checksum covers. Apply makes no backup itself, so a caller
 * who wants the old save kept must call BackUp first.
 */
#include "core/SaveExport.h"

#include <sqlite3.h>

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "core/Base64.h"
#include "core/PrefArrays.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/PrefsStore.h"
#include "platform/StoreBackups.h"
#include "platform/WholeFile.h"

namespace {
using Kind = SaveExport::Entry::Kind;

// These words are part of the file format and of the checksum. EntryFrom compares against the same
// spellings, so a new kind needs a case in both, as well as in EntryJson and Apply.
const char* KindName(Kind k) {
  switch (k) {
    case Kind::Int:
      return "int";
    case Kind::Float:
      return "float";
    case Kind::Text:
      return "text";
    case Kind::IntArray:
      return "int-array";
    case Kind::BoolArray:
      return "bool-array";
  }
  return "";
}

// Reads without a bounds check; both uses in ClassifyText test the block's size beforehand.
void Le32(std::vector<uint8_t>& b, size_t at, uint32_t& v) {
  v = uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

// A text becomes an array only when encoding the array again gives the very
// same text, so the export never changes what the store holds.
void ClassifyText(SaveExport::Entry& e) {
  // An ordinary text that happens to decode to a valid block also becomes an array. That does no
  // harm: "AQ==" is the single byte 1, thus an empty int array, and Apply encodes it to "AQ=="
  // again.
  auto block = Base64::Decode(e.text);
  if (!block || block->empty()) return;
  std::vector<uint8_t>& b = *block;
  // A type byte and three ints make 13 bytes, and (13 - 1) / 4 gives the 3 back. Arrays above
  // kMaxArray stay texts, because EntryFrom would refuse them as arrays.
  if (b[0] == 1 && (b.size() - 1) % 4 == 0 && (b.size() - 1) / 4 <= SaveExport::kMaxArray) {
    std::vector<int> v((b.size() - 1) / 4);
    for (size_t i = 0; i < v.size(); ++i) {
      uint32_t u;
      Le32(b, 1 + 4 * i, u);
      v[i] = static_cast<int>(u);
    }
    if (PrefArrays::EncodeIntBlock(v) != b) return;
    e.kind = Kind::IntArray;
    e.ints = std::move(v);
    e.text.clear();
  } else if (b[0] == 2 && b.size() >= 5) {
    uint32_t n;
    Le32(b, 1, n);
    // The count is tested before the size is worked out from it, so (n + 7) cannot wrap round. The
    // size must fit exactly: 10 values need 5 + 2 = 7 bytes, and a longer or shorter block stays a
    // text.
    if (n > SaveExport::kMaxArray || b.size() != 5 + (n + 7) / 8) return;
    std::vector<bool> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = (b[5 + i / 8] >> (i % 8)) & 1;
    // Catches bits set beyond the last value. With 10 values the upper six bits of the second byte
    // must be 0; the encoder would clear them, and the stored text would come back different.
    if (PrefArrays::EncodeBoolBlock(v) != b) return;
    e.kind = Kind::BoolArray;
    e.bools = std::move(v);
    e.text.clear();
  }
}

void PutString(std::string& out, std::string_view s) {
  out += '"';
  for (char c : s) {
    // Without the unsigned cast, a byte of a UTF-8 sequence could be negative where char is signed
    // and would be escaped as a control character.
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", u);
      out += buf;
    } else {
      out += c;
    }
  }
  out += '"';
}

// The shortest form that gives the same float again. Parse depends on this: it writes each float
// anew to compute the checksum, and the digits must come out the same.
void PutFloat(std::string& out, float f) {
  char buf[32];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, f);
  out.append(buf, p);
}

// The canonical form of one entry; the checksum covers these, joined by '\n'.
std::string EntryJson(const SaveExport::Entry& e) {
  // Member order and the lack of spaces are fixed, as one byte more would change the checksum of
  // every export already written. An int entry reads {"key":"a","kind":"int","value":5}.
  std::string out = "{\"key\":";
  PutString(out, e.key);
  out += ",\"kind\":\"";
  out += KindName(e.kind);
  out += "\",\"value\":";
  switch (e.kind) {
    case Kind::Int:
      out += std::to_string(e.i);
      break;
    case Kind::Float:
      PutFloat(out, e.f);
      break;
    case Kind::Text:
      PutString(out, e.text);
      break;
    case Kind::IntArray:
      out += '[';
      // The comma goes before each item but the first, so an empty array gives [].
      for (size_t i = 0; i < e.ints.size(); ++i) out += (i ? "," : "") + std::to_string(e.ints[i]);
      out += ']';
      break;
    case Kind::BoolArray:
      out += '[';
      for (size_t i = 0; i < e.bools.size(); ++i) out += std::string(i ? "," : "") + (e.bools[i] ? "true" : "false");
      out += ']';
      break;
  }
  out += '}';
  return out;
}

// Runs over the entries' canonical text, not over the bytes of the file. The constants and the
// order of the two steps in the loop belong to the format: with others, existing exports would no
// longer match. It detects damage but proves nothing about who wrote the file.
std::string Checksum(const std::vector<SaveExport::Entry>& entries) {
  uint64_t h = 1469598103934665603ull;
  auto feed = [&](std::string_view s) {
    for (char c : s) {
      h ^= static_cast<unsigned char>(c);
      h *= 1099511628211ull;
    }
  };
  for (const auto& e : entries) {
    // The line feed marks where an entry ends. Entries count in their given order, so swapping two
    // of them changes the result.
    feed(EntryJson(e));
    feed("\n");
  }
  char buf[32];
  std::snprintf(buf, sizeof buf, "fnv1a64:%016llx", static_cast<unsigned long long>(h));
  return buf;
}

// A small strict JSON reader: the whole text is one value, nothing after it.
struct Json {
  // A number keeps its spelling in text, because only the entry's kind tells whether it must be a
  // whole int or may be a float.
  enum class Type { Null, Bool, Number, String, Array, Object } type = Type::Null;
  bool b = false;
  std::string text;  // the number as written, or the string
  std::vector<Json> items;
  std::vector<std::pair<std::string, Json>> members;
  // Gives the first member of that name, or null. The reader keeps repeated names in members, so
  // whoever must rule them out has to compare the count as well, as EntryFrom does. The pointer is
  // valid only while this object lives unchanged.
  const Json* Find(std::string_view name) const {
    for (const auto& [k, v] : members)
      if (k == name) return &v;
    return nullptr;
  }
};

// Recursive descent over one view of the text, with at_ as the shared position. Each method starts
// at the first character of its piece and leaves at_ just behind it. On failure it sets error_
// through Fail and returns false, which the callers pass straight up. The text must outlive the
// reader.
class JsonReader {
 public:
  explicit JsonReader(std::string_view s) : s_(s) {}
  bool Document(Json& out, std::string& error) {
    // The comma operator sets the message and then returns false; the same form is used throughout
    // the code below.
    if (!Value(out, 0)) return error = error_, false;
    Space();
    if (at_ != s_.size()) return error = "not JSON: text after the document at byte " + std::to_string(at_), false;
    return true;
  }

 private:
  // The position chooses the message: at the end of the text the file counts as cut off, whatever
  // `what` says. Hence callers that run out of input pass an empty text, and some move at_ to the
  // end first.
  bool Fail(const std::string& what) {
    if (at_ >= s_.size())
      error_ = "the file ends early (truncated?)";
    else
      error_ = "not JSON: " + what + " at byte " + std::to_string(at_);
    return false;
  }
  void Space() {
    while (at_ < s_.size() && (s_[at_] == ' ' || s_[at_] == '\t' || s_[at_] == '\n' || s_[at_] == '\r')) ++at_;
  }
  bool Literal(std::string_view word) {
    if (s_.substr(at_, word.size()) != word) {
      // A word cut short by the end of the text, such as "tru", is reported as a truncated file
      // rather than as a wrong character.
      if (at_ + word.size() > s_.size() && word.substr(0, s_.size() - at_) == s_.substr(at_)) {
        at_ = s_.size();
        return Fail("");
      }
      return Fail("unexpected character");
    }
    at_ += word.size();
    return true;
  }
  bool Value(Json& v, int depth) {
    // Bounds the recursion, so a file of nothing but opening brackets ends in an error instead of
    // exhausting the stack. The document itself is depth 0, and an entry's array items sit at
    // depth 4.
    if (depth > 16) return Fail("nested too deeply");
    Space();
    if (at_ >= s_.size()) return Fail("");
    const char c = s_[at_];
    if (c == '{') return Object(v, depth);
    if (c == '[') return Array(v, depth);
    if (c == '"') return v.type = Json::Type::String, String(v.text);
    if (c == 't') return v.type = Json::Type::Bool, v.b = true, Literal("true");
    if (c == 'f') return v.type = Json::Type::Bool, v.b = false, Literal("false");
    if (c == 'n') return v.type = Json::Type::Null, Literal("null");
    if (c == '-' || (c >= '0' && c <= '9')) return Number(v);
    return Fail("unexpected character");
  }
  bool Object(Json& v, int depth) {
    v.type = Json::Type::Object;
    ++at_;
    Space();
    if (at_ < s_.size() && s_[at_] == '}') return ++at_, true;
    for (;;) {
      Space();
      if (at_ >= s_.size()) return Fail("");
      // After a comma this demands another name, so a trailing comma before the closing brace is
      // an error.
      if (s_[at_] != '"') return Fail("expected a member name");
      std::string name;
      if (!String(name)) return false;
      Space();
      if (at_ >= s_.size()) return Fail("");
      if (s_[at_] != ':') return Fail("expected ':'");
      ++at_;
      Json member;
      if (!Value(member, depth + 1)) return false;
      v.members.emplace_back(std::move(name), std::move(member));
      Space();
      if (at_ >= s_.size()) return Fail("");
      if (s_[at_] == '}') return ++at_, true;
      if (s_[at_] != ',') return Fail("expected ',' or '}'");
      ++at_;
    }
  }
  bool Array(Json& v, int depth) {
    v.type = Json::Type::Array;
    ++at_;
    Space();
    if (at_ < s_.size() && s_[at_] == ']') return ++at_, true;
    for (;;) {
      Json item;
      // Here too a trailing comma fails, as Value does not accept a closing bracket.
      if (!Value(item, depth + 1)) return false;
      v.items.push_back(std::move(item));
      Space();
      if (at_ >= s_.size()) return Fail("");
      if (s_[at_] == ']') return ++at_, true;
      if (s_[at_] != ',') return Fail("expected ',' or ']'");
      ++at_;
    }
  }
  // Reads exactly four hex digits in either case. On a bad one at_ steps back, so that the message
  // names the byte of that digit.
  bool Hex4(uint32_t& u) {
    if (at_ + 4 > s_.size()) return at_ = s_.size(), Fail("");
    u = 0;
    for (int k = 0; k < 4; ++k) {
      const char h = s_[at_++];
      u <<= 4;
      if (h >= '0' && h <= '9')
        u |= h - '0';
      else if (h >= 'a' && h <= 'f')
        u |= h - 'a' + 10;
      else if (h >= 'A' && h <= 'F')
        u |= h - 'A' + 10;
      else
        return --at_, Fail("bad \\u escape");
    }
    return true;
  }
  // Splits a code point into UTF-8 groups of six bits, the lead byte telling the length. 0xE9
  // gives C3 A9: 0xE9 >> 6 is 3, and its low six bits are 0x29.
  static void PutUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | cp >> 6);
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | cp >> 12);
      out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | cp >> 18);
      out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
      out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  // Appends to `out` without clearing it, so callers pass an empty string. The closing quote is
  // consumed too.
  bool String(std::string& out) {
    ++at_;  // the opening quote
    for (;;) {
      if (at_ >= s_.size()) return Fail("");
      const char c = s_[at_];
      if (c == '"') return ++at_, true;
      if (static_cast<unsigned char>(c) < 0x20) return Fail("control character in a string");
      if (c != '\\') {
        out += c;
        ++at_;
        continue;
      }
      if (++at_ >= s_.size()) return Fail("");
      // at_ already stands behind the escape letter here, which is why the default case steps back
      // before it reports the position.
      const char e = s_[at_++];
      switch (e) {
        case '"':
          out += '"';
          break;
        case '\\':
          out += '\\';
          break;
        case '/':
          out += '/';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          uint32_t u = 0;
          if (!Hex4(u)) return false;
          // Characters above 0xFFFF arrive as two escapes, the high half first. A half without its
          // partner is refused, since it has no valid UTF-8 form.
          if (u >= 0xD800 && u < 0xDC00) {
            uint32_t lo = 0;
            if (at_ + 2 > s_.size()) return at_ = s_.size(), Fail("");
            if (s_[at_] != '\\' || s_[at_ + 1] != 'u') return Fail("lone surrogate");
            at_ += 2;
            if (!Hex4(lo)) return false;
            if (lo < 0xDC00 || lo > 0xDFFF) return Fail("lone surrogate");
            // Each half carries ten bits. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            u = 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00);
          } else if (u >= 0xDC00 && u <= 0xDFFF) {
            return Fail("lone surrogate");
          }
          PutUtf8(out, u);
          break;
        }
        default:
          return --at_, Fail("bad escape");
      }
    }
  }
  // Checks the form only and leaves the range to WholeInt and EntryFrom. After a leading 0 no
  // further digit is taken, so "01" stops at the 1 and the caller reports an unexpected character.
  bool Number(Json& v) {
    v.type = Json::Type::Number;
    const size_t start = at_;
    auto digits = [&] {
      const size_t from = at_;
      while (at_ < s_.size() && s_[at_] >= '0' && s_[at_] <= '9') ++at_;
      return at_ > from;
    };
    if (s_[at_] == '-') ++at_;
    if (at_ < s_.size() && s_[at_] == '0')
      ++at_;
    else if (!digits())
      return Fail("bad number");
    if (at_ < s_.size() && s_[at_] == '.') {
      ++at_;
      if (!digits()) return Fail("bad number");
    }
    if (at_ < s_.size() && (s_[at_] == 'e' || s_[at_] == 'E')) {
      ++at_;
      if (at_ < s_.size() && (s_[at_] == '+' || s_[at_] == '-')) ++at_;
      if (!digits()) return Fail("bad number");
    }
    v.text = std::string(s_.substr(start, at_ - start));
    return true;
  }

  std::string_view s_;
  size_t at_ = 0;
  std::string error_;
};

// from_chars must use up the whole spelling, so "1.0" and "1e3" are refused even though their
// values are whole. Reading into a long long first lets 2147483648 be seen as too large instead of
// being cut.
bool WholeInt(const Json& v, int& out) {
  if (v.type != Json::Type::Number) return false;
  long long n;
  auto [p, ec] = std::from_chars(v.text.data(), v.text.data() + v.text.size(), n);
  if (ec != std::errc() || p != v.text.data() + v.text.size() || n < INT_MIN || n > INT_MAX) return false;
  out = static_cast<int>(n);
  return true;
}

// Expects a fresh Entry, as array items are appended to it. The message counts entries from 1 but
// array items from 0. On false, `e` may be partly filled and should be dropped.
bool EntryFrom(const Json& j, size_t index, SaveExport::Entry& e, std::string& error) {
  const std::string where = "entry " + std::to_string(index + 1);
  if (j.type != Json::Type::Object) return error = where + " is not an object", false;
  const Json* key = j.Find("key");
  const Json* kind = j.Find("kind");
  const Json* value = j.Find("value");
  if (!key || key->type != Json::Type::String || key->text.empty()) return error = where + " has no key", false;
  // Exactly three members with all three names found leaves no room for extra or repeated ones.
  // Extra data would otherwise be lost without a word, because the checksum is taken from the
  // Entry alone.
  if (j.members.size() != 3 || !kind || kind->type != Json::Type::String || !value)
    return error = where + " (\"" + key->text + "\") needs exactly key, kind and value", false;
  e.key = key->text;
  const std::string what = "\"" + e.key + "\"";
  const std::string& k = kind->text;
  if (k == "int") {
    e.kind = Kind::Int;
    if (!WholeInt(*value, e.i)) return error = what + " is an int but its value is not a whole 32-bit number", false;
  } else if (k == "float") {
    e.kind = Kind::Float;
    if (value->type != Json::Type::Number) return error = what + " is a float but its value is not a number", false;
    double d = 0;
    auto [p, ec] = std::from_chars(value->text.data(), value->text.data() + value->text.size(), d);
    // Tested as a double before the cast, so 1e40 is refused here and does not turn into infinity,
    // which PutFloat could not write as JSON.
    if (ec != std::errc() || !std::isfinite(d) || std::fabs(d) > FLT_MAX)
      return error = what + " is a float out of range (" + value->text + ")", false;
    e.f = static_cast<float>(d);
  } else if (k == "text") {
    e.kind = Kind::Text;
    if (value->type != Json::Type::String) return error = what + " is a text but its value is not a string", false;
    e.text = value->text;
  } else if (k == "int-array" || k == "bool-array") {
    const bool ints = k == "int-array";
    e.kind = ints ? Kind::IntArray : Kind::BoolArray;
    if (value->type != Json::Type::Array) return error = what + " is an array but its value is not one", false;
    if (value->items.size() > SaveExport::kMaxArray)
      return error = what + " holds " + std::to_string(value->items.size()) + " items, more than " +
                     std::to_string(SaveExport::kMaxArray),
             false;
    for (size_t i = 0; i < value->items.size(); ++i) {
      const Json& item = value->items[i];
      if (ints) {
        int n;
        if (!WholeInt(item, n))
          return error = what + " item " + std::to_string(i) + " is not a whole 32-bit number", false;
        e.ints.push_back(n);
      } else {
        if (item.type != Json::Type::Bool)
          return error = what + " item " + std::to_string(i) + " is not true or false", false;
        e.bools.push_back(item.b);
      }
    }
  } else {
    return error = what + " has an unknown kind \"" + k + "\"", false;
  }
  return true;
}

std::string WhyNotReadable(const std::filesystem::path& p) {
  std::error_code ec;
  if (!std::filesystem::exists(p, ec)) return "there is no file " + p.string();
  return "cannot read " + p.string();
}
}  // namespace

namespace SaveExport {

// Opens the store read-only, so an export cannot alter it. On false, `out` may still hold the rows
// read before the failure.
bool ReadStore(const std::string& storePath, std::vector<Entry>& out, std::string& error) {
  out.clear();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(storePath, ec)) return error = "there is no save at " + storePath, false;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(storePath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    error = "cannot open the save " + storePath + ": " + sqlite3_errmsg(db);
    // SQLite usually hands out a handle even when opening fails, so it must be closed here too,
    // after its message has been copied.
    sqlite3_close(db);
    return false;
  }
  sqlite3_stmt* st = nullptr;
  // Sorting by key makes the export repeatable: the same rows give the same text and checksum,
  // whatever order they were written in.
  bool ok = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs ORDER BY key", -1, &st, nullptr) == SQLITE_OK;
  int rc = SQLITE_DONE;
  while (ok && (rc = sqlite3_step(st)) == SQLITE_ROW) {
    const unsigned char* k = sqlite3_column_text(st, 0);
    const unsigned char* kd = sqlite3_column_text(st, 1);
    if (!k || !kd) continue;
    Entry e;
    // The byte count is asked for after the text, as SQLite advises, and keeps a key whole even if
    // it contains a zero byte.
    e.key.assign(reinterpret_cast<const char*>(k), sqlite3_column_bytes(st, 0));
    const std::string_view kind(reinterpret_cast<const char*>(kd));
    // The same readings the game's store makes of each row.
    if (kind == "int") {
      const sqlite3_int64 v = sqlite3_column_int64(st, 2);
      e.kind = Kind::Int;
      // Clamped rather than cut to its low bits: 3000000000 becomes 2147483647.
      e.i = static_cast<int>(v < INT_MIN ? INT_MIN : (v > INT_MAX ? INT_MAX : v));
    } else if (kind == "float") {
      const double d = sqlite3_column_double(st, 2);
      e.kind = Kind::Float;
      // JSON has no infinity or NaN, so a value out of range becomes the nearest limit. NaN is not
      // below 0 and therefore ends up as FLT_MAX.
      e.f = std::isfinite(d) && std::fabs(d) <= FLT_MAX ? static_cast<float>(d) : (d < 0 ? -FLT_MAX : FLT_MAX);
      if (e.f != static_cast<float>(d))
        Log::Error("The save's " + e.key + " is no finite float; exported as " + std::to_string(e.f));
    } else {
      // Any kind other than int and float is read as text. A NULL value has no pointer and a
      // length of 0, which gives an empty text.
      const unsigned char* t = sqlite3_column_text(st, 2);
      e.kind = Kind::Text;
      e.text.assign(t ? reinterpret_cast<const char*>(t) : "", sqlite3_column_bytes(st, 2));
      ClassifyText(e);
    }
    out.push_back(std::move(e));
  }
  // The message belongs to the connection, so it is fetched before the statement and the
  // connection are closed. Finalizing is harmless when prepare failed and left `st` null.
  if (!ok || rc != SQLITE_DONE) error = "cannot read the save " + storePath + ": " + sqlite3_errmsg(db);
  sqlite3_finalize(st);
  sqlite3_close(db);
  return ok && rc == SQLITE_DONE;
}

// Puts one entry on each line, for reading and comparing by eye. These line breaks and indents lie
// outside the checksum.
std::string ToJson(const std::vector<Entry>& entries) {
  std::string out =
      "{\n\"format\": \"quillhaven-save\",\n\"version\": " + std::to_string(kFormatVersion) + ",\n\"entries\": [";
  for (size_t i = 0; i < entries.size(); ++i) out += (i ? ",\n  " : "\n  ") + EntryJson(entries[i]);
  out += "\n],\n\"checksum\": \"" + Checksum(entries) + "\"\n}\n";
  return out;
}

// `out` is filled only when every check has passed; on false it is empty. The version is checked
// before the entries, so a newer export is reported as such and not as an unknown kind.
bool Parse(std::string_view json, std::vector<Entry>& out, std::string& error) {
  out.clear();
  Json doc;
  if (!JsonReader(json).Document(doc, error)) return false;
  if (doc.type != Json::Type::Object) return error = "not a Quillhaven save export (no JSON object)", false;
  const Json* format = doc.Find("format");
  if (!format || format->type != Json::Type::String || format->text != "quillhaven-save")
    return error = "not a Quillhaven save export (no \"format\": \"quillhaven-save\")", false;
  const Json* version = doc.Find("version");
  int v = 0;
  if (!version || !WholeInt(*version, v) || v < 1) return error = "the export has no valid format version", false;
  if (v > kFormatVersion)
    return error = "the export is of format version " + std::to_string(v) + ", newer than this game reads (" +
                   std::to_string(kFormatVersion) + "); update the game",
           false;
  const Json* entries = doc.Find("entries");
  if (!entries || entries->type != Json::Type::Array) return error = "the export has no entries", false;
  const Json* sum = doc.Find("checksum");
  if (!sum || sum->type != Json::Type::String) return error = "the export has no checksum", false;
  std::vector<Entry> read;
  read.reserve(entries->items.size());
  std::map<std::string_view, size_t> seen;
  for (size_t i = 0; i < entries->items.size(); ++i) {
    Entry e;
    if (!EntryFrom(entries->items[i], i, e, error)) return false;
    read.push_back(std::move(e));
  }
  // Runs after `read` is complete because `seen` holds views into its keys, which must not move
  // while the map is in use.
  for (size_t i = 0; i < read.size(); ++i)
    if (!seen.emplace(read[i].key, i).second) return error = "the key \"" + read[i].key + "\" is there twice", false;
  // The entries are written out anew for this. Other spacing, or 1.50 for 1.5, therefore still
  // matches, while a changed value or order does not.
  if (Checksum(read) != sum->text)
    return error = "the checksum does not match (the file was changed or damaged)", false;
  out = std::move(read);
  return true;
}

bool ExportFile(const std::string& storePath, const std::string& file, std::string& error) {
  std::vector<Entry> entries;
  if (!ReadStore(storePath, entries, error)) return false;
  const std::string json = ToJson(entries);
  // Whole or not there, and a refusal says why (a full disk, a folder that takes no files).
  return WriteWholeFile(file, json.data(), json.size(), &error);
}

// An empty file gets through the reading and is then refused by Parse as ending early.
bool ReadFile(const std::string& file, std::vector<Entry>& out, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return error = WhyNotReadable(file), false;
  std::stringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return error = "cannot read " + file, false;
  return Parse(ss.str(), out, error);
}

// True with an empty `backup` means that there was no save to copy; callers should look at both.
bool BackUp(const std::string& storePath, const std::string& stamp, std::string& backup, std::string& error) {
  namespace fs = std::filesystem;
  backup.clear();
  std::error_code ec;
  if (!fs::exists(storePath, ec)) return true;
  const fs::path p(storePath);
  fs::path target;
  // Tries names until one is free, so an earlier backup is not overwritten. For prefs.db and stamp
  // S these are prefs-before-import-S.db, then prefs-before-import-S-2.db.
  for (int n = 1;; ++n) {
    target = p.parent_path() / (p.stem().string() + "-before-import-" + stamp + (n > 1 ? "-" + std::to_string(n) : "") +
                                p.extension().string());
    if (!fs::exists(target, ec)) break;
  }
  if (!StoreBackups::Copy(storePath, target.string(), error)) return false;
  backup = target.string();
  return true;
}

// Replaces the whole content: keys that are not among the entries are gone afterwards.
bool Apply(const std::vector<Entry>& entries, PrefsStore& store, std::string& error) {
  // Remembered so that writes already pending before the import are not blamed on it below.
  const bool wasUnsaved = store.unsaved();
  bool ok = true;
  {
    // The inner block ends the transaction before unsaved() is asked for the outcome.
    PrefsStore::Transaction t(store);
    ok = store.DeleteAll();
    for (const Entry& e : entries) {
      switch (e.kind) {
        case Kind::Int:
          // The call stands left of && so that it still runs after an earlier failure; the other
          // way round, the remaining entries would be skipped.
          ok = store.SetInt(e.key, e.i) && ok;
          break;
        case Kind::Float:
          ok = store.SetFloat(e.key, e.f) && ok;
          break;
        case Kind::Text:
          ok = store.SetString(e.key, e.text) && ok;
          break;
        case Kind::IntArray:
          // Rebuilds the very Base64 text that ClassifyText took apart, so PrefArrays can read it
          // again.
          ok = store.SetString(e.key, Base64::Encode(PrefArrays::EncodeIntBlock(e.ints))) && ok;
          break;
        case Kind::BoolArray:
          ok = store.SetString(e.key, Base64::Encode(PrefArrays::EncodeBoolBlock(e.bools))) && ok;
          break;
      }
    }
  }
  if (!ok || (store.unsaved() && !wasUnsaved)) return error = "the imported save could not be written to disk", false;
  return true;
}

// Fixed widths with leading zeros make backup names sort by time, and without colons they suit any
// file system.
std::string Stamp() {
  const DateTime t = Clock::current().Now();
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  return buf;
}
}  // namespace SaveExport
