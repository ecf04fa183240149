// The kill soak's judge: reads a save the way it lies on disk after a kill
// (before the game starts on it again, which would mend what it finds) and
// says whether it is whole and consistent.
//
//   killsoak-check STORE [--memo FILE] [--printed FILE] [--dump-purchase FILE]
//                        [--purchase BEFORE AFTER]
//
// --memo keeps the counters that must never go down from one check to the
// next; --printed is what the game printed before it was killed (its JSON
// semester lines); --dump-purchase writes what a class purchase changes, and
// --purchase says the store must hold one of two such dumps, never a mix.
// Exit code: 0 consistent, 1 corrupt or unreadable, 2 inconsistent state,
// 3 half-applied purchase, 64 bad usage. Each fault is one line on stdout.
#include <sqlite3.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/Base64.h"

namespace {
struct Row {
  std::string kind;
  long long i = 0;
  double f = 0;
  std::string text;
  // As one comparable line: the exact bits of a float, so a NaN or -0 counts.
  std::string Canonical() const {
    char buf[64];
    if (kind == "int") return "int " + std::to_string(i);
    if (kind == "float") {
      std::snprintf(buf, sizeof buf, "float %a", f);
      return buf;
    }
    return "text " + text;
  }
};
using Rows = std::map<std::string, Row>;

int worst = 0;
void Fault(int code, const std::string& line) {
  std::printf("%s\n", line.c_str());
  if (code > worst) worst = code;
}

bool ReadRows(const std::string& path, Rows& rows, bool& exists) {
  struct stat info {};
  exists = ::stat(path.c_str(), &info) == 0;
  if (!exists) return true;
  sqlite3* db = nullptr;
  // Read-write, as the game opens it: a hot journal left by the kill must be
  // rolled back before anything reads. The WAL is kept as the kill left it.
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    Fault(1, "corrupt: cannot open: " + std::string(db ? sqlite3_errmsg(db) : "out of memory"));
    sqlite3_close(db);
    return false;
  }
  sqlite3_busy_timeout(db, 5000);
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_stmt* st = nullptr;
  bool ok = true;
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) != SQLITE_OK) {
    Fault(1, "corrupt: integrity check cannot run: " + std::string(sqlite3_errmsg(db)));
    ok = false;
  } else {
    int rc;
    std::string first;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      const unsigned char* t = sqlite3_column_text(st, 0);
      const std::string line = t ? reinterpret_cast<const char*>(t) : "";
      if (first.empty()) first = line;
      if (line != "ok") Fault(1, "corrupt: integrity check: " + line);
    }
    if (rc != SQLITE_DONE) Fault(1, "corrupt: integrity check failed: " + std::string(sqlite3_errmsg(db)));
    ok = rc == SQLITE_DONE && first == "ok";
  }
  sqlite3_finalize(st);
  st = nullptr;
  // An empty file is what a kill before the first write leaves; it has no table yet.
  const bool empty = info.st_size == 0;
  if (ok && !empty) {
    if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &st, nullptr) != SQLITE_OK) {
      // The game makes the table before its first row, in the same file.
      const std::string why = sqlite3_errmsg(db);
      if (why.find("no such table") == std::string::npos) {
        Fault(1, "corrupt: cannot read the rows: " + why);
        ok = false;
      }
    } else {
      int rc;
      while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        Row r;
        const unsigned char* k = sqlite3_column_text(st, 0);
        const unsigned char* kind = sqlite3_column_text(st, 1);
        r.kind = kind ? reinterpret_cast<const char*>(kind) : "";
        r.i = sqlite3_column_int64(st, 2);
        r.f = sqlite3_column_double(st, 2);
        const unsigned char* t = sqlite3_column_text(st, 2);
        r.text.assign(t ? reinterpret_cast<const char*>(t) : "", sqlite3_column_bytes(st, 2));
        rows[k ? reinterpret_cast<const char*>(k) : ""] = r;
      }
      if (rc != SQLITE_DONE) {
        Fault(1, "corrupt: reading the rows failed: " + std::string(sqlite3_errmsg(db)));
        ok = false;
      }
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return ok;
}

const Row* Find(const Rows& rows, const std::string& key) {
  auto it = rows.find(key);
  return it == rows.end() ? nullptr : &it->second;
}

std::optional<long long> IntOf(const Rows& rows, const std::string& key) {
  const Row* r = Find(rows, key);
  if (!r) return std::nullopt;
  if (r->kind != "int") {
    Fault(2, "inconsistent: " + key + " is stored as " + r->kind + ", not int");
    return std::nullopt;
  }
  return r->i;
}

