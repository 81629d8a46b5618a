#include "cli/parallel_count.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#include "cli/input_names.h"
#include "cli/part_tally.h"
#include "import/file_parts.h"
#include "import/text_file_input.h"

namespace tallywick::cli {

namespace {

// An input and the parts it is counted in.
struct InputPlan {
    CheckedInput input;
    unsigned parts = 1;
};

InputPlan PlanOf(const CheckedInput& input, const CountRequest& request) {
    InputPlan plan{input, 1};
    if (input.bytes && !input.readBefore) {
        const std::uint64_t size = input.bytes->end - input.bytes->begin;
        plan.parts = static_cast<unsigned>(
            std::clamp<std::uint64_t>(size / request.smallestPart, 1, request.jobs));
    }
    return plan;
}

// The parts of one input as they are done. The last part's tally ends the
// file (a sequence it cuts off, an odd byte), so the others merge into it.
class InputTally {
public:
    explicit InputTally(unsigned parts) : partsLeft_(parts) {}

    // Gives true when this was the input's last part to be done.
    // A part that no line feed cut off has no tally: an earlier part holds
    // its bytes.
    bool PartDone(std::unique_ptr<PartTally> tally, bool lastOfFile) {
        const std::lock_guard lock(mutex_);
        if (!tally) {
            // Nothing to merge.
        } else if (lastOfFile) {
            last_ = std::move(tally);
            for (const auto& earlier : earlier_) {
                last_->Merge(*earlier);
            }
            earlier_.clear();
        } else if (last_) {
            last_->Merge(*tally);
        } else {
            earlier_.push_back(std::move(tally));
        }
        return --partsLeft_ == 0;
    }

    // Where a file's mark and parts are found: by the first of its parts to
    // start, once, the others waiting for it (a failure is left to the next).
    struct Cut {
        DetectedEncoding mark;
        std::vector<FilePart> parts;
    };
    template <typename Find>
    const Cut& CutOnce(Find find) {
        std::call_once(cutOnce_, [&] { cut_ = find(); });
        return cut_;
    }

    // Adds the input's counts to the totals, once all its parts are done,
    // and lets its tallies go.
    void AddTo(Totals& totals) {
        last_->AddFileTo(totals);
        last_.reset();
    }

private:
    std::mutex mutex_;
    unsigned partsLeft_;
    std::unique_ptr<PartTally> last_;
    std::vector<std::unique_ptr<PartTally>> earlier_;
    std::once_flag cutOnce_;
    Cut cut_;
};

// Reads an input that is no regular file to its end: one thread reads the
// next piece while the calling one counts the last.
template <typename Count>
void ReadWhileCounting(ShellInput& input, Count count) {
    std::vector<char> pieces[2] = {std::vector<char>(kChunkBytes), std::vector<char>(kChunkBytes)};
    std::size_t filled[2] = {0, 0};
    bool ready[2] = {false, false};
    bool ended = false;
    std::exception_ptr failure;
    std::mutex mutex;
    std::condition_variable changed;
    std::thread reader([&] {
        for (int next = 0;; next ^= 1) {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return !ready[next] || ended; });
            if (ended) {
                return;
            }
            lock.unlock();
            // The piece is filled before it is handed over: a pipe gives a
            // few pages a read, and each hand-over wakes the other thread.
            std::size_t read = 0;
            std::exception_ptr error;
            try {
                while (const std::size_t more =
                           input.Read(pieces[next].data() + read, pieces[next].size() - read)) {
                    read += more;
                    if (read == pieces[next].size()) {
                        break;
                    }
                }
            } catch (...) {
                error = std::current_exception();
            }
            lock.lock();
            filled[next] = read;
            ready[next] = true;
            failure = error;
            changed.notify_all();
            if (read == 0 || error) {
                return;
            }
        }
    });
    const auto stop = [&] {
        {
            const std::lock_guard lock(mutex);
            ended = true;
        }
        changed.notify_all();
        reader.join();
    };
    try {
        for (int next = 0;; next ^= 1) {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return ready[next]; });
            if (failure) {
                std::rethrow_exception(failure);
            }
            const std::size_t read = filled[next];
            lock.unlock();
            if (read == 0) {
                break;
            }
            count(std::string_view(pieces[next].data(), read));
            lock.lock();
            ready[next] = false;
            changed.notify_all();
        }
    } catch (...) {
        stop();
        throw;
    }
    stop();
}

// Counts the inputs' parts on `jobs` threads.
class ParallelCount {
public:
    ParallelCount(const std::vector<CheckedInput>& inputs, const CountRequest& request)
        : request_(request) {
        plans_.reserve(inputs.size());
        for (const CheckedInput& input : inputs) {
            plans_.push_back(PlanOf(input, request));
            inputs_.push_back(std::make_unique<InputTally>(plans_.back().parts));
            for (unsigned part = 0; part < plans_.back().parts; ++part) {
                work_.push_back({plans_.size() - 1, part});
            }
        }
    }

