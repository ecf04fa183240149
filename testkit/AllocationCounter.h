// Counts the heap allocations this thread makes while a CountAllocations is
// alive. Under AddressSanitizer it uses the sanitizer's allocation hooks (so
// ASan keeps its own operator new); otherwise the test binary replaces
// operator new.
#pragma once
#include <cstdint>

class CountAllocations {
 public:
  CountAllocations();
  ~CountAllocations();
  CountAllocations(const CountAllocations&) = delete;
  CountAllocations& operator=(const CountAllocations&) = delete;
  uint64_t count() const;

 private:
  uint64_t start_;
};
