#include "support/counting_allocator.h"

#include <cstdlib>
#include <new>

#include "platform/core/drawing_scope.h"

namespace clay::testing {
namespace {
thread_local bool t_counting = false;
thread_local long long t_counted = 0;

// Out of line so a debugger can stop at each counted allocation and show who made it.
[[gnu::noinline]] void countOne() {
    ++t_counted;
    asm volatile("");
}
}  // namespace

void AllocationCounter::start() {
    t_counted = 0;
    t_counting = true;
}

void AllocationCounter::stop() {
    t_counting = false;
}

long long AllocationCounter::counted() {
    return t_counted;
}

}  // namespace clay::testing

// g++ takes the replaced pair below for a mismatch once it inlines them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    if (clay::testing::t_counting && !clay::DrawingScope::drawing()) clay::testing::countOne();
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
