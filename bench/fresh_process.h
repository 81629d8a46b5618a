#pragma once

// Runs one measurement in a child process of its own, so that every case
// starts with the same memory: no case inherits pages another has freed.
// POSIX only, like the benchmarks that use it.

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "peak_memory.h"

namespace tallywick::bench {

struct Measured {
    double seconds = 0;
    long peakBytes = 0;  // peak resident memory above what was resident before
};

// work() runs in the child; it may measure part of itself and return that,
// or return a negative time to have its whole run timed.
template <typename Work>
Measured InFreshProcess(Work work) {
    int channel[2];
    if (pipe(channel) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        ResetPeakResident();
        const long before = ResidentBytes();
        const auto start = std::chrono::steady_clock::now();
        Measured measured;
        measured.seconds = work();
        if (measured.seconds < 0) {
            measured.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        measured.peakBytes = PeakResidentBytes() - before;
        const bool written = write(channel[1], &measured, sizeof measured) == sizeof measured;
        _exit(written ? 0 : 1);
    }
    close(channel[1]);
    Measured measured;
    const bool complete = read(channel[0], &measured, sizeof measured) == sizeof measured;
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!complete || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "a measurement failed\n");
        std::exit(1);
    }
    return measured;
}

}  // namespace tallywick::bench
