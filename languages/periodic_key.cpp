#include "languages/periodic_key.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "counting/letter_counts.h"
#include "languages/english_pairs.h"
#include "languages/language_comparison.h"

namespace tallywick {

namespace {

using Column = std::array<std::int64_t, kLetterCount>;

// A key is claimed only where its letters deciphered are likelier the
// language's than random letters by this much for each column (natural
// logs of the ratio of the chances): the likeliest of 26 shifts gives a
// column of 30 random letters about -3, one of 30 English letters about
// +11. Chosen over random letters and plain texts of 100 to 1,000 letters
// (tests/languages/cipher_corpus_test.cpp).
constexpr double kLeadOverRandomPerColumn = 5;
using Shares = std::array<double, kLetterCount>;

// The natural log of each language's shares of A-Z, in the order of its
// profiles.
const std::vector<Shares>& LogSharesOfAToZ() {
    static const std::vector<Shares> shares = [] {
        std::vector<Shares> all;
        for (const LanguageProfile& language : LanguageProfiles()) {
            Shares of{};
            const AlphabetShares& percent = language.Shares(LetterMode::AToZ);
            for (int letter = 0; letter < kLetterCount; ++letter) {
                of[static_cast<std::size_t>(letter)] =
                    std::log(percent.at(static_cast<char32_t>(U'A' + letter)) / 100);
            }
            all.push_back(of);
        }
        return all;
    }();
    return shares;
}

// The key letter under which the column's letters are likeliest as the
// language's: the likelihood weighs a rare letter as rare, where
// chi-squared lets one stray Z outweigh a column.
int LikeliestKeyLetter(const Column& column, const Shares& logShares, KeyForm form,
                       double& logLikelihood) {
    int best = 0;
    double most = -std::numeric_limits<double>::infinity();
    for (int key = 0; key < kLetterCount; ++key) {
        double sum = 0;
        for (int cipher = 0; cipher < kLetterCount; ++cipher) {
            sum += static_cast<double>(column[static_cast<std::size_t>(cipher)]) *
                   logShares[static_cast<std::size_t>(PlainLetter(cipher, key, form))];
        }
        if (sum > most) {
            best = key;
            most = sum;
        }
    }
    logLikelihood += most;
    return best;
}

// How much a key reads as an English word, by its letters and pairs. Keys
// are mostly words, English ones the likeliest; this tells a variant
// Beaufort key from the Vigenère key its columns give just as well.
double WordLikeness(const std::vector<std::uint8_t>& key) {
    const Shares& english = LogSharesOfAToZ().front();
    double sum = 0;
    for (std::size_t at = 0; at < key.size(); ++at) {
        sum += english[key[at]];
        if (at > 0) {
            sum += EnglishPairLogRatio(key[at - 1], key[at]);
        }
    }
    return sum;
}

// Each key letter chosen again, the pairs that its column's letters make
// with their neighbours' weighed in as English pairs, until none changes: a
// short column's likeliest letters alone may point to a shift next to the
// right one, the pairs seldom do. English's pairs tell natural text from
// shifted text in every reference language.
void ChooseAgainWithPairs(const LetterSequence& letters, const std::vector<Column>& counts,
                          const Shares& logShares, KeyForm form, std::vector<std::uint8_t>& key) {
    constexpr int kMostRounds = 4;
    const std::size_t period = key.size();
    const auto plainAt = [&](std::size_t at) {
        return PlainLetter(letters[at], key[at % period], form);
    };
    for (int round = 0; round < kMostRounds; ++round) {
        bool changed = false;
        for (std::size_t column = 0; column < period && period > 1; ++column) {
            std::array<double, kLetterCount> score{};
            for (int shift = 0; shift < kLetterCount; ++shift) {
                for (int cipher = 0; cipher < kLetterCount; ++cipher) {
                    score[static_cast<std::size_t>(shift)] +=
                        static_cast<double>(counts[column][static_cast<std::size_t>(cipher)]) *
                        logShares[static_cast<std::size_t>(PlainLetter(cipher, shift, form))];
                }
            }
            for (std::size_t at = column; at < letters.size(); at += period) {
                const int before = at > 0 ? plainAt(at - 1) : -1;
                const int after = at + 1 < letters.size() ? plainAt(at + 1) : -1;
                for (int shift = 0; shift < kLetterCount; ++shift) {
                    const int plain = PlainLetter(letters[at], shift, form);
                    score[static_cast<std::size_t>(shift)] +=
                        (before >= 0 ? EnglishPairLogRatio(before, plain) : 0) +
                        (after >= 0 ? EnglishPairLogRatio(plain, after) : 0);
                }
            }
            const auto best = static_cast<std::uint8_t>(
                std::max_element(score.begin(), score.end()) - score.begin());
            changed = changed || best != key[column];
            key[column] = best;
        }
        if (!changed) {
            break;
        }
    }
}

// The key cut to the shortest key it repeats.
std::vector<std::uint8_t> Shortest(const std::vector<std::uint8_t>& key) {
    for (std::size_t length = 1; length < key.size(); ++length) {
        bool repeats = key.size() % length == 0;
        for (std::size_t at = length; repeats && at < key.size(); ++at) {
            repeats = key[at] == key[at % length];
        }
        if (repeats) {
            return {key.begin(), key.begin() + static_cast<std::ptrdiff_t>(length)};
        }
    }
    return key;
}

}  // namespace

std::string_view KeyFormName(KeyForm form) {
    constexpr std::string_view kNames[] = {"vigenere", "beaufort", "variantBeaufort"};
    return kNames[static_cast<int>(form)];
}

std::string_view KeyFormTitle(KeyForm form) {
    constexpr std::string_view kTitles[] = {"Vigen\u00e8re", "Beaufort", "variant Beaufort"};
    return kTitles[static_cast<int>(form)];
}

std::string PeriodicKey::Word() const {
    std::string word;
    for (const std::uint8_t letter : letters) {
        word += static_cast<char>('A' + letter);
    }
    return word;
}

std::optional<PeriodicKey> FindPeriodicKey(const LetterSequence& letters, int period,
                                           bool pairs) {
    const auto columns = static_cast<std::size_t>(period);
    if (letters.size() < columns) {
        return std::nullopt;
    }
    std::vector<Column> counts(columns, Column{});
    for (std::size_t at = 0; at < letters.size(); ++at) {
        ++counts[at % columns][letters[at]];
    }
    const std::vector<Shares>& logShares = LogSharesOfAToZ();
    PeriodicKey best;
    double mostLikely = -std::numeric_limits<double>::infinity();
    // Variant Beaufort's columns are Vigenère's, with each key letter
    // negated: it is told apart below.
    for (const KeyForm form : {KeyForm::Vigenere, KeyForm::Beaufort}) {
        for (std::size_t language = 0; language < logShares.size(); ++language) {
            PeriodicKey key;
            key.columns = period;
            key.form = form;
            key.language = &LanguageProfiles()[language];
            double logLikelihood = 0;
            for (const Column& column : counts) {
                key.letters.push_back(static_cast<std::uint8_t>(
                    LikeliestKeyLetter(column, logShares[language], form, logLikelihood)));
            }
            if (logLikelihood > mostLikely) {
                best = std::move(key);
                mostLikely = logLikelihood;
            }
        }
    }
    const Shares& ofLanguage =
        logShares[static_cast<std::size_t>(best.language - LanguageProfiles().data())];
    if (pairs) {
        ChooseAgainWithPairs(letters, counts, ofLanguage, best.form, best.letters);
    }
    AlphabetCounts plain;
    double overRandom = 0;
    int previous = -1;
    for (std::size_t at = 0; at < letters.size(); ++at) {
        const int letter = PlainLetter(letters[at], best.letters[at % columns], best.form);
        ++plain.basic[letter + 1];
        overRandom += ofLanguage[static_cast<std::size_t>(letter)] + std::log(double{kLetterCount});
        best.logLikelihood += ofLanguage[static_cast<std::size_t>(letter)] +
                              (previous >= 0 ? EnglishPairLogRatio(previous, letter) : 0);
        previous = letter;
    }
    const double deviance =
        Deviance(plain, best.language->Shares(LetterMode::AToZ), LetterMode::AToZ);
    if (overRandom < kLeadOverRandomPerColumn * period ||
        !FitsLanguage(deviance, static_cast<std::int64_t>(letters.size()), LetterMode::AToZ)) {
        return std::nullopt;
    }
    best.plain = JudgeLanguage(plain, LetterMode::AToZ);
    best.letters = Shortest(best.letters);
    // One alphabet is a Caesar shift's, looked for on its own.
    if (best.letters.size() < 2) {
        return std::nullopt;
    }
    if (best.form == KeyForm::Vigenere) {
        std::vector<std::uint8_t> negated;
        for (const std::uint8_t letter : best.letters) {
            negated.push_back(static_cast<std::uint8_t>((kLetterCount - letter) % kLetterCount));
        }
        if (WordLikeness(negated) > WordLikeness(best.letters)) {
            best.letters = std::move(negated);
            best.form = KeyForm::VariantBeaufort;
        }
    }
    return best;
}

std::u16string Deciphered(std::u16string_view text, const std::vector<std::uint8_t>& key,
                          KeyForm form) {
    std::u16string plain(text);
    if (key.empty()) {
        return plain;
    }
    std::size_t next = 0;
    for (char16_t& unit : plain) {
        const bool capital = unit >= u'A' && unit <= u'Z';
        if (capital || (unit >= u'a' && unit <= u'z')) {
            const char16_t a = capital ? u'A' : u'a';
            unit = static_cast<char16_t>(a + PlainLetter(unit - a, key[next], form));
            next = next + 1 == key.size() ? 0 : next + 1;
        }
    }
    return plain;
}

std::vector<std::uint8_t> KeyOfWord(std::string_view word) {
    std::vector<std::uint8_t> key;
    for (const char c : word) {
        const char folded = static_cast<char>(c | 0x20);
        if (folded < 'a' || folded > 'z') {
            return {};
        }
        key.push_back(static_cast<std::uint8_t>(folded - 'a'));
    }
    return key;
}

}  // namespace tallywick
