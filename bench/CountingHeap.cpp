// The global operator new and delete replaced by counting ones, for the
// memory benchmarks that link this file (each a binary of its own, so the
// other benchmarks keep the plain allocator).

#include "CountingHeap.h"

#include <malloc.h>

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

fdbench::TAllocCounters GCounters;

// Shared by the operator new forms here; the plain ones pass Align 0, which takes the malloc
// branch. Throws std::bad_alloc on failure, before any counter changes.
void* CountedAlloc(std::size_t Size, std::size_t Align) {
    // operator new must return a non-null pointer even for zero bytes, which malloc(0) does not
    // promise.
    if (Size == 0) Size = 1;
    // aligned_alloc wants a size that is a multiple of the alignment, so it is rounded up: 100
    // bytes at alignment 64 become 128.
    void* P = Align <= alignof(std::max_align_t)
                  ? std::malloc(Size)
                  : std::aligned_alloc(Align, (Size + Align - 1) / Align * Align);
    if (!P) throw std::bad_alloc();
    GCounters.LiveBytes += static_cast<long long>(malloc_usable_size(P));
    ++GCounters.LiveBlocks;
    return P;
}

// Takes blocks from both branches of CountedAlloc, since free accepts either. Deleting null is
// legal and leaves the counters alone.
void CountedFree(void* P) noexcept {
    if (!P) return;
    // The size must be read before the block is freed; it is the same measure that was added on
    // allocation, so the two cancel out.
    GCounters.LiveBytes -= static_cast<long long>(malloc_usable_size(P));
    --GCounters.LiveBlocks;
    std::free(P);
}

} // namespace

void* operator new(std::size_t Size) {
    return CountedAlloc(Size, 0);
}
void* operator new[](std::size_t Size) {
    return CountedAlloc(Size, 0);
}
void* operator new(std::size_t Size, std::align_val_t Align) {
    return CountedAlloc(Size, std::size_t(Align));
}
void* operator new[](std::size_t Size, std::align_val_t Align) {
    return CountedAlloc(Size, std::size_t(Align));
}
void* operator new(std::size_t Size, const std::nothrow_t&) noexcept {
    // This form must report failure as null, so the bad_alloc is caught here; an exception leaving
    // a noexcept function would end the program.
    try {
        return CountedAlloc(Size, 0);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t Size, const std::nothrow_t& Tag) noexcept {
    return operator new(Size, Tag);
}
void operator delete(void* P) noexcept {
    CountedFree(P);
}
void operator delete[](void* P) noexcept {
    CountedFree(P);
}
void operator delete(void* P, std::size_t) noexcept {
    CountedFree(P);
}
void operator delete[](void* P, std::size_t) noexcept {
    CountedFree(P);
}
void operator delete(void* P, std::align_val_t) noexcept {
    CountedFree(P);
}
void operator delete[](void* P, std::align_val_t) noexcept {
    CountedFree(P);
}
void operator delete(void* P, std::size_t, std::align_val_t) noexcept {
    CountedFree(P);
}
void operator delete[](void* P, std::size_t, std::align_val_t) noexcept {
    CountedFree(P);
}
void operator delete(void* P, const std::nothrow_t&) noexcept {
    CountedFree(P);
}
void operator delete[](void* P, const std::nothrow_t&) noexcept {
    CountedFree(P);
}

// Returns the live counters by reference, so a caller comparing before and after must copy them
// first.
fdbench::TAllocCounters& fdbench::HeapCounters() {
    return GCounters;
}
