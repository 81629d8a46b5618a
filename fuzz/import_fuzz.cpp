// Any bytes as a text file: decoding and the item reader never crash, never
// lose a character but separators and enclosing quotes, and never write past
// the bound the import reserves; the streaming tally, however the bytes are
// split, counts exactly the characters of the decoded text, so it settles
// between UTF-8 and code page 1252 as the decoding of the whole file does.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "counting/alphabet_counts.h"
#include "counting/file_tally.h"
#include "counting/file_tally.h"
#include "counting/letter_tally.h"
#include "files/text_file_input.h"
#include "fuzz/fuzz_check.h"
#include "text/text_decoding.h"

namespace {

std::u16string WithoutSeparatorsAndQuotes(const std::u16string& text) {
    std::u16string kept;
    for (char16_t c : text) {
        if (c != u',' && c != u'"' && c != u'\r' && c != u'\n') {
            kept += c;
        }
    }
    return kept;
}

std::u16string Decoded(std::string_view bytes, tallywick::TextEncoding encoding) {
    std::u16string text;
    tallywick::AppendDecoded(text, bytes, encoding);
    return text;
}

// Pieces of changing sizes, so that every kind of border gets met.
template <typename Tally>
void FeedInPieces(std::string_view bytes, std::size_t firstPiece, Tally& tally) {
    std::size_t pieceSize = firstPiece;
    while (!bytes.empty()) {
        const std::size_t size = std::min(pieceSize, bytes.size());
        tally.Add(bytes.substr(0, size));
        bytes.remove_prefix(size);
        pieceSize = pieceSize % 7 + 1;
    }
}

tallywick::LetterCounts64 TalliedInPieces(std::string_view bytes, std::size_t firstPiece) {
    tallywick::FileTally tally;
    FeedInPieces(bytes, firstPiece, tally);
    tallywick::LetterCounts64 counts;
    tally.AddCountsTo(counts);
    return counts;
}

bool SameCounts(const tallywick::LetterCounts64& left, const tallywick::LetterCounts64& right) {
    for (int index = 1; index <= tallywick::kMiscIndex; ++index) {
        if (left[index] != right[index]) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    const tallywick::DetectedEncoding detected = tallywick::DetectEncoding(bytes);
    const std::string_view body = std::string_view(bytes).substr(detected.byteOrderMarkSize);
    const std::u16string whole = Decoded(body, detected.encoding);
    CHECK(whole.size() <= body.size());
    if (detected.encoding == tallywick::TextEncoding::Windows1252) {
        CHECK(detected.byteOrderMarkSize == 0 && whole.size() == body.size());
    }

    // Eight-bit text decodes the same in pieces split before any ASCII byte,
    // each read as the whole file is, which is what lets the import split a
    // file into items first.
    if (detected.encoding == tallywick::TextEncoding::Utf8 ||
        detected.encoding == tallywick::TextEncoding::Windows1252) {
        const std::size_t split = body.size() / 2;
        if (split < body.size() && static_cast<std::uint8_t>(body[split]) < 0x80) {
            CHECK(Decoded(body.substr(0, split), detected.encoding) +
                      Decoded(body.substr(split), detected.encoding) ==
                  whole);
        }
    }

    // The streaming tally, fed in pieces or whole, counts the decoded text.
    const tallywick::LetterCounts64 counts =
        tallywick::Widened(tallywick::TallyLetters(whole, [](std::int32_t) {}));
    const std::size_t firstPiece = size == 0 ? 1 : data[0] % 16 + 1;
    CHECK(SameCounts(TalliedInPieces(bytes, bytes.size() + 1), counts));
    CHECK(SameCounts(TalliedInPieces(bytes, firstPiece), counts));

    // Every letter of any alphabet, in pieces, as in the whole decoded text.
    tallywick::FileAlphabetTally alphabet;
    FeedInPieces(bytes, firstPiece, alphabet);
    const tallywick::FileCodePoints file = alphabet.Finish();
    const auto all = tallywick::LetterMode::AllLetters;
    const tallywick::AlphabetCounts inPieces = tallywick::CountAlphabet(file.codePoints, all);
    const tallywick::AlphabetCounts fromText =
        tallywick::CountAlphabet(tallywick::TallyCodePoints(whole), all);
    CHECK(SameCounts(inPieces.basic, fromText.basic) && inPieces.others == fromText.others);
    CHECK(file.characters == tallywick::CharacterLength(whole));

    tallywick::TextFileInput input(bytes);
    const std::size_t bound = input.ItemsWithLineEndsBound();
    std::u16string items;
    std::u16string itemsAlone;
    std::size_t count = 0;
    while (!input.AtEnd()) {
        const std::size_t before = items.size();
        input.AppendItem(items);
        itemsAlone.append(items, before);
        items += u"\r\n";
        CHECK(++count <= bytes.size());
    }
    CHECK(items.size() <= bound);
    CHECK(WithoutSeparatorsAndQuotes(itemsAlone) == WithoutSeparatorsAndQuotes(whole));
    return 0;
}
