#pragma once

// An invariant of a fuzz target: stops the run with the line that failed, so
// libFuzzer keeps the input.

#include <cstdio>
#include <cstdlib>

namespace tallywick::fuzz {

inline void Check(bool condition, int line) {
    if (!condition) {
        std::fprintf(stderr, "invariant of line %d does not hold\n", line);
        std::abort();
    }
}

}  // namespace tallywick::fuzz

#define CHECK(condition) ::tallywick::fuzz::Check(condition, __LINE__)
