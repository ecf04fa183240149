/*
 * Loads table files, splits them into rows of text cells and turns cells into numbers on request.
 * Parsing does not interpret values; ReadNumber classifies a cell's text, and the readers differ
 * only in what they log and return when it is unusable. The range checks return a description of
 * the first bad cell instead of logging. UnusableTables keeps one line for the whole program.
 */
#include "core/CsvTable.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>

#include "core/NumberText.h"
#include "platform/Log.h"

TextAsset TextAsset::Load(const std::string& dataDir, const std::string& name) {
  TextAsset a;
  a.name = name;
  const std::string path = dataDir + "/" + name + ".csv";
  // Binary mode keeps line breaks as they are in the file, leaving Parse to handle each kind.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    // Every table is shipped: one that is not there means a broken install or a wrong --data.
    UnusableTables::Report("Table " + name + " cannot drive the game: it is missing (" + path + ")");
    return a;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  a.text = ss.str();
  if (a.text.starts_with("\xEF\xBB\xBF")) a.text.erase(0, 3);  // a byte-order mark is not part of the first cell
  a.loaded = true;
  return a;
}

CsvTable CsvTable::Parse(std::string_view text, std::string name) { return Parse(text, std::move(name), SIZE_MAX); }

// Scans once, building cell, then row, then rows. Cells are moved out and then cleared, because a
// moved-from string has no guaranteed content.
CsvTable CsvTable::Parse(std::string_view text, std::string name, size_t maxRows) {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> row;
  std::string cell;
  size_t i = 0;
  const size_t n = text.size();
  while (i < n) {
    const char ch = text[i];
    // A quote may open anywhere in a cell: ab"c,d"e reads as the single cell abc,de. Commas and
    // line breaks inside quotes are kept as text, and an unclosed quote runs to the end of the
    // input.
    if (ch == '"') {
      ++i;
      while (i < n) {
        if (text[i] == '"') {
          if (i + 1 < n && text[i + 1] == '"') {
            cell += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        cell += text[i++];
      }
    } else if (ch == ',') {
      row.push_back(std::move(cell));
      cell.clear();
      ++i;
    } else if (ch == '\n' || ch == '\r') {
      // CR LF is consumed as one break; taken separately it would add an extra row.
      i += (ch == '\r' && i + 1 < n && text[i + 1] == '\n') ? 2 : 1;
      row.push_back(std::move(cell));
      cell.clear();
      rows.push_back(std::move(row));
      row.clear();
      // Returning here skips the closing push below. With maxRows 2, "a", "b" and a final line
      // break give two rows and no warning, while an unlimited parse gives a third row with one
      // empty cell.
      if (rows.size() == maxRows) {
        if (i < n)
          Log::Warning("Table " + name + " has more than " + std::to_string(maxRows) + " rows; the rest is not read");
        return CsvTable(std::move(name), std::move(rows));
      }
    } else {
      cell += ch;
      ++i;
    }
  }
  row.push_back(std::move(cell));
  rows.push_back(std::move(row));
  return CsvTable(std::move(name), std::move(rows));
}

const std::string* CsvTable::Cell(size_t r, size_t c) const {
  if (r >= rows_.size() || c >= rows_[r].size()) return nullptr;
  return &rows_[r][c];
}

namespace {
enum class NumberKind { Number, NotFinite, NotANumber };

// Writes out only for NumberKind::Number. Blanks and a leading '+' are stripped first because
// std::from_chars accepts neither.
NumberKind ReadNumber(std::string_view t, float& out) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  if (t.empty()) return NumberKind::NotANumber;
  float v = 0;
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  // The whole text must be used up, so "12abc" is refused. For "1e39" from_chars still moves past
  // all the digits, so it gets through here and is classed as not finite below.
  if (p != t.data() + t.size()) return NumberKind::NotANumber;
  // Beyond a float's range, or nan / inf spelled out: a number, but none the game can use.
  if (ec == std::errc::result_out_of_range || (ec == std::errc() && !std::isfinite(v))) return NumberKind::NotFinite;
  if (ec != std::errc()) return NumberKind::NotANumber;
  out = v;
  return NumberKind::Number;
}
}  // namespace

bool ParseNumber(std::string_view t, float& out) { return ReadNumber(t, out) == NumberKind::Number; }

std::string CsvTable::Where(size_t r, size_t c) const {
  return "Table " + name_ + " row " + std::to_string(r) + " column " + std::to_string(c);
}

float CsvTable::Tolerant(size_t r, size_t c) const {
  float v = 0;
  const std::string* s = Cell(r, c);
  // A missing cell and ordinary text give 0 silently; only a value that is not finite is logged.
  if (!s) return 0.0f;
  switch (ReadNumber(*s, v)) {
    case NumberKind::Number:
      return v;
    case NumberKind::NotFinite:
      Log::Error(Where(r, c) + " holds \"" + *s + "\", not a finite number; reading 0");
      return 0.0f;
    case NumberKind::NotANumber:
      break;
  }
  return 0.0f;
}

float CsvTable::Strict(size_t r, size_t c) const {
  float v = 0;
  const std::string* s = Cell(r, c);
  if (s && ReadNumber(*s, v) == NumberKind::Number) return v;
  Log::Error(Where(r, c) + (s ? " holds \"" + *s + "\", not a number; reading 0" : " is missing; reading 0"));
  return 0.0f;
}

// Both bounds are inclusive: with 1..10, the value 10 is returned and 11 gives the fallback. The
// fallback itself is not checked against the range.
float CsvTable::Number(size_t r, size_t c, float lo, float hi, float fallback) const {
  float v = 0;
  const std::string* s = Cell(r, c);
  if (s && ReadNumber(*s, v) == NumberKind::Number && v >= lo && v <= hi) return v;
  const std::string fb = NumberText(fallback);
  if (!s)
    Log::Error(Where(r, c) + " is missing; reading " + fb);
  else
    Log::Error(Where(r, c) + " holds \"" + *s + "\", not a number in " + NumberText(lo) + ".." + NumberText(hi) +
               "; reading " + fb);
  return fallback;
}

// Goes row by row with inclusive ends. A missing cell counts as a finding, so a table that is too
// short is reported as well.
std::string CsvTable::FirstOutside(size_t r0, size_t r1, size_t c0, size_t c1, float lo, float hi) const {
  for (size_t r = r0; r <= r1; ++r)
    for (size_t c = c0; c <= c1; ++c) {
      const std::string* s = Cell(r, c);
      float v = 0;
      if (!s) return "row " + std::to_string(r) + " column " + std::to_string(c) + " is missing";
      if (ReadNumber(*s, v) != NumberKind::Number || v < lo || v > hi)
        return "row " + std::to_string(r) + " column " + std::to_string(c) + " holds \"" + *s + "\"";
    }
  return "";
}

std::string CsvTable::FirstNotFinite(size_t r0, size_t r1, size_t c0, size_t c1) const {
  // Unlike FirstOutside, the loops stop at the table's edges, so missing cells and plain text are
  // passed over.
  for (size_t r = r0; r <= r1 && r < rows_.size(); ++r)
    for (size_t c = c0; c <= c1 && c < rows_[r].size(); ++c) {
      float v = 0;
      if (ReadNumber(rows_[r][c], v) == NumberKind::NotFinite)
        return "row " + std::to_string(r) + " column " + std::to_string(c) + " holds \"" + rows_[r][c] + "\"";
    }
  return "";
}

namespace {
std::string& FirstUnusable() {
  // Being local to the function, the string is constructed on first use, whatever the order of
  // other static objects.
  static std::string first;
  return first;
}
}  // namespace

void UnusableTables::Report(const std::string& line) {
  // An empty string means nothing reported yet, so later lines are dropped until Clear.
  if (FirstUnusable().empty()) FirstUnusable() = line;
}
const std::string& UnusableTables::First() { return FirstUnusable(); }
void UnusableTables::Clear() { FirstUnusable().clear(); }
