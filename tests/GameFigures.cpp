// The test binary starts like the game: the game's figures are registered
// with the engine before any test makes one.
#include "art/figures/ChickArt.h"

namespace {
[[maybe_unused]] const bool kRegistered = [] {
  RegisterChickArt();
  return true;
}();
}  // namespace
