/*
 * Holds the fuzz registry, built on first use during static initialisation.
 */
#include "FuzzTarget.h"

#ifndef QH_LIBFUZZER
std::map<std::string, FuzzFunction>& FuzzTargets() {
  static std::map<std::string, FuzzFunction> targets;
  return targets;
}
#endif