    // Runs the work, the progress drawn from this thread; raises the first
    // input's failure in their order, naming it in `current`.
    Totals& Run(ProgressLine& progress, std::string& current) {
        std::vector<std::thread> threads;
        const unsigned count = std::min<std::size_t>(request_.jobs, work_.size());
        for (unsigned thread = 0; thread < count; ++thread) {
            threads.emplace_back([this] { Work(); });
        }
        std::uint64_t shown = 0;
        for (std::unique_lock lock(doneMutex_); !done_.wait_for(
                 lock, std::chrono::milliseconds(50), [&] { return finishedWorkers_ == count; });) {
            const std::uint64_t read = bytesRead_.load();
            progress.AddBytesRead(read - shown);
            shown = read;
        }
        for (std::thread& thread : threads) {
            thread.join();
        }
        progress.AddBytesRead(bytesRead_.load() - shown);
        if (failure_) {
            current = plans_[failedInput_].input.name;
            std::rethrow_exception(failure_);
        }
        return totals_;
    }

private:
    struct WorkItem {
        std::size_t input;
        unsigned part;
    };

    void Work() {
        std::vector<char> buffer(kChunkBytes);
        for (std::size_t item = nextItem_++; item < work_.size() && !stopped_.load();
             item = nextItem_++) {
            const WorkItem& work = work_[item];
            try {
                CountPart(plans_[work.input], work.part, buffer, *inputs_[work.input]);
            } catch (...) {
                const std::lock_guard lock(failureMutex_);
                if (!failure_ || work.input < failedInput_) {
                    failure_ = std::current_exception();
                    failedInput_ = work.input;
                }
                stopped_ = true;
            }
        }
        {
            const std::lock_guard lock(doneMutex_);
            ++finishedWorkers_;
        }
        done_.notify_one();
    }

    void CountPart(const InputPlan& plan, unsigned part, std::vector<char>& buffer,
                   InputTally& input) {
        const CheckedInput& checked = plan.input;
        if (checked.readBefore) {
            if (input.PartDone(std::make_unique<PartTally>(request_.mode, request_.countPairs),
                               true)) {
                input.AddTo(totals_);
            }
            return;
        }
        ShellInput file = OpenNamedInput(checked.name);
        auto tally = std::make_unique<PartTally>(request_.mode, request_.countPairs);
        bool lastOfFile = true;
        const auto count = [&](std::string_view piece) {
            tally->Add(piece);
            bytesRead_ += piece.size();
        };
        if (plan.parts > 1) {
            const auto readAt = [&file](char* into, std::size_t size, std::uint64_t offset) {
                return file.ReadAt(into, size, offset);
            };
            const auto& [mark, parts] = input.CutOnce([&] {
                char head[kByteOrderMarkLookAhead];
                const std::size_t headSize = readAt(head, sizeof head, checked.bytes->begin);
                InputTally::Cut cut{DetectByteOrderMark(std::string_view(head, headSize)), {}};
                cut.parts = FileParts(readAt, checked.bytes->begin, checked.bytes->end, cut.mark,
                                      plan.parts);
                return cut;
            });
            lastOfFile = part + 1 == parts.size();
            if (part < parts.size()) {
                if (part > 0) {
                    tally->ContinueAfterALineFeed(mark);
                }
                for (std::uint64_t at = parts[part].begin; at < parts[part].end;) {
                    const std::size_t wanted = static_cast<std::size_t>(
                        std::min<std::uint64_t>(buffer.size(), parts[part].end - at));
                    const std::size_t read = readAt(buffer.data(), wanted, at);
                    if (read == 0) {
                        break;
                    }
                    count(std::string_view(buffer.data(), read));
                    at += read;
                }
            } else {
                tally.reset();
            }
        } else if (checked.bytes) {
            // A regular file of one part is read to its end, as on one
            // thread: its size may not tell (/proc), and a thread to read
            // ahead costs more than a small file.
            while (const std::size_t read = file.Read(buffer.data(), buffer.size())) {
                count(std::string_view(buffer.data(), read));
            }
        } else {
            ReadWhileCounting(file, count);
        }
        if (tally) {
            tally->AddPairsTo(totals_);
        }
        if (input.PartDone(std::move(tally), lastOfFile)) {
            input.AddTo(totals_);
        }
    }

    const CountRequest& request_;
    std::vector<InputPlan> plans_;
    std::vector<std::unique_ptr<InputTally>> inputs_;
    std::vector<WorkItem> work_;
    std::atomic<std::size_t> nextItem_ = 0;
    // Workers that have run out of work, told to the thread that waits.
    std::mutex doneMutex_;
    std::condition_variable done_;
    unsigned finishedWorkers_ = 0;
    std::atomic<std::uint64_t> bytesRead_ = 0;
    std::atomic<bool> stopped_ = false;
    std::mutex failureMutex_;
    std::exception_ptr failure_;
    std::size_t failedInput_ = 0;
    Totals totals_;
};

}  // namespace

CountedText CountInParallel(const std::vector<CheckedInput>& inputs, const CountRequest& request,
                            ProgressLine& progress, std::string& current) {
    ParallelCount count(inputs, request);
    return count.Run(progress, current).Counted(request.mode);
}

}  // namespace tallywick::cli
