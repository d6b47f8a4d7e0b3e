/*
 * Counts the bytes that the whole program holds through `new` and `delete`, so that peak_heap_of()
 * can tell how far a step raises them. take() and give_back() both ask malloc for the usable size
 * of the block, so what is subtracted matches what was added without a stored size.
 */
#include "tests/common/heap_meter.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

std::size_t bytes_held = 0;
std::size_t peak = 0;

void* take(std::size_t size) {
    // malloc(0) may return null, which would abort here.
    void* block = std::malloc(std::max<std::size_t>(size, 1));
    if (block == nullptr) {
        std::abort();
    }
    bytes_held += ::malloc_usable_size(block);
    peak = std::max(peak, bytes_held);
    return block;
}

void give_back(void* block) {
    // The size must be asked for before the block is freed.
    bytes_held -= ::malloc_usable_size(block);
    std::free(block);
}

}  // namespace

// Every form, because AddressSanitizer's own would not mix with these.
// clang-format off
void* operator new(std::size_t size) { return take(size); }
void* operator new[](std::size_t size) { return take(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return take(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return take(size); }
void operator delete(void* block) noexcept { give_back(block); }
void operator delete[](void* block) noexcept { give_back(block); }
void operator delete(void* block, std::size_t) noexcept { give_back(block); }
void operator delete[](void* block, std::size_t) noexcept { give_back(block); }
// clang-format on

std::size_t kur::test::peak_heap_of(const std::function<void()>& step) {
    // The peak starts again from the present level, so earlier peaks do not count: 100 held before
    // and 350 at most give 250.
    const std::size_t before = peak = bytes_held;
    step();
    return peak - before;
}
