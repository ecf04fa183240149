// Shortest decimal form of a float ("12.5", "100"); "0" for one that is not finite.
#pragma once
#include <string>

std::string FormatNumber(float v);
