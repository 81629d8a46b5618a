#pragma once

// The corpus's texts cut into samples, and the ciphertexts the corpus tests
// make of them.

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "language_corpus.h"
#include "text/unicode_letters.h"
#include "text/wtf8.h"

namespace tallywick::corpus {

struct Sample {
    std::string language;
    std::u16string text;
};

inline std::string LanguageName(std::string_view file) {
    std::string name(file);
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

inline std::u16string TextOf(std::string_view utf8) { return Utf16OfWtf8(utf8); }

// The prose and technical texts of every language cut into pieces of
// `letters` letters, of any script unless `isCounted` says otherwise, each
// from the start of a word; what is left at the end of a file is dropped.
inline std::vector<Sample> CorpusCutInto(std::int64_t letters,
                                         bool (*isCounted)(char32_t) = IsLetter) {
    std::vector<Sample> samples;
    for (const corpus::LanguageText& file : corpus::kLanguageTexts) {
        if (file.kind == "manual") {
            continue;
        }
        const std::u16string text = TextOf(file.text);
        std::size_t start = 0;
        std::int64_t counted = 0;
        for (std::size_t at = 0; at < text.size(); ++at) {
            if (!isCounted(text[at])) {
                continue;
            }
            if (counted == 0) {
                start = at;
            }
            if (++counted == letters) {
                samples.push_back(
                    {LanguageName(file.language), text.substr(start, at + 1 - start)});
                counted = 0;
                // The next piece starts with the next word.
                while (at + 1 < text.size() && isCounted(text[at + 1])) {
                    ++at;
                }
            }
        }
    }
    return samples;
}

inline std::u16string Substituted(std::u16string text, const std::u16string& key) {
    for (char16_t& unit : text) {
        if (unit >= u'A' && unit <= u'Z') {
            unit = key[unit - u'A'];
        } else if (unit >= u'a' && unit <= u'z') {
            unit = static_cast<char16_t>(key[unit - u'a'] - u'A' + u'a');
        }
    }
    return text;
}

inline std::u16string CaesarShifted(const std::u16string& text, int shift) {
    std::u16string key;
    for (int letter = 0; letter < 26; ++letter) {
        key += static_cast<char16_t>(u'A' + (letter + shift) % 26);
    }
    return Substituted(text, key);
}

inline std::u16string Vigenere(std::u16string text, std::u16string_view key) {
    std::size_t at = 0;
    for (char16_t& unit : text) {
        const bool capital = unit >= u'A' && unit <= u'Z';
        if (capital || (unit >= u'a' && unit <= u'z')) {
            const char16_t a = capital ? u'A' : u'a';
            unit = static_cast<char16_t>(a + (unit - a + key[at++ % key.size()] - u'A') % 26);
        }
    }
    return text;
}

// The letters A-Z replaced by letters drawn at random, everything else kept.
inline std::u16string RandomLetters(std::u16string text, std::mt19937& random) {
    std::uniform_int_distribution<int> letter(0, 25);
    for (char16_t& unit : text) {
        if ((unit >= u'A' && unit <= u'Z') || (unit >= u'a' && unit <= u'z')) {
            unit = static_cast<char16_t>(u'a' + letter(random));
        }
    }
    return text;
}

}  // namespace tallywick::corpus
