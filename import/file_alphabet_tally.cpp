#include "import/file_alphabet_tally.h"

#include <cstring>

#include "analysis/letter_tally.h"
#include "import/utf8_sequence.h"

namespace tallywick {

namespace {

constexpr char16_t kReplacementCharacter = 0xFFFD;

}  // namespace

void FileAlphabetTally::Add(std::string_view bytes) {
    start_.Add(bytes, [this](std::string_view text) { AddText(text); });
}

void FileAlphabetTally::AddText(std::string_view bytes) {
    if (start_.Mark().encoding == TextEncoding::Utf8) {
        AddEightBit(bytes);
    } else {
        AddUtf16(bytes);
    }
}

void FileAlphabetTally::AddEightBit(std::string_view bytes) {
    if (!carry_.empty()) {
        // The sequence the last piece cut off, finished with at most three
        // bytes of this one; reading stops once it is past the carried bytes.
        std::string joined = std::move(carry_);
        carry_.clear();
        const std::size_t carried = joined.size();
        joined.append(bytes.substr(0, 3));
        std::size_t at = 0;
        while (at < carried) {
            const std::size_t read =
                ReadEightBit(std::string_view(joined).substr(at, 4), CutSequence::IsLeft);
            if (read == 0) {  // still cut: this piece was too short to finish it
                carry_ = joined.substr(at);
                return;
            }
            at += read;
        }
        bytes.remove_prefix(at - carried);
    }
    const std::size_t read = ReadEightBit(bytes, CutSequence::IsLeft);
    carry_.assign(bytes.substr(read));
}

std::size_t FileAlphabetTally::ReadEightBit(std::string_view bytes, CutSequence cut) {
    const auto* const begin = reinterpret_cast<const std::uint8_t*>(bytes.data());
    const std::uint8_t* const end = begin + bytes.size();
    vote_.Read(bytes.data(), bytes.size(), read_);
    const EncodingVote::Piece piece{begin, end, previousByte_, read_};
    const std::uint8_t* at = begin;
    const auto consumed = [&](const std::uint8_t* upTo) {
        if (upTo != begin) {
            previousByte_ = upTo[-1];
        }
        read_ += static_cast<std::uint64_t>(upTo - begin);
        return static_cast<std::size_t>(upTo - begin);
    };
    while (at != end) {
        // A run of ASCII, eight bytes at a time where it can.
        const std::uint8_t* const run = at;
        std::uint64_t word;
        while (end - at >= 8 &&
               (std::memcpy(&word, at, sizeof word), (word & 0x8080808080808080ull) == 0)) {
            at += 8;
        }
        while (at != end && *at < 0x80) {
            ++at;
        }
        codePoints_.AddAscii(std::string_view(reinterpret_cast<const char*>(run),
                                              static_cast<std::size_t>(at - run)));
        if (at == end) {
            break;
        }
        const int length = Utf8SequenceLength(at, end);
        if (length == kCutUtf8 && cut == CutSequence::IsLeft) {
            return consumed(at);
        }
        if (length <= 0) {
            codePoints_.Add(Windows1252Character(*at));
            ++strayBytes_;
            ++highBytes_[*at++ - 0x80];
            continue;
        }
        const char32_t code = DecodeUtf8Sequence(at, length);
        codePoints_.Add(code);
        vote_.Sequence(code, at, length, piece);
        // Its bytes too, for code page 1252 should the vote want it.
        for (int k = 0; k < length; ++k) {
            ++highBytes_[*at++ - 0x80];
        }
    }
    return consumed(end);
}

void FileAlphabetTally::AddUtf16(std::string_view bytes) {
    units_.Add(bytes, start_.Mark().encoding == TextEncoding::Utf16BigEndian,
               [this](char16_t unit) { AddUnit(unit); });
}

void FileAlphabetTally::AddUnit(char16_t unit) {
    if (highSurrogate_ != 0) {
        const char16_t high = highSurrogate_;
        highSurrogate_ = 0;
        if (detail::IsLowSurrogate(unit)) {
            codePoints_.Add(detail::CodePointOfPair(high, unit));
            return;
        }
        codePoints_.Add(high);  // a lone surrogate is a character of its own
    }
    if (detail::IsHighSurrogate(unit)) {
        highSurrogate_ = unit;
    } else {
        codePoints_.Add(unit);
    }
}

FileCodePoints FileAlphabetTally::Finish() {
    start_.Finish([this](std::string_view text) { AddText(text); });
    if (start_.Mark().encoding == TextEncoding::Utf8) {
        // The bytes of a sequence cut off by the end of the file are strays.
        ReadEightBit(carry_, CutSequence::IsStray);
        if (start_.Mark().byteOrderMarkSize == 0 &&
            vote_.End(strayBytes_) == TextEncoding::Windows1252) {
            return Windows1252CodePoints();
        }
    } else {
        if (highSurrogate_ != 0) {
            codePoints_.Add(highSurrogate_);
        }
        if (units_.HasOddByte()) {
            codePoints_.Add(kReplacementCharacter);
        }
    }
    const std::int64_t characters = codePoints_.CharactersFed() + mergedCharacters_;
    CodePointCounts counts = codePoints_.Finish();
    counts.Add(mergedCodePoints_);
    return {std::move(counts), characters};
}

void FileAlphabetTally::ContinueAfterALineFeed(const DetectedEncoding& mark) {
    start_.Continue(mark);
    previousByte_ = '\n';
}

void FileAlphabetTally::Merge(FileAlphabetTally& other) {
    const std::array<std::int64_t, 0x80> ascii = other.codePoints_.AsciiFed();
    for (std::size_t code = 0; code < ascii.size(); ++code) {
        mergedAscii_[code] += ascii[code] + other.mergedAscii_[code];
        highBytes_[code] += other.highBytes_[code];
    }
    mergedCharacters_ += other.codePoints_.CharactersFed() + other.mergedCharacters_;
    // Its part ended with a line feed, where no character combines with
    // the next.
    mergedCodePoints_.Add(other.codePoints_.Finish());
    mergedCodePoints_.Add(other.mergedCodePoints_);
    strayBytes_ += other.strayBytes_;
    vote_.Merge(other.vote_);
}

FileCodePoints FileAlphabetTally::Windows1252CodePoints() const {
    FileCodePoints file;
    const std::array<std::int64_t, 0x80> ascii = codePoints_.AsciiFed();
    for (std::size_t byte = 0; byte < 0x100; ++byte) {
        const std::int64_t count =
            byte < 0x80 ? ascii[byte] + mergedAscii_[byte] : highBytes_[byte - 0x80];
        file.codePoints.Add(Windows1252Character(static_cast<std::uint8_t>(byte)), count);
        file.characters += count;
    }
    return file;
}

}  // namespace tallywick
