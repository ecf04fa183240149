/*
 * Keeps a per-thread running total that Note raises only while at least one CountAllocations is
 * alive; each counter reports the total minus its value at construction, so counters can nest.
 */
#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
thread_local int t_counting = 0;
thread_local uint64_t t_allocations = 0;
void Note() {
  if (t_counting) ++t_allocations;
}
}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer runtime (its header is not always installed).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                                         void (*free_hook)(const volatile void*));

namespace {
void OnMalloc(const volatile void*, size_t) { Note(); }
void OnFree(const volatile void*) {}
[[maybe_unused]] const int g_hooks = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
}  // namespace
#else
void* operator new(std::size_t n) {
  Note();
  // malloc(0) may return null, which would look like exhausted memory, so a zero-size request asks
  // for one byte.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#endif

// With the total at 5 on entry, three allocations bring it to 8 and count() gives 3.
CountAllocations::CountAllocations() : start_(t_allocations) { ++t_counting; }
CountAllocations::~CountAllocations() { --t_counting; }
uint64_t CountAllocations::count() const { return t_allocations - start_; }
