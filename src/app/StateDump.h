// The saved state as one JSON object (for --dump-state), with the game's own field names.
#pragma once
#include <string>

std::string DumpStateJson();
// Shortest decimal form of a float ("12.5", "100").
std::string FormatNumber(float v);
