// How the game writes a number for the player, on every screen: plain
// decimal digits, never an exponent, no trailing zeros, no "-0".
//
// Contract: a value that is not finite reads "0".
#pragma once
#include <string>

enum class NumberForm {
  General,  // up to 7 significant digits: "120", "37.5", "0.05", "1000000000"
  Whole,    // cut toward zero: "12" for 12.7 (currencies)
  Tenths,   // rounded to one decimal: "2.5", "25" (effect percentages)
};

std::string NumberText(double v, NumberForm form = NumberForm::General);

// `text` with every "{0}" replaced by NumberText(v, form).
std::string FillNumber(std::string text, double v, NumberForm form = NumberForm::General);
