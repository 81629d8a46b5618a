#include "languages/language_verdict.h"

#include <cmath>

namespace tallywick {

namespace {

// The bound on the statistic of prose: a base, larger counting every
// letter as more letters may stray, + kFitPerLetter x the letters. The
// least lead in log-likelihood by which the likeliest language must beat
// the runner-up to be named: kLeadPerRootLetter x the square root of the
// letters, as chance spreads the likelihoods so. Chosen over a corpus of
// ordinary and technical prose in every reference language, cut into texts
// of 150, 300 and 1,000 letters, and ciphertexts made from it
// (tests/analysis/language_corpus).
constexpr double kFitBaseOfAToZ = 24;
constexpr double kFitBaseOfAllLetters = 40;
constexpr double kFitPerLetter = 0.28;
constexpr double kLeadPerRootLetter = 0.3;

// Counting every letter, one script must hold this share of them.
constexpr double kNearlyAll = 0.95;

bool IsTurkish(const std::optional<LanguageMatch>& match) {
    return match && match->language->name == "Turkish";
}

}  // namespace

bool FitsLanguage(double deviance, std::int64_t letters, LetterMode mode) {
    const double base = mode == LetterMode::AllLetters ? kFitBaseOfAllLetters : kFitBaseOfAToZ;
    return deviance <= base + kFitPerLetter * static_cast<double>(letters);
}

LanguageVerdict JudgeLanguage(const AlphabetCounts& counts, LetterMode mode) {
    LanguageVerdict judged;
    const std::int64_t letters = counts.LetterTotal();
    if (letters < kLettersToCompare) {
        return judged;
    }
    if (mode == LetterMode::AllLetters) {
        std::vector<ScriptShare> scripts = ScriptsOf(counts);
        const bool latin = !scripts.empty() && scripts.front().script == "Latin";
        if (!latin || static_cast<double>(scripts.front().letters) <
                          kNearlyAll * static_cast<double>(letters)) {
            judged.verdict = scripts.size() > 1 ? Verdict::MixedScripts : Verdict::OtherScript;
            judged.scripts = std::move(scripts);
            return judged;
        }
    }
    const std::vector<RankedLanguage> ranked = RankLanguages(counts, mode);
    if (ranked.empty()) {
        judged.verdict = Verdict::OtherScript;
        judged.scripts = ScriptsOf(counts);
        return judged;
    }
    const LanguageProfile& closest = *ranked.front().language;
    const AlphabetShares& shares = closest.Shares(mode, counts.letterCase);
    judged.closest = LanguageMatch{&closest, ChiSquared(counts, shares)};
    if (!FitsLanguage(Deviance(counts, shares, mode), letters, mode)) {
        judged.verdict = Verdict::NoneFits;
    } else if (ranked.size() > 1 &&
               ranked[0].logLikelihood - ranked[1].logLikelihood <
                   kLeadPerRootLetter * std::sqrt(static_cast<double>(letters))) {
        judged.verdict = Verdict::TooClose;
        judged.runnerUp = ranked[1].language;
    } else {
        judged.verdict = Verdict::Named;
    }
    return judged;
}

std::optional<LanguageMatch> FittingLanguage(const AlphabetCounts& counts, LetterMode mode) {
    return JudgeLanguage(counts, mode).Named();
}

JudgedLetters JudgeInItsCase(const AlphabetCounts& counts, LetterMode mode) {
    JudgedLetters judged{InLetterCase(counts, LetterCase::Common), {}};
    judged.verdict = JudgeLanguage(judged.counts, mode);
    if (mode == LetterMode::AllLetters && IsTurkish(judged.verdict.closest)) {
        JudgedLetters turkish{InLetterCase(judged.counts, LetterCase::Turkish), {}};
        turkish.verdict = JudgeLanguage(turkish.counts, mode);
        if (IsTurkish(turkish.verdict.closest)) {
            return turkish;
        }
    }
    return judged;
}

JudgedLetters CountAndJudge(const CodePointCounts& codePoints, LetterMode mode) {
    return JudgeInItsCase(CountAlphabet(codePoints, mode), mode);
}

}  // namespace tallywick
