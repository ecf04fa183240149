// The whole save as one JSON document a player can carry (--export-save,
// --import-save, the settings panel).
//
// Contract:
// - Export reads every row of the store file through its own read-only
//   connection, sorted by key. Texts that are exactly the game's saved int or
//   bool arrays are written as JSON arrays; everything else keeps its kind.
// - The document carries the format version and a checksum of its entries
//   (FNV-1a 64 of their canonical form, so spacing may change).
// - Parse checks everything before anything is touched: JSON syntax, format,
//   version (a newer one is refused), checksum, each entry's kind, range and
//   array length, duplicate keys. On a refusal `error` is one line.
// - Apply backs up the store file beside it, then replaces every key of the
//   store in one transaction.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class PrefsStore;

namespace SaveExport {
constexpr int kFormatVersion = 1;
// Longest array read back as an array; a longer one is kept as its text.
constexpr size_t kMaxArray = 1u << 16;

struct Entry {
  enum class Kind { Int, Float, Text, IntArray, BoolArray };
  std::string key;
  Kind kind = Kind::Int;
  int i = 0;
  float f = 0;
  std::string text;
  std::vector<int> ints;
  std::vector<bool> bools;
  bool operator==(const Entry&) const = default;
};

// Every row of the store file; false with a one-line reason.
bool ReadStore(const std::string& storePath, std::vector<Entry>& out, std::string& error);
std::string ToJson(const std::vector<Entry>& entries);
bool Parse(std::string_view json, std::vector<Entry>& out, std::string& error);

bool ExportFile(const std::string& storePath, const std::string& file, std::string& error);
// Reads and checks `file` completely; nothing else is touched.
bool ReadFile(const std::string& file, std::vector<Entry>& out, std::string& error);
// A consistent copy of the store file beside it (SQLite's backup); `backup`
// is its path, empty when there was no store file yet.
bool BackUp(const std::string& storePath, const std::string& stamp, std::string& backup, std::string& error);
// Replaces every key of `store` with `entries` in one commit.
bool Apply(const std::vector<Entry>& entries, PrefsStore& store, std::string& error);
// "20261223-2055" of the clock's local time, for file names.
std::string Stamp();
}  // namespace SaveExport
