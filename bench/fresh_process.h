#pragma once

// Runs one measurement in a child process of its own, so that every case
// starts with the same memory: no case inherits pages another has freed, and
// each may start its own QApplication. POSIX only, like the benchmarks.

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

#include "bench/peak_memory.h"

namespace tallywick::bench {

struct Measured {
    double seconds = 0;
    long peakBytes = 0;  // peak resident memory above what was resident before
};

// Times work() and the peak memory it takes beyond what was resident.
template <typename Work>
Measured Measure(Work work) {
    ResetPeakResident();
    const long before = ResidentBytes();
    const auto start = std::chrono::steady_clock::now();
    work();
    Measured measured;
    measured.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    measured.peakBytes = PeakResidentBytes() - before;
    return measured;
}

// Runs work() in a child process and gives what it returned.
template <typename Work>
auto InFreshProcess(Work work) -> decltype(work()) {
    using Result = decltype(work());
    static_assert(std::is_trivially_copyable_v<Result>);
    int channel[2];
    if (pipe(channel) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const Result result = work();
        const bool written = write(channel[1], &result, sizeof result) == sizeof result;
        _exit(written ? 0 : 1);
    }
    close(channel[1]);
    Result result{};
    const bool complete = read(channel[0], &result, sizeof result) == sizeof result;
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!complete || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "a measurement failed\n");
        std::exit(1);
    }
    return result;
}

}  // namespace tallywick::bench
