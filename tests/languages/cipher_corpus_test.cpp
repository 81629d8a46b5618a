// The clues of several alphabets and of transpositions, held to the corpus
// of prose: English, French, German and Spanish texts enciphered with keys
// of 3 to 12 letters that repeat no letter, in each of the three forms; the
// same texts in other orders; and plain texts, Caesar shifts and random
// letters, which must get no key. Each test prints its misses, by language,
// key length and text length.

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "corpus_samples.h"
#include "counting/letter_pairs.h"
#include "counting/letter_sequence.h"
#include "counting/letter_tally.h"
#include "languages/cipher_kind.h"
#include "languages/transposition_clue.h"

namespace tallywick {
namespace {

using namespace corpus;

bool IsAToZ(char32_t code) { return (code | 0x20) >= U'a' && (code | 0x20) <= U'z'; }

CipherReading ReadingOf(const std::u16string& text) {
    const auto pairs = std::make_unique<PairsAndTriples>(CountPairsAndTriples(text));
    return ReadCipher(Widened(TallyLetters(text, [](std::int32_t) {})), &pairs->pairs,
                      SequenceOf(text));
}

// The text enciphered: the inverse of deciphering, in each form.
std::u16string Enciphered(const std::u16string& text, std::string_view key, KeyForm form) {
    // Vigenère and variant Beaufort undo each other; Beaufort undoes itself.
    constexpr KeyForm kInverse[] = {KeyForm::VariantBeaufort, KeyForm::Beaufort, KeyForm::Vigenere};
    return Deciphered(text, KeyOfWord(key), kInverse[static_cast<int>(form)]);
}

// Words of 3 to 12 letters that repeat no letter.
constexpr std::string_view kKeys[] = {"SUN",         "WOLF",        "LEMON",     "CIPHER",
                                      "KINGDOM",     "FLAMINGO",    "NIGHTMARE", "BLACKSMITH",
                                      "DOCUMENTARY", "AMBIDEXTROUS"};

// The fewest letters per key letter from which every key must be found.
std::int64_t LettersPerKeyLetter(const std::string& language) {
    return language == "English" ? 40 : 60;
}

bool OfTheFour(const std::string& language) {
    return language == "English" || language == "French" || language == "German" ||
           language == "Spanish";
}

// Misses counted by language, form, key length and text length, with what
// was found instead the last time.
struct Misses {
    int texts = 0;
    std::map<std::string, std::pair<int, std::string>> byCase;
    int Count() const {
        int count = 0;
        for (const auto& [where, misses] : byCase) {
            count += misses.first;
        }
        return count;
    }
};

// Every key of every form over pieces of the four languages of `perLetter`
// times the least letters per key letter.
Misses KeyMisses(double perLetter, const std::vector<KeyForm>& forms) {
    Misses misses;
    for (const std::string_view key : kKeys) {
        std::map<std::int64_t, std::vector<Sample>> cut;
        for (const std::string language : {"English", "French"}) {
            const auto letters = static_cast<std::int64_t>(
                perLetter * static_cast<double>(LettersPerKeyLetter(language)) *
                static_cast<double>(key.size()));
            cut.emplace(letters, CorpusCutInto(letters, IsAToZ));
        }
        for (const auto& [letters, samples] : cut) {
            for (const Sample& sample : samples) {
                if (!OfTheFour(sample.language) ||
                    static_cast<double>(letters) !=
                        perLetter * static_cast<double>(LettersPerKeyLetter(sample.language)) *
                            static_cast<double>(key.size())) {
                    continue;
                }
                for (const KeyForm form : forms) {
                    ++misses.texts;
                    const CipherReading reading = ReadingOf(Enciphered(sample.text, key, form));
                    const std::string found = reading.key
                                                  ? std::string(KeyFormName(reading.key->form)) +
                                                        " " + reading.key->Word()
                                                  : std::string(CipherKindName(reading.kind));
                    if (found != std::string(KeyFormName(form)) + " " + std::string(key)) {
                        auto& miss =
                            misses.byCase[sample.language + ", " + std::string(KeyFormName(form)) +
                                          " key of " + std::to_string(key.size()) + ", " +
                                          std::to_string(letters) + " letters"];
                        ++miss.first;
                        miss.second = found;
                    }
                }
            }
        }
    }
    return misses;
}

void Print(const std::string& what, const Misses& misses) {
    std::cout << what << ": " << misses.texts - misses.Count() << " of " << misses.texts
              << " keys found exactly; misses (how many, what was found): "
              << testing::PrintToString(misses.byCase) << "\n";
}

TEST(CipherCorpus, EveryKeyIsFoundFromFortyLettersAKeyLetterInEnglishAndSixtyInOthers) {
    for (const double perLetter : {1.0, 1.5, 2.5}) {
        const Misses misses = KeyMisses(perLetter, {KeyForm::Vigenere});
        Print("Vigenere, " + std::to_string(perLetter) + " x the least letters per key letter",
              misses);
        EXPECT_GE(misses.texts, 100);
        EXPECT_EQ(misses.Count(), 0);
    }
}

TEST(CipherCorpus, BeaufortAndVariantBeaufortKeysAreFoundAndNamed) {
    const Misses misses = KeyMisses(1.5, {KeyForm::Beaufort, KeyForm::VariantBeaufort});
    Print("Beaufort forms", misses);
    EXPECT_EQ(misses.Count(), 0);
}

// Shorter texts than the goal: found where they can be, and never a key
// that is not theirs but for a letter of a short column.
TEST(CipherCorpus, ShorterTextsAreCounted) {
    for (const double perLetter : {0.5, 0.75}) {
        Print("Vigenere, " + std::to_string(perLetter) + " x the least letters per key letter",
              KeyMisses(perLetter, {KeyForm::Vigenere}));
    }
}

TEST(CipherCorpus, PlainTextsCaesarShiftsAndRandomLettersGetNoKey) {
    std::mt19937 random(32);
    std::vector<std::string> claimed;
    int texts = 0;
    for (const std::int64_t letters : {100, 150, 300, 1000}) {
        for (const Sample& sample : CorpusCutInto(letters, IsAToZ)) {
            const std::u16string kinds[] = {
                sample.text, CaesarShifted(sample.text, static_cast<int>(random() % 25) + 1),
                RandomLetters(sample.text, random)};
            for (const std::u16string& text : kinds) {
                ++texts;
                const CipherReading reading = ReadingOf(text);
                if (reading.key) {
                    claimed.push_back(sample.language + ", " + std::to_string(letters) +
                                      " letters: " + reading.key->Word());
                }
            }
        }
    }
    std::cout << texts << " texts, keys claimed: " << testing::PrintToString(claimed) << "\n";
    EXPECT_GE(texts, 1000);
    EXPECT_TRUE(claimed.empty());
}

// A columnar transposition of the letters, written in groups of five, with
// a key of `columns` columns read in a shuffled order.
std::u16string Columnar(const std::u16string& text, int columns, std::mt19937& random) {
    std::u16string letters;
    for (const char16_t unit : text) {
        if (IsAToZ(unit)) {
            letters += static_cast<char16_t>(unit & ~0x20);
        }
    }
    std::vector<int> order(static_cast<std::size_t>(columns));
    for (int column = 0; column < columns; ++column) {
        order[static_cast<std::size_t>(column)] = column;
    }
    std::shuffle(order.begin(), order.end(), random);
    std::u16string read;
    for (const int column : order) {
        for (std::size_t at = static_cast<std::size_t>(column); at < letters.size();
             at += static_cast<std::size_t>(columns)) {
            read += letters[at];
        }
    }
    std::u16string grouped;
    for (std::size_t at = 0; at < read.size(); ++at) {
        grouped += at % 5 == 0 && at > 0 ? u" " : u"";
        grouped += read[at];
    }
    return grouped;
}

TEST(CipherCorpus, TranspositionsOfEnglishAreToldAndItsPlainTextsNever) {
    std::mt19937 random(300);
    std::vector<std::string> plainCalledTransposed;
    std::vector<std::string> transposedNotTold;
    double leastPlain = 10;
    double mostTransposed = -10;
    for (const std::int64_t letters : {300, 500, 1000}) {
        for (const Sample& sample : CorpusCutInto(letters, IsAToZ)) {
            const std::string name = sample.language + ", " + std::to_string(letters) + " letters";
            const CipherReading plain = ReadingOf(sample.text);
            if (plain.kind == CipherKind::Transposition) {
                plainCalledTransposed.push_back(name);
            }
            if (sample.language != "English") {
                continue;
            }
            leastPlain =
                std::min(leastPlain, EnglishPairFit(CountPairsAndTriples(sample.text).pairs));
            const std::u16string reversed(sample.text.rbegin(), sample.text.rend());
            const int columns = static_cast<int>(random() % 8) + 4;
            for (const std::u16string& text : {reversed, Columnar(sample.text, columns, random)}) {
                mostTransposed =
                    std::max(mostTransposed, EnglishPairFit(CountPairsAndTriples(text).pairs));
                if (ReadingOf(text).kind != CipherKind::Transposition) {
                    transposedNotTold.push_back(name);
                }
            }
        }
    }
    std::cout << "English pair fit: plain texts from " << leastPlain << ", transpositions up to "
              << mostTransposed << "; plain texts called transpositions: "
              << testing::PrintToString(plainCalledTransposed)
              << "; transpositions not told: " << testing::PrintToString(transposedNotTold) << "\n";
    EXPECT_TRUE(plainCalledTransposed.empty());
    EXPECT_TRUE(transposedNotTold.empty());
}

}  // namespace
}  // namespace tallywick
