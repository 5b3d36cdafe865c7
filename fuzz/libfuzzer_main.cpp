// The libFuzzer program of one target: CLAYSPIN_FUZZ_TARGET names it.
#include <cstdio>
#include <cstdlib>

#include "fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Looked up once, on the first input, and kept for the whole run. An unknown name aborts
    // there, before any input reaches an entry.
    static const clay::fuzz::Target* target = [] {
        const auto* found = clay::fuzz::findTarget(CLAYSPIN_FUZZ_TARGET);
        if (!found) {
            std::fprintf(stderr, "no fuzz target named %s\n", CLAYSPIN_FUZZ_TARGET);
            std::abort();
        }
        return found;
    }();
    target->entry({data, size});
    return 0;
}
