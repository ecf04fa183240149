// Comma-separated tables as the game's loaders address them.
//
// Contract (reading rules):
// - A row ends at LF, CR LF or a lone CR. A double quote starts quoted text up
//   to the next lone double quote ("" inside gives one quote); characters after
//   the closing quote append to the same cell.
// - At the end of the input the current cell and row are always added, so a
//   final line break gives one more row holding one empty cell.
// - Cell(r, c) never reads past the table: it returns nullptr for a cell that
//   is not there. Number parses: Tolerant gives 0 for text that is not a
//   number; Strict also gives 0 but logs the table, row and column.
// - A number is always finite: "nan", "inf", "-inf" and values beyond a float
//   are refused by every read, with the table, row and column logged (also by
//   Tolerant), and read as 0. Number(r, c, lo, hi, fallback) also refuses a
//   value outside lo..hi, logging it and giving fallback.
#pragma once
#include <string>
#include <string_view>
#include <vector>

// A text resource: a table's file name (without ".csv") and its contents.
struct TextAsset {
  std::string name;
  std::string text;
  bool loaded = false;
  // Reads DIR/NAME.csv; a missing or unreadable file is reported as a table
  // that cannot drive the game (with its path) and gives an empty asset
  // (which parses as one empty row).
  static TextAsset Load(const std::string& dataDir, const std::string& name);
};

class CsvTable {
 public:
  CsvTable() = default;
  CsvTable(std::string name, std::vector<std::vector<std::string>> rows)
      : name_(std::move(name)), rows_(std::move(rows)) {}
  static CsvTable Parse(std::string_view text, std::string name = "table");
  static CsvTable Parse(const TextAsset& asset) { return Parse(asset.text, asset.name); }
  // Reads no more than maxRows rows: the game has no use for the rest of a
  // longer table (one line says the rest is not read).
  static CsvTable Parse(std::string_view text, std::string name, size_t maxRows);
  static CsvTable Parse(const TextAsset& asset, size_t maxRows) { return Parse(asset.text, asset.name, maxRows); }

  const std::string& name() const { return name_; }
  size_t rowCount() const { return rows_.size(); }
  const std::vector<std::string>* Row(size_t r) const { return r < rows_.size() ? &rows_[r] : nullptr; }
  const std::string* Cell(size_t r, size_t c) const;
  float Tolerant(size_t r, size_t c) const;
  float Strict(size_t r, size_t c) const;
  float Number(size_t r, size_t c, float lo, float hi, float fallback) const;
  // The first cell of rows r0..r1, columns c0..c1 that is missing, not a
  // number or outside lo..hi, as "row R column C holds "X"" ("" if none).
  std::string FirstOutside(size_t r0, size_t r1, size_t c0, size_t c1, float lo, float hi) const;
  // The first cell there that spells a number but not a finite one ("" if none).
  std::string FirstNotFinite(size_t r0, size_t r1, size_t c0, size_t c1) const;
  const std::vector<std::vector<std::string>>& rows() const { return rows_; }

 private:
  std::string Where(size_t r, size_t c) const;
  std::string name_;
  std::vector<std::vector<std::string>> rows_;
};

// Parses a decimal number the way the tables write them ("12", "-3.5", " 7 ").
// False for text that is not a finite float ("nan", "inf", "1e39").
bool ParseNumber(std::string_view text, float& out);

// Tables the game cannot be driven by (a price that is not a positive number,
// a value that is not finite where every one counts). The loaders report
// them and play on with what they could read; the program refuses to start
// on the first one, with its line and exit code 1.
namespace UnusableTables {
// Keeps `line` if it is the first (the program prints it when it refuses).
void Report(const std::string& line);
// The first reported line, or "" when every table can drive the game.
const std::string& First();
void Clear();
}  // namespace UnusableTables
