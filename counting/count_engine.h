#pragma once

// The count of the command line's inputs: each input read from its source,
// decoded once (text_decoder.h) and tallied, on one thread or on several to
// the same figures. A large regular file is counted in parts cut at line
// feeds (file_parts.h), each read with positioned reads by a thread of its
// own, the tallies of one file merged before its encoding is decided over
// all of it; a pipe, a FIFO or a device is read by one thread while another
// counts what it has read. With one job the same work runs on the calling
// thread, input after input.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "counting/alphabet_counts.h"
#include "counting/code_point_tally.h"
#include "counting/file_parts.h"
#include "counting/letter_counts.h"
#include "counting/letter_pairs.h"
#include "counting/letter_sequence.h"

namespace tallywick {

// An input as one look at it found it, before it is read.
struct CountInput {
    std::string name;
    // The bytes of a regular file: where they begin (standard input may be
    // read part way already) and end.
    std::optional<FilePart> bytes;
    // Standard input named again: read to its end where first named, it
    // gives nothing more.
    bool readBefore = false;
};

// An input's bytes, as the system gives them. Any read may raise.
class InputSource {
public:
    virtual ~InputSource() = default;
    // The next bytes, as many as fit or as the input gives at once; 0 at its
    // end.
    virtual std::size_t Read(char* buffer, std::size_t size) = 0;
    // Asked of a regular file alone (CountInput::bytes):
    // its bytes at `offset`; reads from several threads at once do not
    // disturb each other.
    virtual std::size_t ReadAt(char* buffer, std::size_t size, std::uint64_t offset);
    // Its bytes at `offset` where they lie in memory already, up to `size`
    // of them, so that they need not be copied; else nothing.
    virtual std::string_view ViewAt(std::size_t size, std::uint64_t offset);
    // Leaves its position at `offset` once it was read at offsets, where
    // reading it through would have left it: another program may go on
    // reading a shared standard input.
    virtual void MoveTo(std::uint64_t offset);
};

// Opens an input's source; called once for each part counted.
using OpenInput = std::function<std::unique_ptr<InputSource>(const CountInput&)>;

struct CountRequest {
    LetterMode mode = LetterMode::AToZ;
    // Letter pairs and the letters' sequence, for the json report.
    bool countPairs = false;
    // Threads that count at once.
    unsigned jobs = 1;
    // A regular file is cut into parts of at least this many bytes: below
    // that, a thread of its own and the search for its edges cost more than
    // they save.
    std::uint64_t smallestPart = std::uint64_t{4} << 20;
};

// What all inputs gave together.
struct TextCounts {
    // The letters A-Z and misc, counting A-Z alone.
    LetterCounts64 letters{};
    // Every character in normal form, counting beyond A-Z.
    CodePointCounts codePoints;
    // The characters of the text as read, whatever counts as a letter.
    std::int64_t characters = 0;
    // Letter pairs, where asked for.
    PairCounts pairs{};
    // With the pairs, the first kSequenceLetters letters A-Z in order.
    LetterSequence sequence;
};

// Told, on the calling thread, of the bytes read since it was last told.
using BytesRead = std::function<void(std::uint64_t)>;

// Counts every input. A failure to read is raised as a FailedInput for the
// first input, in their order, that failed; threads that cannot all start
// are ended and that is raised.
TextCounts CountInputs(const std::vector<CountInput>& inputs, const CountRequest& request,
                       const OpenInput& open, const BytesRead& bytesRead);

// The size of the pieces inputs are read in: large enough that a read costs
// little next to counting it, small enough to stay in the cache.
inline constexpr std::size_t kChunkBytes = std::size_t{1} << 20;

}  // namespace tallywick
