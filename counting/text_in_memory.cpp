/*
 * Counts a UTF-16 text in memory through the same engine as a file. TextAsFile presents the text
 * as the bytes of a UTF-16 file, led by a byte-order mark in the machine's order. CountInputs
 * reads it as one input, and each source it asks for is a new TextAsFile over the same text. The
 * bytes it reports read are turned back into UTF-16 units for the caller.
 */
#include "counting/text_in_memory.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>

namespace tallywick {

namespace {

// The text as the bytes of a UTF-16 file: a byte-order mark of the
// machine's own order, then its units as they lie in memory.
class TextAsFile final : public InputSource {
public:
    explicit TextAsFile(std::u16string_view text) : text_(text) {}

    static constexpr std::uint64_t kMarkSize = 2;
    // Two bytes of mark and two per unit: a text of 5 units is 12 bytes.
    std::uint64_t Size() const { return kMarkSize + 2 * std::uint64_t{text_.size()}; }

    std::size_t Read(char* buffer, std::size_t size) override {
        const std::size_t read = ReadAt(buffer, size, position_);
        position_ += read;
        return read;
    }

    // The mark, then the text's own bytes as ViewAt finds them.
    std::size_t ReadAt(char* buffer, std::size_t size, std::uint64_t offset) override {
        static constexpr char kMark[kMarkSize] = {
            std::endian::native == std::endian::little ? '\xFF' : '\xFE',
            std::endian::native == std::endian::little ? '\xFE' : '\xFF'};
        std::size_t read = 0;
        // An offset inside the mark copies the rest of the mark first: ReadAt(buffer, 4, 1) gives
        // the mark's second byte, then three bytes of the text.
        for (; read < size && offset < kMarkSize; ++read, ++offset) {
            buffer[read] = kMark[offset];
        }
        const std::string_view text = ViewAt(size - read, offset);
        if (!text.empty()) {
            std::memcpy(buffer + read, text.data(), text.size());
        }
        return read + text.size();
    }

    std::string_view ViewAt(std::size_t size, std::uint64_t offset) override {
        // The mark has no view of its own; ReadAt copies it byte by byte.
        if (offset < kMarkSize || offset >= Size()) {
            return {};
        }
        return std::string_view(
            reinterpret_cast<const char*>(text_.data()) + (offset - kMarkSize),
            static_cast<std::size_t>(std::min<std::uint64_t>(size, Size() - offset)));
    }

    void MoveTo(std::uint64_t offset) override { position_ = offset; }

private:
    std::u16string_view text_;
    std::uint64_t position_ = 0;
};

}  // namespace

TextCounts CountTextInMemory(std::u16string_view text, unsigned jobs,
                             const UnitsCounted& unitsCounted) {
    const std::vector<CountInput> inputs = {{"text", FilePart{0, TextAsFile(text).Size()}, false}};
    CountRequest request;
    request.jobs = jobs;
    std::uint64_t bytesRead = 0;
    std::uint64_t unitsTold = 0;
    return CountInputs(
        inputs, request, [text](const CountInput&) { return std::make_unique<TextAsFile>(text); },
        [&](std::uint64_t bytes) {
            // The mark is no part of the text.
            bytesRead += bytes;
            // Only whole units are told: 7 bytes read, less the mark's 2, is 2 units, and the odd
            // byte is told with the next.
            const std::uint64_t units =
                bytesRead > TextAsFile::kMarkSize ? (bytesRead - TextAsFile::kMarkSize) / 2 : 0;
            unitsCounted(units - unitsTold);
            unitsTold = units;
        });
}

}  // namespace tallywick
