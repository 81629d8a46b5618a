#include "counting/count_engine.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <variant>

#include "counting/letter_tally.h"
#include "counting/tally_sinks.h"
#include "text/failed_input.h"

namespace tallywick {

namespace {

// What all inputs gave, added up as each is done.
struct Totals : TextCounts {
    std::mutex mutex;
    std::vector<SequencePiece> sequencePieces;
};

// The tallies of an input, or of a part of one, as the report asks for them:
// one decoder feeds them all.
class PartTally {
public:
    // `place`: the input's and the part's number, where the part's letters
    // go in the text's sequence.
    PartTally(LetterMode mode, bool countPairs, std::pair<std::size_t, unsigned> place) {
        if (mode == LetterMode::AToZ && countPairs) {
            tally_.emplace<TextTally<LetterSink, PairSink>>().Get<PairSink>().SetPlace(place);
        } else if (mode == LetterMode::AToZ) {
            tally_.emplace<TextTally<LetterSink>>();
        } else if (countPairs) {
            tally_.emplace<TextTally<AlphabetSink, PairSink>>().Get<PairSink>().SetPlace(place);
        } else {
            tally_.emplace<TextTally<AlphabetSink>>();
        }
    }

    void ContinueAfterALineFeed(const DetectedEncoding& mark) {
        std::visit([&](auto& tally) { tally.ContinueAfterALineFeed(mark); }, tally_);
    }
    void Add(std::string_view piece) {
        std::visit([&](auto& tally) { tally.Add(piece); }, tally_);
    }
    void Merge(PartTally& other) {
        std::visit(
            [&](auto& tally) {
                tally.Merge(std::get<std::decay_t<decltype(tally)>>(other.tally_));
            },
            tally_);
    }

    // On the tally of an input's last part, every other part merged into
    // it: the input's encoding is decided, and its counts added up.
    void AddTo(Totals& totals) {
        std::visit([&](auto& tally) { AddTo(tally, totals); }, tally_);
    }

private:
    template <typename Tally>
    static void AddTo(Tally& tally, Totals& totals) {
        const DecodedText text = tally.Finish();
        const auto addTheRest = [&] {  // under the lock
            totals.characters += text.characters;
            if constexpr (Tally::template kHas<PairSink>) {
                PairSink& sink = tally.template Get<PairSink>();
                const PairCounts pairs = sink.Counts();
                for (std::size_t index = 0; index < pairs.size(); ++index) {
                    totals.pairs[index] += pairs[index];
                }
                for (SequencePiece& piece : sink.TakeSequence()) {
                    totals.sequencePieces.push_back(std::move(piece));
                }
            }
        };
        if constexpr (Tally::template kHas<AlphabetSink>) {
            // Normalised outside the lock.
            const CodePointCounts codePoints = tally.template Get<AlphabetSink>().Finish();
            const std::lock_guard lock(totals.mutex);
            totals.codePoints.Add(codePoints);
            addTheRest();
        } else {
            const std::lock_guard lock(totals.mutex);
            tally.template Get<LetterSink>().AddCountsTo(totals.letters, text.characters);
            addTheRest();
        }
    }

