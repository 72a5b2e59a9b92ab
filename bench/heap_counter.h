#pragma once
// Counts every C++ heap allocation of the benchmark binary, so a benchmark can report allocations per frame.
#include <cstdint>

namespace zed::bench {

// Allocations through operator new since the program started.
int64_t HeapAllocations();

}  // namespace zed::bench
