// How often and how fast the solver breaks a simple substitution: pieces of
// prose of our own (bench/cipher_texts, which no table was built from),
// each of so many letters from the start of a word, enciphered with a
// random key, spaces and punctuation kept, accents dropped first. A piece
// counts as solved where at most two of the cipher letters that occur in it
// are deciphered wrongly. Gives, for each language and length, the pieces
// solved, those given no solution, and the median and longest solve in
// milliseconds, on this one thread. Besides: English in groups of five
// letters, and random letters in words, for which no solution should be
// given.
//
//   substitution_bench [--samples N]    (100 by default)
//
// With TALLYWICK_BENCH_FITS set, each solution's language, fit and letters
// wrong, by which the solver's limits on the fit were chosen.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "counting/letter_sequence.h"
#include "substitution/substitution_solver.h"
#include "text/unicode_letters.h"
#include "text/wtf8.h"

namespace {

using namespace tallywick;

std::u16string ReadText(const std::string& language) {
    std::ifstream file(std::string(CIPHER_TEXTS) + "/" + language + ".txt", std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return Utf16OfWtf8(bytes.str());
}

// Accented Latin letters as their plain letters, as a cipher clerk would
// write them before enciphering; capitals stay capitals.
std::u16string WithoutAccents(std::u16string_view text) {
    std::u16string plain;
    for (const char16_t unit : text) {
        const std::u32string spelling = unit < 0x80 ? std::u32string() : AccentFolded(unit);
        if (spelling.empty()) {
            plain += unit;
            continue;
        }
        const bool capital = SimpleCaseFold(unit) != unit;
        for (const char32_t letter : spelling) {
            plain += static_cast<char16_t>(capital ? letter - 0x20 : letter);
        }
    }
    return plain;
}

bool IsLetter(char16_t unit) { return (unit | 0x20) >= u'a' && (unit | 0x20) <= u'z'; }

// `count` pieces of `letters` letters, each from the start of a word, their
// starts spread evenly over the text (overlapping where it is short).
std::vector<std::u16string> Pieces(const std::u16string& text, int letters, int count) {
    std::vector<std::size_t> wordStarts;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (IsLetter(text[at]) && (at == 0 || !IsLetter(text[at - 1]))) {
            wordStarts.push_back(at);
        }
    }
    std::vector<std::u16string> pieces;
    // The last start leaves room for a whole piece after it.
    std::size_t lastStart = wordStarts.size();
    int counted = 0;
    while (lastStart > 0 && counted < letters) {
        --lastStart;
        for (std::size_t at = wordStarts[lastStart]; at < text.size() && IsLetter(text[at]); ++at) {
            ++counted;
        }
    }
    for (int piece = 0; piece < count; ++piece) {
        std::size_t at = wordStarts[lastStart * static_cast<std::size_t>(piece) /
                                    static_cast<std::size_t>(count)];
        std::u16string cut;
        for (int counted = 0; at < text.size() && counted < letters; ++at) {
            cut += text[at];
            counted += IsLetter(text[at]);
        }
        pieces.push_back(cut);
    }
    return pieces;
}

// Its letters in groups of five, as ciphertexts are often sent.
std::u16string InGroupsOfFive(std::u16string_view text) {
    std::u16string grouped;
    for (const char16_t unit : text) {
        if (IsLetter(unit)) {
            if (!grouped.empty() && grouped.size() % 6 == 5) {
                grouped += u' ';
            }
            grouped += unit;
        }
    }
    return grouped;
}

enum class Form { Words, GroupsOfFive, RandomLetters };

struct Case {
    const char* language;
    int letters;
    Form form = Form::Words;
};

void Measure(const Case& measured, int samples) {
    const std::u16string text = WithoutAccents(ReadText(measured.language));
    std::mt19937_64 random(static_cast<std::uint64_t>(measured.letters));
    int solved = 0;
    int unsolved = 0;
    std::vector<double> milliseconds;
    for (std::u16string plain : Pieces(text, measured.letters, samples)) {
        std::array<int, 26> cipherOf;
        for (int letter = 0; letter < 26; ++letter) {
            cipherOf[static_cast<std::size_t>(letter)] = letter;
        }
        for (std::size_t at = 26; at > 1; --at) {
            std::swap(cipherOf[at - 1], cipherOf[random() % at]);
        }
        if (measured.form == Form::GroupsOfFive) {
            plain = InGroupsOfFive(plain);
        }
        std::u16string cipher = plain;
        for (char16_t& unit : cipher) {
            if (IsLetter(unit)) {
                const char16_t base = unit >= u'a' ? u'a' : u'A';
                const int letter = measured.form == Form::RandomLetters
                                       ? static_cast<int>(random() % 26)
                                       : cipherOf[static_cast<std::size_t>(unit - base)];
                unit = static_cast<char16_t>(base + letter);
            }
        }
        const auto start = std::chrono::steady_clock::now();
        const SubstitutionSolution solution = SolveSubstitution(SequenceOf(cipher));
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        if (solution.language == nullptr) {
            ++unsolved;
            continue;
        }
        std::array<bool, 26> occurs{};
        for (const char16_t unit : cipher) {
            if (IsLetter(unit)) {
                occurs[static_cast<std::size_t>((unit | 0x20) - u'a')] = true;
            }
        }
        int wrong = 0;
        for (int plainLetter = 0; plainLetter < 26; ++plainLetter) {
            const int cipherLetter = cipherOf[static_cast<std::size_t>(plainLetter)];
            wrong += occurs[static_cast<std::size_t>(cipherLetter)] &&
                     solution.key.PlainOf(cipherLetter) != plainLetter;
        }
        solved += wrong <= 2;
        if (std::getenv("TALLYWICK_BENCH_FITS") != nullptr) {
            std::printf("  %s, fit %.3f, %d wrong\n", std::string(solution.language->language).c_str(),
                        solution.fit, wrong);
        }
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    const char* form = measured.form == Form::Words          ? ""
                       : measured.form == Form::GroupsOfFive ? " in fives"
                                                             : " at random";
    if (measured.form == Form::RandomLetters) {
        std::printf("%-8s %4d letters%s: %3d of %d given a solution (none should be)", "random",
                    measured.letters, form, samples - unsolved, samples);
    } else {
        std::printf("%-8s %4d letters%s: %3d of %d solved, %3d without a solution",
                    measured.language, measured.letters, form, solved, samples, unsolved);
    }
    std::printf(", median %6.1f ms, longest %6.1f ms\n", milliseconds[milliseconds.size() / 2],
                milliseconds.back());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    int samples = 100;
    if (argc == 3 && std::strcmp(argv[1], "--samples") == 0) {
        samples = std::max(1, std::atoi(argv[2]));
    }
    // The tables are built before the clock starts.
    (void)QuadgramModels();
    for (const Case measured :
         {Case{"english", 100}, Case{"english", 150}, Case{"english", 200}, Case{"english", 400},
          Case{"french", 300}, Case{"german", 300}, Case{"spanish", 300},
          Case{"english", 200, Form::GroupsOfFive}, Case{"english", 400, Form::GroupsOfFive},
          Case{"english", 200, Form::RandomLetters}, Case{"english", 1000, Form::RandomLetters}}) {
        Measure(measured, samples);
    }
    return 0;
}
