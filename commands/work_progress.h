#pragma once

// Work that a command hands to a thread of its own while the window stays
// painted: how far it has got, told to the window, and the user's wish that
// it stop, told to the work. Both threads may use it at once.

#include <atomic>
#include <cstdint>

namespace tallywick {

// Raised by the work where it stops at the user's wish.
struct WorkStopped {};

class WorkProgress {
public:
    // Done so far out of all there is to do, in any unit.
    void Reached(std::uint64_t done, std::uint64_t total) {
        total_.store(total, std::memory_order_relaxed);
        done_.store(done, std::memory_order_relaxed);
    }
    // Raises WorkStopped once the user has asked the work to stop.
    void StopIfAsked() const {
        if (stopAsked_.load(std::memory_order_relaxed)) {
            throw WorkStopped{};
        }
    }

    // For the window.
    std::uint64_t Done() const { return done_.load(std::memory_order_relaxed); }
    std::uint64_t Total() const { return total_.load(std::memory_order_relaxed); }
    void AskToStop() { stopAsked_.store(true, std::memory_order_relaxed); }
    bool StopAsked() const { return stopAsked_.load(std::memory_order_relaxed); }

private:
    std::atomic<std::uint64_t> done_ = 0;
    std::atomic<std::uint64_t> total_ = 0;
    std::atomic<bool> stopAsked_ = false;
};

}  // namespace tallywick
