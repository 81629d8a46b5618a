#pragma once

// A small reader of JSON text (RFC 8259), enough to read the reports this
// program writes back: objects keep their members in order, numbers stay
// the text they were written as, so that a count is read exactly.

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tallywick::cli {

struct JsonValue;
struct JsonMember;
using JsonMembers = std::vector<JsonMember>;

struct JsonNumber {
    std::string text;
};

struct JsonValue {
    std::variant<std::nullptr_t, bool, JsonNumber, std::string, JsonMembers, std::vector<JsonValue>>
        value;

    // The member of that name of an object; nullptr where there is none or
    // this is no object.
    const JsonValue* Member(std::string_view name) const;
};

struct JsonMember {
    std::string name;
    JsonValue value;
};

// What is wrong with a text that is not JSON, "a value was expected", a
// member's name as the text holds it, and where: the offset in the text of
// the byte at fault, its size where the text ends too soon.
class JsonError : public std::runtime_error {
public:
    JsonError(std::size_t offset, const std::string& problem)
        : std::runtime_error(problem), offset_(offset) {}

    std::size_t Offset() const { return offset_; }

private:
    std::size_t offset_;
};

// The values the text holds one after another, at least one, blanks
// between and around them allowed: the output of several runs gathered into
// one text. Throws JsonError.
std::vector<JsonValue> ReadJsonValues(std::string_view text);

}  // namespace tallywick::cli
