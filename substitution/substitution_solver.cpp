#include "substitution/substitution_solver.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <unordered_map>
#include <vector>

namespace tallywick {

namespace {

// Letters a solve reads: a key found from them deciphers the rest, and the
// work of each step grows with them.
constexpr std::size_t kLettersRead = 3000;
// Starts from random keys: at most so many, and the search ends sooner
// once its best key has been climbed to from this many starts.
constexpr int kMostStarts = 60;
constexpr int kSameBestToStop = 3;
// Each language is first climbed in from a few starts; the search goes on
// in those few whose keys then read the text likeliest.
constexpr int kStartsOfFirstLook = 4;
constexpr std::size_t kLanguagesSearchedOn = 2;
// Fits of a key to a language's quadgrams (LanguageSearch::Fit), chosen
// over bench/substitution_bench's ciphertexts: prose of a language
// deciphered right fits it from about -2.2 up (short texts in groups of
// five the lowest), a search stuck on a wrong key from about -2.8 down, and
// the best key for random letters below -5.5. Below the first, every
// language is searched on; below the second, no language reads the text.
constexpr double kFitOfLanguage = -2.5;
constexpr double kFitOfSomeLanguage = -3.5;

using PlainOfSymbol = std::array<std::uint8_t, kWordSymbols>;

// The text's distinct quadgrams, each with how often it occurs.
struct CipherQuadgrams {
    bool overWords = false;
    std::vector<std::array<std::uint8_t, 4>> symbols;
    std::vector<double> counts;
    // For each cipher letter, the quadgrams that hold it, once however
    // often: a swap of two letters rescores these alone.
    std::array<std::vector<std::uint32_t>, 26> holding;
    double total = 0;
    std::array<bool, 26> present{};
    int letters = 0;
};

// Words as a text has them, not groups of one length or a few long runs:
// several words, of ordinary length on average, of no one length mostly.
bool LooksLikeWords(const LetterSequence& sequence) {
    std::array<int, 32> lengths{};
    int words = 0;
    int letters = 0;
    int length = 0;
    for (std::size_t at = 0; at <= sequence.size(); ++at) {
        if (at == sequence.size() || sequence[at] == kWordBreak) {
            ++lengths[static_cast<std::size_t>(std::min(length, 31))];
            ++words;
            letters += length;
            length = 0;
        } else {
            ++length;
        }
    }
    if (words < 4) {
        return false;
    }
    const double mean = static_cast<double>(letters) / words;
    const int commonest = *std::max_element(lengths.begin(), lengths.end());
    return mean >= 2 && mean <= 10 && commonest * 2 < words;
}

CipherQuadgrams QuadgramsOf(const LetterSequence& words) {
    CipherQuadgrams text;
    text.overWords = LooksLikeWords(words);
    std::vector<std::uint8_t> stream;
    if (text.overWords) {
        stream.push_back(kWordBreak);
    }
    for (const std::uint8_t symbol : words) {
        if (symbol == kWordBreak) {
            if (text.overWords) {
                stream.push_back(symbol);
            }
            continue;
        }
        text.present[symbol] = true;
        if (static_cast<std::size_t>(text.letters) < kLettersRead) {
            stream.push_back(symbol);
            ++text.letters;
        }
    }
    if (text.overWords && stream.back() != kWordBreak) {
        stream.push_back(kWordBreak);
    }
    std::unordered_map<std::uint32_t, std::size_t> seen;
    for (std::size_t at = 0; at + 4 <= stream.size(); ++at) {
        const std::array<std::uint8_t, 4> quadgram{stream[at], stream[at + 1], stream[at + 2],
                                                   stream[at + 3]};
        const std::uint32_t code =
            ((quadgram[0] * 27u + quadgram[1]) * 27u + quadgram[2]) * 27u + quadgram[3];
        const auto [place, added] = seen.try_emplace(code, text.symbols.size());
        if (added) {
            for (std::ptrdiff_t slot = 0; slot < 4; ++slot) {
                const std::uint8_t symbol = quadgram[static_cast<std::size_t>(slot)];
                if (symbol != kWordBreak &&
                    std::find(quadgram.begin(), quadgram.begin() + slot, symbol) ==
                        quadgram.begin() + slot) {
                    text.holding[symbol].push_back(static_cast<std::uint32_t>(text.symbols.size()));
                }
            }
            text.symbols.push_back(quadgram);
            text.counts.push_back(0);
        }
        text.counts[place->second] += 1;
        text.total += 1;
    }
    return text;
}

// The same numbers for the same text on every run: a seed from its letters.
std::uint64_t SeedOf(const LetterSequence& words) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const std::uint8_t symbol : words) {
        hash = (hash ^ symbol) * 1099511628211ull;
    }
    return hash;
}

