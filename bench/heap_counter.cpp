#include "heap_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

// The replacement takes memory from glibc directly (so it can share the binary with a benchmark that replaces
// malloc itself), and the default deletes give it back there.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace {

std::atomic<int64_t> gAllocations{0};

void* Counted(void* p) {
  if (!p) throw std::bad_alloc();
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  return p;
}

}  // namespace

void* operator new(std::size_t size) { return Counted(__libc_malloc(size ? size : 1)); }
void* operator new(std::size_t size, std::align_val_t align) {
  return Counted(__libc_memalign(static_cast<std::size_t>(align), size ? size : 1));
}

namespace zed::bench {

int64_t HeapAllocations() { return gAllocations.load(std::memory_order_relaxed); }

}  // namespace zed::bench
