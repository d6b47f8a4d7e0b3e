// Measures the heap, in a test program that links it: it replaces `new` and `delete`.
#pragma once

#include <cstddef>
#include <functional>

namespace kur::test {

// The most bytes that `step` held at any one time.
std::size_t peak_heap_of(const std::function<void()>& step);

}  // namespace kur::test
