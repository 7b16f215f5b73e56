#pragma once
// What the counting heap (CountingHeap.cpp) holds: the bytes (the allocator's
// usable sizes, malloc_usable_size, so rounding included, glibc's 8-byte chunk
// header not) and the blocks still live.

namespace fdbench {

struct TAllocCounters {
    long long LiveBytes = 0;
    long long LiveBlocks = 0;
};

TAllocCounters& HeapCounters();

} // namespace fdbench