// An int list as the game stores it: Base64 of type byte 1 and little-endian int32s.
std::optional<std::vector<int>> ListOf(const Rows& rows, const std::string& key) {
  const Row* r = Find(rows, key);
  if (!r) return std::nullopt;
  const auto block = r->kind == "text" ? Base64::Decode(r->text) : std::nullopt;
  if (!block || block->empty() || (*block)[0] != 1 || (block->size() - 1) % 4 != 0) {
    Fault(2, "inconsistent: " + key + " is not an int list: " + r->text);
    return std::vector<int>{};
  }
  std::vector<int> out((block->size() - 1) / 4);
  for (size_t n = 0; n < out.size(); ++n) {
    uint32_t v = 0;
    for (int b = 3; b >= 0; --b) v = v << 8 | (*block)[1 + 4 * n + b];
    out[n] = static_cast<int>(v);
  }
  return out;
}

const char* const kLists[] = {"FloorTypes",        "FloorLVs",           "FloorSpeedLVs",
                              "FloorFurnitureLVs", "FloorNowTeacherLVs", "FloorTotalTeacherlv"};

void CheckClasses(const Rows& rows) {
  const auto total = IntOf(rows, "TotalClass");
  const auto next = IntOf(rows, "NextClassType");
  std::map<std::string, std::vector<int>> lists;
  for (const char* k : kLists)
    if (auto l = ListOf(rows, k)) lists[k] = *l;
  if (!total && !next && lists.empty()) return;  // no class bought yet
  if (!total) Fault(2, "inconsistent: class lists saved without TotalClass");
  if (total && (!next || *next != *total))
    Fault(2, "inconsistent: NextClassType " + (next ? std::to_string(*next) : "missing") + " but TotalClass " +
                 std::to_string(*total));
  for (const char* k : kLists) {
    auto it = lists.find(k);
    if (it == lists.end()) {
      Fault(2, std::string("inconsistent: ") + k + " missing beside TotalClass");
      continue;
    }
    if (total && static_cast<long long>(it->second.size()) != *total)
      Fault(2, std::string("inconsistent: ") + k + " holds " + std::to_string(it->second.size()) +
                   " classes, TotalClass " + std::to_string(*total));
  }
  const auto check = [&](const char* key, int lo, int hi) {
    auto it = lists.find(key);
    if (it == lists.end()) return;
    for (size_t n = 0; n < it->second.size(); ++n)
      if (it->second[n] < lo || it->second[n] > hi)
        Fault(2, std::string("inconsistent: ") + key + "[" + std::to_string(n) + "] = " +
                     std::to_string(it->second[n]) + " outside " + std::to_string(lo) + ".." + std::to_string(hi));
  };
  check("FloorLVs", 1, 1 << 20);
  check("FloorTypes", 0, 15);
  check("FloorSpeedLVs", 0, 1 << 20);
  check("FloorFurnitureLVs", 0, 1 << 20);
  check("FloorNowTeacherLVs", 0, 4);
  check("FloorTotalTeacherlv", 0, 4);
  if (auto it = lists.find("FloorTypes"); it != lists.end()) {
    std::set<int> seen(it->second.begin(), it->second.end());
    if (seen.size() != it->second.size()) Fault(2, "inconsistent: a class type is built twice");
  }
  auto now = lists.find("FloorNowTeacherLVs"), hired = lists.find("FloorTotalTeacherlv");
  if (now != lists.end() && hired != lists.end())
    for (size_t n = 0; n < now->second.size() && n < hired->second.size(); ++n)
      if (now->second[n] > hired->second[n])
        Fault(2, "inconsistent: class " + std::to_string(n + 1) + " has teacher " + std::to_string(now->second[n]) +
                     " of " + std::to_string(hired->second[n]) + " hired");
}

void CheckNumbers(const Rows& rows) {
  for (const auto& [key, r] : rows) {
    if (r.kind != "int" && r.kind != "float" && r.kind != "text")
      Fault(2, "inconsistent: " + key + " has kind " + r.kind);
    if (r.kind == "float" && !std::isfinite(r.f)) Fault(2, "inconsistent: " + key + " is not finite");
  }
  for (const char* key : {"HeartAmount", "FeatherAmount", "StarsAmount"}) {
    const Row* r = Find(rows, key);
    if (!r) continue;
    if (r->kind != "float")
      Fault(2, std::string("inconsistent: ") + key + " is stored as " + r->kind);
    else if (!std::isfinite(r->f) || r->f < 0)
      Fault(2, std::string("inconsistent: ") + key + " = " + std::to_string(r->f));
  }
  if (auto s = IntOf(rows, "TotalSemester"); s && *s < 1) Fault(2, "inconsistent: TotalSemester " + std::to_string(*s));
}

