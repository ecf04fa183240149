// The saved state as one JSON object (for --dump-state), with the game's own field names.
#pragma once
#include <string>

#include "core/FormatNumber.h"

std::string DumpStateJson();
