#include "text/unicode_letters.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <new>
#include <string_view>
#include <vector>

namespace tallywick {

namespace {

// Large enough for any code point's decomposition or case folding.
using Expansion = std::array<utf8proc_int32_t, 32>;

const utf8proc_property_t& PropertyOf(char32_t code) {
    return *utf8proc_get_property(static_cast<utf8proc_int32_t>(code));
}

bool IsMark(const utf8proc_property_t& property) {
    return property.category == UTF8PROC_CATEGORY_MN ||
           property.category == UTF8PROC_CATEGORY_MC || property.category == UTF8PROC_CATEGORY_ME;
}

// The Hangul vowels and trailing consonants, which compose with the
// syllable before them.
bool IsHangulFollower(const utf8proc_property_t& property) {
    return property.boundclass == UTF8PROC_BOUNDCLASS_V ||
           property.boundclass == UTF8PROC_BOUNDCLASS_T;
}

constexpr bool IsSurrogate(char32_t code) { return code >= 0xD800 && code <= 0xDFFF; }

// The code point mapped by utf8proc with these options alone.
std::u32string Mapped(char32_t code, utf8proc_option_t options) {
    Expansion buffer;
    int boundary = 0;
    const utf8proc_ssize_t length =
        utf8proc_decompose_char(static_cast<utf8proc_int32_t>(code), buffer.data(),
                                static_cast<utf8proc_ssize_t>(buffer.size()), options, &boundary);
    if (length < 0 || static_cast<std::size_t>(length) > buffer.size()) {
        return std::u32string(1, code);
    }
    return std::u32string(buffer.begin(), buffer.begin() + length);
}

std::u32string FullCaseFold(char32_t code) { return Mapped(code, UTF8PROC_CASEFOLD); }

// Latin letters with no decomposition, spelt as people write them without
// the letter: the stroke and the ligatures.
struct PlainSpelling {
    char32_t letter;  // small, as simple case folding gives it
    std::u32string_view spelling;
};
constexpr std::array<PlainSpelling, 14> kPlainSpellings = {{
    {U'ß', U"ss"},
    {U'æ', U"ae"},
    {U'œ', U"oe"},
    {U'ø', U"o"},
    {U'ł', U"l"},
    {U'đ', U"d"},
    {U'ð', U"d"},
    {U'þ', U"th"},
    {U'ı', U"i"},
    {U'ħ', U"h"},
    {U'ŧ', U"t"},
    {U'ƀ', U"b"},
    {U'ƶ', U"z"},
    {U'ɨ', U"i"},
}};

constexpr bool IsSmallAsciiLetter(char32_t code) { return code >= U'a' && code <= U'z'; }

}  // namespace

bool IsLetter(char32_t code) {
    switch (PropertyOf(code).category) {
        case UTF8PROC_CATEGORY_LU:
        case UTF8PROC_CATEGORY_LL:
        case UTF8PROC_CATEGORY_LT:
        case UTF8PROC_CATEGORY_LM:
        case UTF8PROC_CATEGORY_LO:
            return true;
        default:
            return false;
    }
}

char32_t SimpleCaseFold(char32_t code) {
    // utf8proc folds fully (ẞ -> ss). Where that gives one code point it is
    // the simple folding too; otherwise the simple folding is the small
    // letter that folds fully the same way (ẞ -> ß), if there is one.
    const std::u32string full = FullCaseFold(code);
    if (full.size() == 1) {
        return full.front();
    }
    const auto lower = static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(code)));
    return lower != code && FullCaseFold(lower) == full ? lower : code;
}

char32_t ShownLetter(char32_t folded) {
    const auto capital =
        static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(folded)));
    // Folded fully, not simply: utf8proc gives ß the capital ẞ, which folds
    // to ss, so ß stays ß as Unicode's own case mappings have it.
    return capital != folded && FullCaseFold(capital) == std::u32string(1, folded) ? capital
                                                                                   : folded;
}

std::u32string AccentFolded(char32_t letter) {
    std::u32string spelling;
    constexpr auto kCompatibility = static_cast<utf8proc_option_t>(UTF8PROC_DECOMPOSE | UTF8PROC_COMPAT);
    for (const char32_t part : Mapped(letter, kCompatibility)) {
        if (IsMark(PropertyOf(part))) {
            continue;
        }
        const char32_t small = SimpleCaseFold(part);
        if (IsSmallAsciiLetter(small)) {
            spelling += small;
            continue;
        }
        const auto* plain = std::find_if(kPlainSpellings.begin(), kPlainSpellings.end(),
                                         [small](const PlainSpelling& p) { return p.letter == small; });
        if (plain == kPlainSpellings.end()) {
            return {};
        }
        spelling += plain->spelling;
    }
    return spelling;
}

bool IsNormalizationBoundary(char32_t code) {
    if (code < 0x80 || IsSurrogate(code)) {
        return true;
    }
    const utf8proc_property_t& property = PropertyOf(code);
    if (property.combining_class != 0 || IsMark(property) || IsHangulFollower(property)) {
        return false;
    }
    const utf8proc_property_t& first = PropertyOf(Mapped(code, UTF8PROC_DECOMPOSE).front());
    if (first.combining_class != 0 || IsMark(first) || IsHangulFollower(first)) {
        return false;
    }
    std::u32string composed;
    AppendNfc(std::u32string_view(&code, 1), composed);
    return composed.size() == 1 && composed.front() == code;
}

std::string Utf8Of(char32_t code) {
    std::array<utf8proc_uint8_t, 4> bytes;
    const utf8proc_ssize_t length =
        utf8proc_encode_char(static_cast<utf8proc_int32_t>(code), bytes.data());
    return std::string(reinterpret_cast<const char*>(bytes.data()), static_cast<std::size_t>(length));
}

void AppendNfc(std::u32string_view codes, std::u32string& out) {
    // A lone surrogate, which a UTF-16 text may hold, has no UTF-8 form and
    // takes no part in normalisation: it stays as it is.
    std::size_t start = 0;
    while (start < codes.size() && IsSurrogate(codes[start])) {
        out += codes[start++];
    }
    codes.remove_prefix(start);
    if (codes.empty()) {
        return;
    }
    std::string utf8;
    for (const char32_t code : codes) {
        utf8 += Utf8Of(code);
    }
    constexpr auto kNfc = static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE);
    std::vector<utf8proc_int32_t> buffer(codes.size() * 4);
    utf8proc_ssize_t length = 0;
    for (;;) {
        length = utf8proc_decompose(reinterpret_cast<const utf8proc_uint8_t*>(utf8.data()),
                                    static_cast<utf8proc_ssize_t>(utf8.size()), buffer.data(),
                                    static_cast<utf8proc_ssize_t>(buffer.size()), kNfc);
        if (length < 0 || static_cast<std::size_t>(length) <= buffer.size()) {
            break;
        }
        buffer.resize(static_cast<std::size_t>(length));
    }
    if (length == UTF8PROC_ERROR_NOMEM) {
        throw std::bad_alloc();
    }
    if (length < 0) {
        out.append(codes);  // not reached for valid code points
        return;
    }
    length = utf8proc_normalize_utf32(buffer.data(), length, kNfc);
    for (utf8proc_ssize_t at = 0; at < length; ++at) {
        out += static_cast<char32_t>(buffer[static_cast<std::size_t>(at)]);
    }
}

}  // namespace tallywick
