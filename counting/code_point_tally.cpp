#include "counting/code_point_tally.h"

#include "counting/letter_tally.h"
#include "text/unicode_letters.h"

namespace tallywick {

void CodePointTally::AddSlowly(char32_t code) {
    if (code < 0x80) {
        Normalise();
        ++asciiFed_[0][code];
        lastBoundary_ = code;
        return;
    }
    ++otherFed_;
    if (IsBoundary(code)) {
        if (!pending_.empty()) {
            Normalise();
        }
        counts_.Add(code, 1);
        lastBoundary_ = code;
        return;
    }
    if (pending_.empty() && lastBoundary_ != kNone) {
        counts_.Add(lastBoundary_, -1);
        pending_ += lastBoundary_;
    }
    pending_ += code;
    if (pending_.size() >= kLongestRun) {
        Normalise();
    }
}

bool CodePointTally::IsBoundary(char32_t code) {
    std::uint8_t& known = code < kNear ? nearBoundary_[code] : boundaryKnown_[code];
    if (known == 0) {
        known = IsNormalizationBoundary(code) ? kBoundary : 2;
    }
    return known == kBoundary;
}

void CodePointTally::Normalise() {
    const std::u32string* normalised = &normalised_;
    if (pending_.size() == 2) {
        // A letter and one mark, by far the most common run: each pair is
        // normalised once.
        const std::uint64_t key = (std::uint64_t{pending_[0]} << 21) | pending_[1];
        auto known = normalisedPairs_.find(key);
        if (known == normalisedPairs_.end()) {
            std::u32string pair;
            AppendNfc(pending_, pair);
            if (normalisedPairs_.size() >= kMostPairsKept) {
                normalisedPairs_.clear();
            }
            known = normalisedPairs_.emplace(key, std::move(pair)).first;
        }
        normalised = &known->second;
    } else {
        normalised_.clear();
        AppendNfc(pending_, normalised_);
    }
    for (const char32_t code : *normalised) {
        counts_.Add(code, 1);
    }
    pending_.clear();
    // What follows can no longer combine with what went before.
    lastBoundary_ = kNone;
}

std::array<std::int64_t, 0x80> CodePointTally::AsciiFed() const {
    std::array<std::int64_t, 0x80> fed{};
    for (std::size_t tally = 0; tally < kTallies; ++tally) {
        for (std::size_t code = 0; code < fed.size(); ++code) {
            fed[code] += asciiFed_[tally][code];
        }
    }
    for (std::size_t code = 0; code < fed.size(); ++code) {
        fed[code] += bytesFed_.Of(static_cast<std::uint8_t>(code));
    }
    return fed;
}

std::int64_t CodePointTally::CharactersFed() const {
    std::int64_t characters = otherFed_;
    for (const std::int64_t count : AsciiFed()) {
        characters += count;
    }
    return characters;
}

CodePointCounts CodePointTally::Finish() {
    if (!pending_.empty()) {
        Normalise();
    }
    const std::array<std::int64_t, 0x80> ascii = AsciiFed();
    for (char32_t code = 0; code < 0x80; ++code) {
        counts_.Add(code, ascii[code]);
    }
    for (char32_t code = 0x80; code < kNear; ++code) {
        if (nearFed_[code] != 0) {
            counts_.Add(code, nearFed_[code]);
        }
    }
    return std::move(counts_);
}

CodePointCounts TallyCodePoints(std::u16string_view text) {
    CodePointTally tally;
    const char16_t* cursor = text.data();
    const char16_t* const end = cursor + text.size();
    while (cursor != end) {
        const char16_t unit = *cursor++;
        if (detail::IsHighSurrogate(unit) && cursor != end && detail::IsLowSurrogate(*cursor)) {
            tally.Add(detail::CodePointOfPair(unit, *cursor++));
        } else {
            tally.Add(unit);
        }
    }
    return tally.Finish();
}

}  // namespace tallywick
