/*
 * Builds each language's letter shares from the published tables once, on first request. A table's
 * A-Z figures, with zeros lifted to kLeastPercent, give the plain set. Its other letters are
 * either added under their shown form for the full alphabet, or spelt out in A-Z for the folded
 * set. The full alphabet is then re-paired for Turkish case. Each set is renormalised to 100,
 * since the tables' rounding, the lifted zeros and the moved shares leave totals off 100.
 */
#include "languages/language_profiles.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "counting/letter_tally.h"
#include "languages/language_comparison.h"
#include "text/unicode_letters.h"

namespace tallywick {

namespace {

// One letter of a language's alphabet beyond a..z, with its published percent of all letters.
struct PublishedLetter {
    char32_t letter;  // small, as the table lists it
    double percent;
};

// A table as published: percent of all letters for a..z, and for each letter
// of the language's own beyond them, in the table's own rounding. A table
// that leaves a letter of the language out counts it in its plain letter.
struct PublishedTable {
    std::string_view name;
    std::string_view source;
    std::array<double, kLetterCount> percent;
    // Empty for a table that lists only a..z; each entry is either added to its shown letter or
    // folded into A-Z, never both in one set.
    std::initializer_list<PublishedLetter> others;
};

constexpr std::string_view kLewand =
    "R. Lewand, Cryptological Mathematics, Mathematical Association of America, 2000, p. 36";
constexpr std::string_view kWikipedia =
    "Wikipedia, \"Letter frequency\", table of relative frequencies of letters in other "
    "languages, revision of 9 January 2020";

// clang-format off
//   a..z in rows of eight, then the language's other letters.
const PublishedTable kTables[] = {
    {"English", kLewand,
     {8.167, 1.492, 2.782, 4.253, 12.702, 2.228, 2.015, 6.094,
      6.966, 0.153, 0.772, 4.025, 2.406, 6.749, 7.507, 1.929,
      0.095, 5.987, 6.327, 9.056, 2.758, 0.978, 2.360, 0.150,
      1.974, 0.074},
     {}},
    {"Czech", kWikipedia,
     {8.421, 0.822, 0.740, 3.475, 7.562, 0.084, 0.092, 1.356,
      6.073, 1.433, 2.894, 3.802, 2.446, 6.468, 6.695, 1.906,
      0.001, 4.799, 5.212, 5.727, 2.160, 5.344, 0.016, 0.027,
      1.043, 1.599},
     {{U'á', 0.867}, {U'č', 0.462}, {U'ď', 0.015}, {U'é', 0.633}, {U'ě', 1.222},
      {U'í', 1.643}, {U'ň', 0.007}, {U'ó', 0.024}, {U'ř', 0.380}, {U'š', 0.688},
      {U'ť', 0.006}, {U'ú', 0.045}, {U'ů', 0.204}, {U'ý', 0.995}, {U'ž', 0.721}}},
    {"Danish", kWikipedia,
     {6.025, 2.000, 0.565, 5.858, 15.453, 2.406, 4.077, 1.621,
      6.000, 0.730, 3.395, 5.229, 3.237, 7.240, 4.636, 1.756,
      0.007, 8.956, 5.805, 6.862, 1.979, 2.332, 0.069, 0.028,
      0.698, 0.034},
     {{U'å', 1.190}, {U'æ', 0.872}, {U'ø', 0.939}}},
    {"Dutch", kWikipedia,
     {7.486, 1.584, 1.242, 5.933, 18.91, 0.805, 3.403, 2.380,
      6.499, 1.46, 2.248, 3.568, 2.213, 10.032, 6.063, 1.57,
      0.009, 6.411, 3.73, 6.79, 1.99, 2.85, 1.52, 0.036,
      0.035, 1.39},
     {}},
    {"Esperanto", kWikipedia,
     {12.117, 0.980, 0.776, 3.044, 8.995, 1.037, 1.171, 0.384,
      10.012, 3.501, 4.163, 6.104, 2.994, 7.955, 8.779, 2.755,
      0, 5.914, 6.092, 5.276, 3.183, 1.904, 0, 0,
      0, 0.494},
     {{U'ĉ', 0.657}, {U'ĝ', 0.691}, {U'ĥ', 0.022}, {U'ĵ', 0.055}, {U'ŝ', 0.385},
      {U'ŭ', 0.520}}},
    {"Finnish", kWikipedia,
     {12.217, 0.281, 0.281, 1.043, 7.968, 0.194, 0.392, 1.851,
      10.817, 2.042, 4.973, 5.761, 3.202, 8.826, 5.614, 1.842,
      0.013, 2.872, 7.862, 8.750, 5.008, 2.250, 0.094, 0.031,
      1.745, 0.051},
     {{U'å', 0.003}, {U'ä', 3.577}, {U'ö', 0.444}}},
    {"French", kWikipedia,
     {7.636, 0.901, 3.260, 3.669, 14.715, 1.066, 0.866, 0.737,
      7.529, 0.613, 0.074, 5.456, 2.968, 7.095, 5.796, 2.521,
      1.362, 6.693, 7.948, 7.244, 6.311, 1.838, 0.049, 0.427,
      0.128, 0.326},
     {{U'à', 0.486}, {U'â', 0.051}, {U'œ', 0.018}, {U'ç', 0.085}, {U'è', 0.271},
      {U'é', 1.504}, {U'ê', 0.218}, {U'ë', 0.008}, {U'î', 0.045}, {U'ï', 0.005},
      {U'ô', 0.023}, {U'ù', 0.058}, {U'û', 0.060}}},
    {"German", kWikipedia,
     {6.516, 1.886, 2.732, 5.076, 16.396, 1.656, 3.009, 4.577,
      6.550, 0.268, 1.417, 3.437, 2.534, 9.776, 2.594, 0.670,
      0.018, 7.003, 7.270, 6.154, 4.166, 0.846, 1.921, 0.034,
      0.039, 1.134},
     {{U'ä', 0.578}, {U'ö', 0.443}, {U'ß', 0.307}, {U'ü', 0.995}}},
    {"Icelandic", kWikipedia,
     {10.110, 1.043, 0, 1.575, 6.418, 3.013, 4.241, 1.871,
      7.578, 1.144, 3.314, 4.532, 4.041, 7.711, 2.166, 0.789,
      0, 8.581, 5.630, 4.953, 4.562, 2.437, 0, 0.046,
      0.900, 0},
     {{U'á', 1.799}, {U'æ', 0.867}, {U'ð', 4.393}, {U'é', 0.647}, {U'í', 1.570},
      {U'ö', 0.777}, {U'ó', 0.994}, {U'þ', 1.455}, {U'ú', 0.613}, {U'ý', 0.228}}},
    {"Italian", kWikipedia,
     {11.745, 0.927, 4.501, 3.736, 11.792, 1.153, 1.644, 0.636,
      10.143, 0.011, 0.009, 6.510, 2.512, 6.883, 9.832, 3.056,
      0.505, 6.367, 4.981, 5.623, 3.011, 2.097, 0.033, 0.003,
      0.020, 1.181},
     {{U'à', 0.635}, {U'è', 0.263}, {U'ì', 0.030}, {U'í', 0.030}, {U'ò', 0.002},
      {U'ù', 0.166}, {U'ú', 0.166}}},
    {"Polish", kWikipedia,
     {8.910, 1.470, 3.960, 3.250, 7.660, 0.300, 1.420, 1.080,
      8.210, 2.280, 3.510, 2.100, 2.800, 5.520, 7.750, 3.130,
      0.140, 4.690, 4.320, 3.980, 2.500, 0.040, 4.650, 0.020,
      3.760, 5.640},
     {{U'ą', 0.990}, {U'ć', 0.400}, {U'ę', 1.110}, {U'ł', 1.820}, {U'ń', 0.200},
      {U'ó', 0.850}, {U'ś', 0.660}, {U'ź', 0.060}, {U'ż', 0.830}}},
    {"Portuguese", kWikipedia,
     {14.634, 1.043, 3.882, 4.992, 12.570, 1.023, 1.303, 0.781,
      6.186, 0.397, 0.015, 2.779, 4.738, 4.446, 9.735, 2.523,
      1.204, 6.530, 6.805, 4.336, 3.639, 1.575, 0.037, 0.253,
      0.006, 0.470},
     {{U'à', 0.072}, {U'â', 0.562}, {U'á', 0.118}, {U'ã', 0.733}, {U'ç', 0.530},
      {U'é', 0.337}, {U'ê', 0.450}, {U'í', 0.132}, {U'ô', 0.635}, {U'ó', 0.296},
      {U'õ', 0.040}, {U'ú', 0.207}, {U'ü', 0.026}}},
    {"Spanish", kWikipedia,
     {11.525, 2.215, 4.019, 5.010, 12.181, 0.692, 1.768, 0.703,
      6.247, 0.493, 0.011, 4.967, 3.157, 6.712, 8.683, 2.510,
      0.877, 6.871, 7.977, 4.632, 2.927, 1.138, 0.017, 0.215,
      1.008, 0.467},
     {{U'á', 0.502}, {U'é', 0.433}, {U'í', 0.725}, {U'ñ', 0.311}, {U'ó', 0.827},
      {U'ú', 0.168}, {U'ü', 0.012}}},
    {"Swedish", kWikipedia,
     {9.383, 1.535, 1.486, 4.702, 10.149, 2.027, 2.862, 2.090,
      5.817, 0.614, 3.140, 5.275, 3.471, 8.542, 4.482, 1.839,
      0.020, 8.431, 6.590, 7.691, 1.919, 2.415, 0.142, 0.159,
      0.708, 0.070},
     {{U'å', 1.338}, {U'ä', 1.797}, {U'ö', 1.305}}},
    {"Turkish", kWikipedia,
     {11.920, 2.844, 0.963, 4.706, 8.912, 0.461, 1.253, 1.212,
      8.600, 0.034, 4.683, 5.922, 3.752, 7.487, 2.476, 0.886,
      0, 6.722, 3.014, 3.314, 3.235, 0.959, 0, 0,
      3.336, 1.500},
     {{U'ç', 1.156}, {U'ğ', 1.125}, {U'ı', 5.114}, {U'ö', 0.777}, {U'ş', 1.780},
      {U'ü', 1.854}}},
};
// clang-format on

constexpr double Counted(double figure) { return figure > 0 ? figure : kLeastPercent; }

// Every share divided by the same total, so that they sum to 100.
AlphabetShares Renormalised(const AlphabetShares& figures) {
    // The total is never 0 for the sets built here, since every A-Z figure is at least
    // kLeastPercent; figures 2 and 6, say, give a total of 8 and shares 25 and 75.
    double total = 0;
    for (const auto& [letter, figure] : figures) {
        total += figure;
    }
    AlphabetShares shares;
    for (const auto& [letter, figure] : figures) {
        shares[letter] = figure / total * 100.0;
    }
    return shares;
}

// A-Z with a letter rounded to 0 counted as rare: the base of every way.
AlphabetShares PlainLetters(const PublishedTable& table) {
    AlphabetShares figures;
    // Letters run 1..kLetterCount while the table's array starts at 0, hence letter - 1; Counted
    // lifts a figure of 0 or less, such as Esperanto's q, to kLeastPercent.
    for (int letter = 1; letter <= kLetterCount; ++letter) {
        figures[static_cast<char32_t>(LetterOfIndex(letter))] =
            Counted(table.percent[static_cast<std::size_t>(letter - 1)]);
    }
    // Left unnormalised so that AllLetters can add its other letters before renormalising once.
    return figures;
}

AlphabetShares AllLetters(const PublishedTable& table) {
    AlphabetShares figures = PlainLetters(table);
    for (const PublishedLetter& other : table.others) {
        // operator[] starts a letter not yet present at 0, and table letters with the same shown
        // form add into one entry.
        figures[ShownLetterOf(other.letter)] += other.percent;
    }
    return Renormalised(figures);
}

// The other letters spelt in A-Z: ä adds to A, ß twice to S.
AlphabetShares AccentsFolded(const PublishedTable& table) {
    // Folding works on the raw percents, before Counted, so a letter rounded to 0 that an accent
    // fills takes only the accent's share, not kLeastPercent as well.
    std::array<double, kLetterCount> percent = table.percent;
    for (const PublishedLetter& other : table.others) {
        // Each letter of the spelling adds the full percent, so ß adds its share to S twice and
        // the total rises above 100.
        for (const char32_t plain : AccentFolded(other.letter)) {
            percent[static_cast<std::size_t>(LetterIndex(plain) - 1)] += other.percent;
        }
    }
    // A table of the folded figures and no other letters, so PlainLetters applies Counted only
    // after the folding.
    return Renormalised(PlainLetters({table.name, table.source, percent, {}}));
}

AlphabetShares InTurkishCase(AlphabetShares shares) {
    constexpr char32_t kDotless = U'\u0131';
    constexpr char32_t kDotted = U'\u0130';
    const double dotted = shares[U'I'];
    const auto dotless = shares.find(kDotless);
    shares[U'I'] = dotless != shares.end() ? dotless->second : kLeastPercent;
    if (dotless != shares.end()) {
        // Its share now lives under I; keeping the entry would count it twice.
        shares.erase(dotless);
    }
    // += because operator[] starts İ at 0 unless the full alphabet already lists it.
    shares[kDotted] += dotted;
    // Needed because kLeastPercent, added for a language without ı, lifts the total above 100.
    return Renormalised(shares);
}

LanguageProfile ProfileOf(const PublishedTable& table) {
    AlphabetShares all = AllLetters(table);
    // Made before all is moved into the profile; InTurkishCase takes its own copy.
    AlphabetShares turkish = InTurkishCase(all);
    // The braces' order must match LetterMode, which indexes shares: A-Z alone, the full alphabet,
    // then the folded letters.
    return {table.name,
            table.source,
            {Renormalised(PlainLetters(table)), std::move(all), AccentsFolded(table)},
            std::move(turkish)};
}

}  // namespace

const std::vector<LanguageProfile>& LanguageProfiles() {
    // Built once on first call; a function-local static's initialisation is thread-safe under
    // C++11, and the vector never changes afterwards, so LanguageProfile pointers into it stay
    // valid.
    static const std::vector<LanguageProfile> profiles = [] {
        std::vector<LanguageProfile> all;
        // Kept in kTables' order, English first: callers that take front() as English, or subtract
        // data() to index per-language arrays, rely on it.
        for (const PublishedTable& table : kTables) {
            all.push_back(ProfileOf(table));
        }
        return all;
    }();
    return profiles;
}

}  // namespace tallywick
