// Counts the test program's heap allocations through operator new on the
// calling thread, leaving out those made while the thread draws (inside a
// DrawingScope). The test program replaces operator new for this
// (counting_allocator.cpp); counting is off until a test turns it on.
#pragma once

namespace clay::testing {

class AllocationCounter {
public:
    // Starts counting from zero on this thread.
    static void start();
    // Stops counting; what was counted since start() stays readable.
    static void stop();
    static long long counted();
};

}  // namespace clay::testing