class Climber {
public:
    Climber(const CipherQuadgrams& text, const QuadgramModel& model, const SubstitutionKey& locked,
            std::uint64_t seed)
        : text_(text),
          logs_(text.overWords ? model.WordLogs() : model.LetterLogs()),
          base_(text.overWords ? kWordSymbols : 26),
          random_(seed) {
        std::array<bool, 26> plainTaken{};
        for (int cipher = 0; cipher < 26; ++cipher) {
            if (locked.Decided(cipher)) {
                plainOf_[static_cast<std::size_t>(cipher)] =
                    static_cast<std::uint8_t>(locked.PlainOf(cipher));
                plainTaken[static_cast<std::size_t>(locked.PlainOf(cipher))] = true;
            } else {
                free_.push_back(cipher);
            }
        }
        for (int plain = 0; plain < 26; ++plain) {
            if (!plainTaken[static_cast<std::size_t>(plain)]) {
                freePlain_.push_back(static_cast<std::uint8_t>(plain));
            }
        }
        plainOf_[kWordBreak] = kWordBreak;
        parts_.resize(text.symbols.size());
        trial_.resize(text.symbols.size());
    }

    // Climbs from a random key to one no swap of two plain letters betters.
    // False where stopped on the way.
    bool ClimbFromRandomKey(const std::atomic<bool>* stop) {
        std::vector<std::uint8_t> plain = freePlain_;
        for (std::size_t at = plain.size(); at > 1; --at) {
            std::swap(plain[at - 1], plain[random_() % at]);
        }
        for (std::size_t at = 0; at < free_.size(); ++at) {
            plainOf_[static_cast<std::size_t>(free_[at])] = plain[at];
        }
        score_ = 0;
        for (std::size_t at = 0; at < parts_.size(); ++at) {
            parts_[at] = PartOf(at);
            score_ += parts_[at];
        }
        for (bool bettered = true; bettered;) {
            if (stop != nullptr && stop->load(std::memory_order_relaxed)) {
                return false;
            }
            bettered = false;
            for (std::size_t i = 0; i < free_.size(); ++i) {
                for (std::size_t j = i + 1; j < free_.size(); ++j) {
                    bettered |= TrySwap(free_[i], free_[j]);
                }
            }
        }
        return true;
    }

    // Swaps the plain letters of two cipher letters where that betters the
    // score, rescoring only the quadgrams that hold either.
    bool TrySwap(int a, int b) {
        const std::vector<std::uint32_t>& ofA = text_.holding[static_cast<std::size_t>(a)];
        const std::vector<std::uint32_t>& ofB = text_.holding[static_cast<std::size_t>(b)];
        if (ofA.empty() && ofB.empty()) {
            return false;
        }
        std::swap(plainOf_[static_cast<std::size_t>(a)], plainOf_[static_cast<std::size_t>(b)]);
        double change = 0;
        for (const std::uint32_t at : ofA) {
            trial_[at] = PartOf(at);
            change += trial_[at] - parts_[at];
        }
        for (const std::uint32_t at : ofB) {
            if (!Holds(at, static_cast<std::uint8_t>(a))) {
                trial_[at] = PartOf(at);
                change += trial_[at] - parts_[at];
            }
        }
        if (change <= 0) {
            std::swap(plainOf_[static_cast<std::size_t>(a)], plainOf_[static_cast<std::size_t>(b)]);
            return false;
        }
        for (const std::uint32_t at : ofA) {
            parts_[at] = trial_[at];
        }
        for (const std::uint32_t at : ofB) {
            parts_[at] = trial_[at];
        }
        score_ += change;
        return true;
    }

    double LastScore() const { return score_; }
    const PlainOfSymbol& Key() const { return plainOf_; }

private:
    // A quadgram's part of the score under the key as it stands.
    double PartOf(std::size_t at) const {
        const std::array<std::uint8_t, 4>& q = text_.symbols[at];
        const std::uint32_t code =
            ((plainOf_[q[0]] * base_ + plainOf_[q[1]]) * base_ + plainOf_[q[2]]) * base_ +
            plainOf_[q[3]];
        return text_.counts[at] * logs_[code];
    }

    bool Holds(std::uint32_t at, std::uint8_t letter) const {
        const std::array<std::uint8_t, 4>& q = text_.symbols[at];
        return std::find(q.begin(), q.end(), letter) != q.end();
    }

    const CipherQuadgrams& text_;
    const float* logs_;
    std::uint32_t base_;
    std::mt19937_64 random_;
    std::vector<int> free_;
    std::vector<std::uint8_t> freePlain_;
    PlainOfSymbol plainOf_{};
    std::vector<double> parts_;
    std::vector<double> trial_;
    double score_ = 0;
};

