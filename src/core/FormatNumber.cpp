/*
 * Writes a float so that it reads back exactly; 1e10 becomes "1e+10".
 */
#include "core/FormatNumber.h"

#include <charconv>
#include <cmath>

std::string FormatNumber(float v) {
  if (!std::isfinite(v)) return "0";
  char buf[32];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, p) : "0";
}
