// One fuzz target per file. Built with -DQH_FUZZ=ON (clang) each file is a
// libFuzzer binary; in the normal test build the same functions are
// registered by name and the test suite replays the seed corpora through them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

using FuzzFunction = int (*)(const uint8_t* data, size_t size);

#ifdef QH_LIBFUZZER
#define QH_FUZZ_TARGET(name) extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
#else
std::map<std::string, FuzzFunction>& FuzzTargets();
struct FuzzRegistration {
  FuzzRegistration(const char* name, FuzzFunction f) { FuzzTargets()[name] = f; }
};
#define QH_FUZZ_TARGET(name)                                                        \
  static int FuzzTarget_##name(const uint8_t* data, size_t size);                   \
  static const FuzzRegistration fuzzRegistration_##name(#name, &FuzzTarget_##name); \
  static int FuzzTarget_##name(const uint8_t* data, size_t size)
#endif

// A property the target checks: a failed one stops the fuzzer like a crash.
#define QH_FUZZ_CHECK(cond)                                                           \
  do {                                                                                \
    if (!(cond)) {                                                                    \
      __builtin_printf("fuzz check failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__); \
      __builtin_trap();                                                               \
    }                                                                                 \
  } while (0)
