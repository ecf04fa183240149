// The one way numbers are written on screen.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/NumberText.h"

namespace {
// One conversion and the exact text it has to give. The value is held as a double, so a float
// literal such as 0.05f arrives widened, with its rounding error still in it.
struct Case {
  double v;
  NumberForm form;
  const char* text;
};

// General rounds to seven significant digits, so 1234.5678 gives "1234.568". Whole cuts toward
// zero instead of rounding: 12.7 gives "12" and -0.4 gives "0" without a minus sign. Tenths does
// round, and drops a zero tenth, as 25.04 shows. Infinity and NaN are written as "0".
TEST(NumberText, PlainDigitsWithoutExponentOrTrailingZeros) {
  const Case cases[] = {
      {120, NumberForm::General, "120"},
      {37.5, NumberForm::General, "37.5"},
      {0.05f, NumberForm::General, "0.05"},  // a float's noise stays below 7 digits
      {0.3f, NumberForm::General, "0.3"},
      {1234.5678, NumberForm::General, "1234.568"},
      {1e9f, NumberForm::General, "1000000000"},  // the hall used to write 1E+09
      {1.5e7, NumberForm::General, "15000000"},
      {-2.5, NumberForm::General, "-2.5"},
      {-0.0, NumberForm::General, "0"},
      {0, NumberForm::General, "0"},
      {12.7f, NumberForm::Whole, "12"},
      {-12.7f, NumberForm::Whole, "-12"},
      {-0.4f, NumberForm::Whole, "0"},
      {1e9f, NumberForm::Whole, "1000000000"},
      {3e18, NumberForm::Whole, "3000000000000000000"},
      {2.46, NumberForm::Tenths, "2.5"},
      {25.04, NumberForm::Tenths, "25"},
      {0.5 * 100, NumberForm::Tenths, "50"},
      {std::numeric_limits<double>::infinity(), NumberForm::General, "0"},
      {std::nan(""), NumberForm::Whole, "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberText(c.v, c.form), c.text) << c.v;
}

// Without a form argument the number is written as General.
TEST(NumberText, FillNumberReplacesEveryPlaceholder) {
  EXPECT_EQ(FillNumber("Build time: {0} sem.", 2), "Build time: 2 sem.");
  EXPECT_EQ(FillNumber("{0}/{0}", 1.5), "1.5/1.5");
  EXPECT_EQ(FillNumber("no place", 3), "no place");
  EXPECT_EQ(FillNumber("{0}", 9.9f, NumberForm::Whole), "9");
}
}  // namespace
