#include "core/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
// v with `decimals` places, trailing zeros (and a bare point) dropped.
std::string Fixed(double v, int decimals) {
  char buf[400];  // the largest double has 309 digits
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  std::string s = buf;
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  if (s == "-0") s = "0";
  return s;
}
}  // namespace

std::string NumberText(double v, NumberForm form) {
  if (!std::isfinite(v)) return "0";
  switch (form) {
    case NumberForm::Whole:
      return Fixed(std::trunc(v), 0);
    case NumberForm::Tenths:
      return Fixed(std::round(v * 10) / 10, 1);
    case NumberForm::General:
      break;
  }
  if (v == 0) return "0";
  // Digits before the point (negative: zeros after it) decide how many decimals keep 7 significant ones.
  const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(v)))) + 1;
  const int decimals = magnitude >= 7 ? 0 : std::min(7 - magnitude, 12);
  return Fixed(v, decimals);
}

std::string FillNumber(std::string text, double v, NumberForm form) {
  const std::string n = NumberText(v, form);
  for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + n.size()))
    text.replace(at, 3, n);
  return text;
}
