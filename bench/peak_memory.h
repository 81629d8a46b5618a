#pragma once

// Resident memory of this process, read from /proc (Linux), in bytes.

#include <fstream>
#include <string>

namespace tallywick::bench {

inline long StatusField(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string name;
    long kilobytes = 0;
    while (status >> name) {
        if (name == field) {
            status >> kilobytes;
            return kilobytes * 1024;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

inline long ResidentBytes() { return StatusField("VmRSS:"); }
inline long PeakResidentBytes() { return StatusField("VmHWM:"); }

// Lets the peak start again from what is resident now.
inline void ResetPeakResident() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace tallywick::bench