    std::variant<TextTally<LetterSink>, TextTally<LetterSink, PairSink>, TextTally<AlphabetSink>,
                 TextTally<AlphabetSink, PairSink>>
        tally_;
};

// An input and the parts it is counted in.
struct InputPlan {
    const CountInput* input;
    unsigned parts = 1;
};

InputPlan PlanOf(const CountInput& input, const CountRequest& request) {
    InputPlan plan{&input, 1};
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

    // Gives true when this was the input's last part to be done. A part
    // that no line feed cut off has no tally: an earlier part holds its
    // bytes.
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
        last_->AddTo(totals);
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

// Reads an input to its end while the calling thread counts: one thread
// reads the next piece while the calling one counts the last.
template <typename Count>
void ReadWhileCounting(InputSource& input, Count count) {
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

// Counts the inputs' parts on `jobs` threads, or on the calling one.
class Count {
public:
    Count(const std::vector<CountInput>& inputs, const CountRequest& request, const OpenInput& open,
          const BytesRead& bytesRead)
        : request_(request), open_(open), bytesRead_(bytesRead) {
        plans_.reserve(inputs.size());
        for (const CountInput& input : inputs) {
            plans_.push_back(PlanOf(input, request));
            inputs_.push_back(std::make_unique<InputTally>(plans_.back().parts));
            for (unsigned part = 0; part < plans_.back().parts; ++part) {
                work_.push_back({plans_.size() - 1, part});
            }
        }
    }

    TextCounts Run() {
        const auto threads =
            static_cast<unsigned>(std::min<std::size_t>(std::max(1u, request_.jobs), work_.size()));
        if (threads <= 1) {
            onCallingThread_ = true;
            Work();
        } else {
            RunOnThreads(threads);
        }
        if (failure_) {
            std::rethrow_exception(failure_);
        }
        totals_.sequence = JoinedInOrder(std::move(totals_.sequencePieces));
        return std::move(totals_);
    }

private:
    struct WorkItem {
        std::size_t input;
        unsigned part;
    };

    // The progress is told from the calling thread, which waits for the
    // others.
    void RunOnThreads(unsigned count) {
        std::vector<std::thread> threads;
        // Threads that would not start, or a failure of whoever is told.
        std::exception_ptr stoppedBy;
        try {
            for (unsigned thread = 0; thread < count; ++thread) {
                threads.emplace_back([this] { Work(); });
            }
        } catch (const std::system_error& error) {
            stopped_ = true;
            stoppedBy = std::make_exception_ptr(std::runtime_error(
                "cannot start " + std::to_string(count) + " threads to count on (" + error.what() +
                "); --jobs 1 counts on one"));
        }
        const auto started = static_cast<unsigned>(threads.size());
        std::uint64_t shown = 0;
        const auto tell = [&] {
            const std::uint64_t read = bytesReadSoFar_.load();
            bytesRead_(read - shown);
            shown = read;
        };
        // Whoever is told may fail: the threads are stopped and waited for
        // all the same.
        try {
            for (std::unique_lock lock(doneMutex_);
                 !done_.wait_for(lock, std::chrono::milliseconds(50),
                                 [&] { return finishedWorkers_ == started; });) {
                lock.unlock();
                tell();
                lock.lock();
            }
        } catch (...) {
            stopped_ = true;
            stoppedBy = std::current_exception();
        }
        for (std::thread& thread : threads) {
            thread.join();
        }
        if (stoppedBy) {
            std::rethrow_exception(stoppedBy);
        }
        tell();
    }

    void Work() {
        std::vector<char> buffer(kChunkBytes);
        for (std::size_t item = nextItem_++; item < work_.size() && !stopped_.load();
             item = nextItem_++) {
            const WorkItem& work = work_[item];
            try {
                OnInput(plans_[work.input].input->name,
                        [&] { CountPart(plans_[work.input], work.part, buffer); });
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

    void Counted(std::size_t bytes) {
        if (onCallingThread_) {
            bytesRead_(bytes);
        } else {
            bytesReadSoFar_ += bytes;
        }
    }

    void CountPart(const InputPlan& plan, unsigned part, std::vector<char>& buffer) {
        const CountInput& input = *plan.input;
        InputTally& inputTally = *inputs_[static_cast<std::size_t>(&plan - plans_.data())];
        auto tally = std::make_unique<PartTally>(
            request_.mode, request_.countPairs,
            std::make_pair(static_cast<std::size_t>(&plan - plans_.data()), part));
        if (input.readBefore) {
            if (inputTally.PartDone(std::move(tally), true)) {
                inputTally.AddTo(totals_);
            }
            return;
        }
        const std::unique_ptr<InputSource> source = open_(input);
        const auto count = [&](std::string_view piece) {
            tally->Add(piece);
            Counted(piece.size());
        };
        bool lastOfFile = true;
        if (plan.parts > 1) {
            const PartEnd end = CountFilePart(*source, plan, part, buffer, inputTally, *tally);
            lastOfFile = end == PartEnd::LastOfFile;
            if (end == PartEnd::NoBytes) {
                tally.reset();
            }
        } else if (input.bytes || request_.jobs <= 1) {
            // Read to its end, as on one thread: a regular file's size may
            // not tell (/proc), and a thread to read ahead costs more than a
            // small file.
            while (const std::size_t read = source->Read(buffer.data(), buffer.size())) {
                count(std::string_view(buffer.data(), read));
            }
        } else {
            ReadWhileCounting(*source, count);
        }
        if (inputTally.PartDone(std::move(tally), lastOfFile)) {
            if (plan.parts > 1) {
                source->MoveTo(input.bytes->end);
            }
            inputTally.AddTo(totals_);
        }
    }

    // Where a part of a regular file stands: no line feed may have cut it
    // off, its bytes then being an earlier part's.
    enum class PartEnd { NoBytes, BeforeTheLast, LastOfFile };

    // Counts one part of a regular file with positioned reads.
    PartEnd CountFilePart(InputSource& source, const InputPlan& plan, unsigned part,
                          std::vector<char>& buffer, InputTally& inputTally, PartTally& tally) {
        const FilePart bytes = *plan.input->bytes;
        const auto readAt = [&source](char* into, std::size_t size, std::uint64_t offset) {
            return source.ReadAt(into, size, offset);
        };
        const auto& [mark, parts] = inputTally.CutOnce([&] {
            char head[kByteOrderMarkLookAhead];
            const std::size_t headSize = readAt(head, sizeof head, bytes.begin);
            InputTally::Cut cut{DetectByteOrderMark(std::string_view(head, headSize)), {}};
            cut.parts = FileParts(readAt, bytes.begin, bytes.end, cut.mark, plan.parts);
            return cut;
        });
        if (part >= parts.size()) {
            return PartEnd::NoBytes;
        }
        if (part > 0) {
            tally.ContinueAfterALineFeed(mark);
        }
        for (std::uint64_t at = parts[part].begin; at < parts[part].end;) {
            const std::size_t wanted = static_cast<std::size_t>(
                std::min<std::uint64_t>(buffer.size(), parts[part].end - at));
            std::string_view piece = source.ViewAt(wanted, at);
            if (piece.empty()) {
                piece = std::string_view(buffer.data(), readAt(buffer.data(), wanted, at));
            }
            if (piece.empty() || stopped_.load()) {
                break;
            }
            tally.Add(piece);
            Counted(piece.size());
            at += piece.size();
        }
        return part + 1 == parts.size() ? PartEnd::LastOfFile : PartEnd::BeforeTheLast;
    }

    const CountRequest& request_;
    const OpenInput& open_;
    const BytesRead& bytesRead_;
    std::vector<InputPlan> plans_;
    std::vector<std::unique_ptr<InputTally>> inputs_;
    std::vector<WorkItem> work_;
    bool onCallingThread_ = false;
    std::atomic<std::size_t> nextItem_ = 0;
    // Workers that have run out of work, told to the thread that waits.
    std::mutex doneMutex_;
    std::condition_variable done_;
    unsigned finishedWorkers_ = 0;
    std::atomic<std::uint64_t> bytesReadSoFar_ = 0;
    std::atomic<bool> stopped_ = false;
    std::mutex failureMutex_;
    std::exception_ptr failure_;
    std::size_t failedInput_ = 0;
    Totals totals_;
};

}  // namespace

std::size_t InputSource::ReadAt(char*, std::size_t, std::uint64_t) {
    throw std::logic_error("positioned read of an input that is no regular file");
}

std::string_view InputSource::ViewAt(std::size_t, std::uint64_t) { return {}; }

void InputSource::MoveTo(std::uint64_t) {
    throw std::logic_error("positioned read of an input that is no regular file");
}

TextCounts CountInputs(const std::vector<CountInput>& inputs, const CountRequest& request,
                       const OpenInput& open, const BytesRead& bytesRead) {
    Count count(inputs, request, open, bytesRead);
    return count.Run();
}

}  // namespace tallywick