bool Monotonic(const std::string& key) {
  return key == "TotalSemester" || key == "TotalClass" || key.rfind("Type_Grade_ChickAccumulatedNum", 0) == 0;
}

// Counters never go down across kills; the memo holds the highest seen.
void CheckMemo(const Rows& rows, const std::string& memo) {
  std::map<std::string, long long> before;
  {
    std::ifstream in(memo);
    std::string key;
    long long v;
    while (in >> key >> v) before[key] = v;
  }
  std::map<std::string, long long> after = before;
  for (const auto& [key, r] : rows)
    if (Monotonic(key) && r.kind == "int") after[key] = std::max(after[key], r.i);
  for (const auto& [key, v] : before) {
    const Row* r = Find(rows, key);
    if (!r || r->kind != "int")
      Fault(2, "inconsistent: counter " + key + " (was " + std::to_string(v) + ") is gone");
    else if (r->i < v)
      Fault(2, "inconsistent: counter " + key + " went down from " + std::to_string(v) + " to " + std::to_string(r->i));
  }
  std::ofstream out(memo, std::ios::trunc);
  for (const auto& [key, v] : after) out << key << ' ' << v << '\n';
}

// Every semester line the game printed was paid out, so its count is on disk.
void CheckPrinted(const Rows& rows, const std::string& printed) {
  std::ifstream in(printed);
  const std::regex semester("^\\{\"semester\":(\\d+)");
  std::string line;
  long long last = 0;
  std::smatch m;
  while (std::getline(in, line))
    if (std::regex_search(line, m, semester)) last = std::max(last, std::stoll(m[1]));
  if (!last) return;
  const Row* r = Find(rows, "TotalSemester");
  const long long onDisk = r && r->kind == "int" ? r->i : 1;
  if (onDisk <= last)
    Fault(2, "inconsistent: semester " + std::to_string(last) + " was printed, the store's TotalSemester is " +
                 std::to_string(onDisk));
}

// What a class purchase changes: the payment, the count and the six lists.
std::string PurchaseDump(const Rows& rows) {
  std::string out;
  std::vector<std::string> keys = {"HeartAmount", "TotalClass", "NextClassType"};
  keys.insert(keys.end(), std::begin(kLists), std::end(kLists));
  for (const std::string& k : keys) {
    const Row* r = Find(rows, k);
    out += k + "\t" + (r ? r->Canonical() : "missing") + "\n";
  }
  return out;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

int Usage() {
  std::fprintf(stderr,
               "usage: killsoak-check STORE [--memo FILE] [--printed FILE] [--dump-purchase FILE]"
               " [--purchase BEFORE AFTER]\n");
  return 64;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string store = argv[1];
  std::string memo, printed, dump, before, after;
  for (int a = 2; a < argc; ++a) {
    const std::string o = argv[a];
    if (o == "--memo" && a + 1 < argc)
      memo = argv[++a];
    else if (o == "--printed" && a + 1 < argc)
      printed = argv[++a];
    else if (o == "--dump-purchase" && a + 1 < argc)
      dump = argv[++a];
    else if (o == "--purchase" && a + 2 < argc) {
      before = argv[++a];
      after = argv[++a];
    } else
      return Usage();
  }
  Rows rows;
  bool exists = false;
  if (!ReadRows(store, rows, exists)) return worst;
  if (!exists && !memo.empty() && !ReadFile(memo).empty()) Fault(2, "inconsistent: the store has vanished");
  CheckClasses(rows);
  CheckNumbers(rows);
  if (!memo.empty()) CheckMemo(rows, memo);
  if (!printed.empty()) CheckPrinted(rows, printed);
  const std::string state = PurchaseDump(rows);
  if (!dump.empty()) std::ofstream(dump, std::ios::trunc) << state;
  if (!before.empty()) {
    const std::string b = ReadFile(before), a = ReadFile(after);
    if (b.empty() || a.empty() || b == a) {
      Fault(64, "the purchase's before and after dumps are missing or equal");
    } else if (state != b && state != a) {
      std::string diff;
      std::istringstream s(state), sb(b), sa(a);
      std::string ls, lb, la;
      while (std::getline(s, ls) && std::getline(sb, lb) && std::getline(sa, la))
        if (ls != lb || ls != la)
          diff += " " + ls.substr(0, ls.find('\t')) + (ls == lb ? "=before" : ls == la ? "=after" : "=neither");
      Fault(3, "half-applied purchase:" + diff);
    }
  }
  return worst;
}
