#pragma once

// A small reader of JSON text (RFC 8259), enough to read the reports this
// program writes back: objects keep their members in order, numbers stay
// the text they were written as, so that a count is read exactly.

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

// What is wrong with a text that is not JSON, and where: "at byte 12:
// a value was expected".
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The values the text holds one after another, at least one, blanks
// between and around them allowed: the output of several runs gathered into
// one text. Throws JsonError.
std::vector<JsonValue> ReadJsonValues(std::string_view text);

}  // namespace tallywick::cli