// The search in one language: its climber and the best key it has found.
class LanguageSearch {
public:
    LanguageSearch(const CipherQuadgrams& text, const QuadgramModel& model,
                   const SubstitutionKey& locked, std::uint64_t seed)
        : model_(&model),
          meanLog_(text.overWords ? model.MeanWordLog() : model.MeanLetterLog()),
          total_(text.total),
          climber_(text, model, locked, seed) {}

    // Climbs from more starts until `starts` in all, or the best key has
    // been reached from enough of them; false where stopped.
    bool Climb(int starts, const std::atomic<bool>* stop, const std::function<void()>& climbed) {
        for (; starts_ < starts && timesBest_ < kSameBestToStop; ++starts_) {
            if (!climber_.ClimbFromRandomKey(stop)) {
                return false;
            }
            const double score = climber_.LastScore();
            if (starts_ == 0 || score > bestScore_ + 1e-9) {
                best_ = climber_.Key();
                bestScore_ = score;
                timesBest_ = 1;
            } else if (score >= bestScore_ - 1e-9) {
                ++timesBest_;
            }
            climbed();
        }
        return true;
    }

    bool Climbed() const { return starts_ > 0; }
    const QuadgramModel& Model() const { return *model_; }
    const PlainOfSymbol& Best() const { return best_; }
    // Nats a quadgram above or below the language's own text.
    double Fit() const { return starts_ == 0 ? -1e9 : bestScore_ / total_ - meanLog_; }

private:
    const QuadgramModel* model_;
    double meanLog_;
    double total_;
    Climber climber_;
    PlainOfSymbol best_{};
    double bestScore_ = 0;
    int starts_ = 0;
    int timesBest_ = 0;
};

// Every cipher letter of the text decided, and every locked one.
SubstitutionKey KeyOf(const PlainOfSymbol& plainOf, const CipherQuadgrams& text,
                      const SubstitutionKey& locked) {
    SubstitutionKey key;
    for (int cipher = 0; cipher < 26; ++cipher) {
        if (text.present[static_cast<std::size_t>(cipher)] || locked.Decided(cipher)) {
            key.Set(cipher, plainOf[static_cast<std::size_t>(cipher)]);
        }
    }
    return key;
}

}  // namespace

SubstitutionSolution SolveSubstitution(const LetterSequence& words, const SolveRequest& request) {
    SubstitutionSolution solution;
    const CipherQuadgrams text = QuadgramsOf(words);
    if (text.letters < kLettersToSolve) {
        return solution;
    }
    std::vector<LanguageSearch> searches;
    searches.reserve(QuadgramModels().size());
    const std::uint64_t seed = SeedOf(words);
    for (const QuadgramModel& model : QuadgramModels()) {
        if (request.language == nullptr || request.language == &model) {
            searches.emplace_back(text, model, request.locked, seed + searches.size());
        }
    }
    // A first look in every language; then the search goes on in those that
    // read the text likeliest.
    const std::size_t finalists = std::min(searches.size(), kLanguagesSearchedOn);
    const double climbs = static_cast<double>(searches.size() * kStartsOfFirstLook +
                                              finalists * (kMostStarts - kStartsOfFirstLook));
    double done = 0;
    const auto climbed = [&] {
        if (request.progress) {
            request.progress(std::min(1.0, ++done / climbs));
        }
    };
    bool finished = true;
    for (LanguageSearch& search : searches) {
        finished = finished && search.Climb(kStartsOfFirstLook, request.stop, climbed);
    }
    std::vector<LanguageSearch*> likeliestFirst;
    for (LanguageSearch& search : searches) {
        likeliestFirst.push_back(&search);
    }
    std::stable_sort(likeliestFirst.begin(), likeliestFirst.end(),
                     [](const LanguageSearch* a, const LanguageSearch* b) {
                         return a->Fit() > b->Fit();
                     });
    for (std::size_t at = 0; at < likeliestFirst.size() && finished; ++at) {
        // The others too, where the likeliest so far read it poorly.
        if (at >= finalists && likeliestFirst.front()->Fit() >= kFitOfLanguage) {
            break;
        }
        finished = likeliestFirst[at]->Climb(kMostStarts, request.stop, climbed);
    }
    const LanguageSearch& best = *std::max_element(
        searches.begin(), searches.end(),
        [](const LanguageSearch& a, const LanguageSearch& b) { return a.Fit() < b.Fit(); });
    solution.stopped = !finished;
    if (!best.Climbed()) {
        return solution;
    }
    solution.fit = best.Fit();
    solution.key = KeyOf(best.Best(), text, request.locked);
    if (solution.fit < kFitOfSomeLanguage) {
        return solution;
    }
    solution.language = &best.Model().Table();
    solution.special = RecogniseSpecialKey(solution.key);
    if (solution.special) {
        solution.key = solution.special->key;
    }
    return solution;
}

}  // namespace tallywick
