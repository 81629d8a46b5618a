#include "report/json_reader.h"

#include <unordered_set>

#include "text/unicode_letters.h"

namespace tallywick::cli {

namespace {

// Deep enough for any report, shallow enough that no text can exhaust the
// stack.
constexpr int kMostDepth = 64;

class JsonParser {
public:
    explicit JsonParser(std::string_view text) : text_(text) {}

    std::vector<JsonValue> Values() {
        std::vector<JsonValue> values;
        do {
            values.push_back(Value(0));
            SkipBlanks();
        } while (at_ != text_.size());
        return values;
    }

private:
    [[noreturn]] void Fail(const std::string& problem) const { throw JsonError(at_, problem); }

    [[noreturn]] void Expected(const std::string& what) const {
        Fail((at_ == text_.size() ? "the text ends where " : "") + what + " was expected");
    }

    void SkipBlanks() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' ||
                                      text_[at_] == '\n' || text_[at_] == '\r')) {
            ++at_;
        }
    }

    bool Next(char c) {
        SkipBlanks();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    void Expect(char c, const char* what) {
        if (!Next(c)) {
            Expected(what);
        }
    }

    bool Word(std::string_view word) {
        if (text_.substr(at_, word.size()) == word) {
            at_ += word.size();
            return true;
        }
        return false;
    }

    JsonValue Value(int depth) {
        if (depth == kMostDepth) {
            Fail("values are nested too deep");
        }
        SkipBlanks();
        if (at_ == text_.size()) {
            Expected("a value");
        }
        const char c = text_[at_];
        if (c == '{') {
            return {Object(depth)};
        }
        if (c == '[') {
            return {Array(depth)};
        }
        if (c == '"') {
            return {String()};
        }
        if (c == '-' || (c >= '0' && c <= '9')) {
            return {Number()};
        }
        if (Word("null")) {
            return {nullptr};
        }
        if (Word("true")) {
            return {true};
        }
        if (Word("false")) {
            return {false};
        }
        Expected("a value");
    }

    JsonMembers Object(int depth) {
        ++at_;
        JsonMembers members;
        if (Next('}')) {
            return members;
        }
        // Names seen, so that a report of many letters is read in linear time.
        std::unordered_set<std::string> names;
        do {
            SkipBlanks();
            if (at_ == text_.size() || text_[at_] != '"') {
                Expected("a member's name");
            }
            const std::size_t nameAt = at_;
            std::string name = String();
            if (!names.insert(name).second) {
                at_ = nameAt;
                Fail("the member \"" + name + "\" is there twice");
            }
            Expect(':', "':'");
            members.push_back({std::move(name), Value(depth + 1)});
        } while (Next(','));
        Expect('}', "',' or '}'");
        return members;
    }

    std::vector<JsonValue> Array(int depth) {
        ++at_;
        std::vector<JsonValue> values;
        if (Next(']')) {
            return values;
        }
        do {
            values.push_back(Value(depth + 1));
        } while (Next(','));
        Expect(']', "',' or ']'");
        return values;
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    void Digits() {
        if (at_ == text_.size() || !IsDigit(text_[at_])) {
            Expected("a digit");
        }
        while (at_ < text_.size() && IsDigit(text_[at_])) {
            ++at_;
        }
    }

    JsonNumber Number() {
        const std::size_t start = at_;
        if (text_[at_] == '-') {
            ++at_;
        }
        if (at_ < text_.size() && text_[at_] == '0') {
            ++at_;
        } else {
            Digits();
        }
        if (at_ < text_.size() && text_[at_] == '.') {
            ++at_;
            Digits();
        }
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            ++at_;
            if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) {
                ++at_;
            }
            Digits();
        }
        return {std::string(text_.substr(start, at_ - start))};
    }

    unsigned HexUnit() {
        unsigned unit = 0;
        for (int k = 0; k < 4; ++k, ++at_) {
            if (at_ == text_.size()) {
                Fail("the text ends inside an escape");
            }
            const char c = text_[at_];
            const int digit = IsDigit(c)               ? c - '0'
                              : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                              : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                                       : -1;
            if (digit < 0) {
                Fail("a hexadecimal digit was expected");
            }
            unit = unit * 16 + static_cast<unsigned>(digit);
        }
        return unit;
    }

    // The escape after a backslash; a surrogate pair is two of them.
    char32_t Escape() {
        const char c = text_[at_++];
        switch (c) {
            case '"':
            case '\\':
            case '/':
                return static_cast<char32_t>(c);
            case 'b':
                return U'\b';
            case 'f':
                return U'\f';
            case 'n':
                return U'\n';
            case 'r':
                return U'\r';
            case 't':
                return U'\t';
            case 'u':
                break;
            default:
                --at_;
                Fail("an unknown escape");
        }
        const unsigned unit = HexUnit();
        if (unit >= 0xDC00 && unit <= 0xDFFF) {
            Fail("a lone low surrogate");
        }
        if (unit < 0xD800 || unit > 0xDBFF) {
            return unit;
        }
        if (!Word("\\u")) {
            Fail("a lone high surrogate");
        }
        const unsigned low = HexUnit();
        if (low < 0xDC00 || low > 0xDFFF) {
            Fail("a lone high surrogate");
        }
        return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
    }

    std::string String() {
        ++at_;
        std::string text;
        while (true) {
            if (at_ == text_.size()) {
                Fail("the text ends inside a string");
            }
            const char c = text_[at_];
            if (c == '"') {
                ++at_;
                return text;
            }
            if (static_cast<unsigned char>(c) < 0x20) {
                Fail("a control character inside a string");
            }
            ++at_;
            if (c != '\\') {
                text += c;
            } else if (at_ == text_.size()) {
                Fail("the text ends inside an escape");
            } else {
                text += Utf8Of(Escape());
            }
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

const JsonValue* JsonValue::Member(std::string_view name) const {
    if (const auto* members = std::get_if<JsonMembers>(&value)) {
        for (const auto& member : *members) {
            if (member.name == name) {
                return &member.value;
            }
        }
    }
    return nullptr;
}

std::vector<JsonValue> ReadJsonValues(std::string_view text) { return JsonParser(text).Values(); }

}  // namespace tallywick::cli
