// The table reader: any bytes parse, every cell reads as a finite number (or
// its fallback), and no read leaves the table.
#include <cmath>
#include <string_view>

#include "FuzzTarget.h"
#include "core/CsvTable.h"
#include "platform/Log.h"

QH_FUZZ_TARGET(table) {
  Log::SetQuiet(true);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const CsvTable t = CsvTable::Parse(text, "fuzz");
  QH_FUZZ_CHECK(t.rowCount() >= 1);
  size_t cells = 0;
  for (size_t r = 0; r <= t.rowCount(); ++r) {
    const auto* row = t.Row(r);
    const size_t cols = row ? row->size() : 0;
    cells += cols;
    for (size_t c = 0; c <= cols; ++c) {
      const float tolerant = t.Tolerant(r, c), strict = t.Strict(r, c);
      const float ranged = t.Number(r, c, -10, 10, 0.5f);
      QH_FUZZ_CHECK(std::isfinite(tolerant) && std::isfinite(strict));
      QH_FUZZ_CHECK(ranged >= -10 && ranged <= 10);
      QH_FUZZ_CHECK((t.Cell(r, c) != nullptr) == (row && c < cols));
      float v = 0;
      if (t.Cell(r, c) && ParseNumber(*t.Cell(r, c), v)) QH_FUZZ_CHECK(std::isfinite(v) && v == tolerant);
    }
  }
  // Every byte outside quotes that is not a separator lands in some cell: cells never outnumber bytes + 1.
  QH_FUZZ_CHECK(cells <= size + 1);
  return 0;
}
