// Float to int without undefined behaviour: table and store numbers can be
// anything a hand edit leaves there.
#pragma once
#include <climits>
#include <cmath>

// v cut toward zero and held inside int; NaN gives 0.
inline int ToIntClamped(double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}
