/*
 * Puts a counter in front of glibc's allocator: malloc, calloc, realloc and operator new each add
 * one to a shared total before the request goes on. A caller reads the total before and after some
 * work and takes the difference, since nothing resets it and freeing does not lower it.
 */
#include "bench/support/HeapCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long long> g_allocations{0};
}  // namespace

long long bench::HeapAllocations() { return g_allocations.load(std::memory_order_relaxed); }

// glibc's own entry points, so malloc can be counted and still be glibc's.
extern "C" void* __libc_malloc(std::size_t);
extern "C" void* __libc_calloc(std::size_t, std::size_t);
extern "C" void* __libc_realloc(void*, std::size_t);
extern "C" void* __libc_memalign(std::size_t, std::size_t);

extern "C" void* malloc(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_malloc(size);
}
extern "C" void* calloc(std::size_t count, std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_calloc(count, size);
}
extern "C" void* realloc(void* p, std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_realloc(p, size);
}

// The library's operator delete frees with free(), which suits both.
void* operator new(std::size_t size) {
  // The malloc above does the counting, so adding here would count twice. Size 0 asks for one
  // byte, because malloc(0) may return null and that would throw.
  if (void* p = malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, std::align_val_t align) {
  // Counted here because __libc_memalign bypasses the malloc above.
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = __libc_memalign(static_cast<std::size_t>(align), size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) { return operator new(size, align); }
