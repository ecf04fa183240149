// Counts heap allocations made by the process (operator new is replaced in AllocationCounter.cpp).
#pragma once
#include <atomic>
#include <cstdint>

namespace bench {
extern std::atomic<uint64_t> allocations;
}
