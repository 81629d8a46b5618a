// Any bytes as a text file: decoding and the item reader never crash, never
// lose a character but separators and enclosing quotes, and never write past
// the bound the import reserves.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.h"
#include "import/text_decoding.h"
#include "import/text_file_input.h"

namespace {

std::u16string WithoutSeparatorsAndQuotes(const std::u16string& text) {
    std::u16string kept;
    for (char16_t c : text) {
        if (c != u',' && c != u'"' && c != u'\r' && c != u'\n') {
            kept += c;
        }
    }
    return kept;
}

std::string Utf8Of(const std::u16string& text) {
    std::string bytes;
    for (std::size_t at = 0; at < text.size(); ++at) {
        char32_t code = text[at];
        if (code >= 0xD800 && code <= 0xDBFF && at + 1 < text.size()) {
            code = 0x10000 + ((code - 0xD800) << 10) + (text[++at] - 0xDC00);
        }
        if (code < 0x80) {
            bytes += static_cast<char>(code);
        } else if (code < 0x800) {
            bytes += static_cast<char>(0xC0 | (code >> 6));
            bytes += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            bytes += static_cast<char>(0xE0 | (code >> 12));
            bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            bytes += static_cast<char>(0xF0 | (code >> 18));
            bytes += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    const tallywick::DetectedEncoding detected = tallywick::DetectEncoding(bytes);
    std::u16string whole;
    tallywick::AppendDecoded(whole, std::string_view(bytes).substr(detected.byteOrderMarkSize),
                             detected.encoding);
    if (detected.encoding == tallywick::TextEncoding::Utf8) {
        CHECK(Utf8Of(whole) == bytes.substr(detected.byteOrderMarkSize));
    }

    tallywick::TextFileInput input(bytes);
    const std::size_t bound = input.ItemsWithLineEndsBound();
    std::u16string items;
    std::u16string itemsAlone;
    std::size_t count = 0;
    while (!input.AtEnd()) {
        const std::size_t before = items.size();
        input.AppendItem(items);
        itemsAlone.append(items, before);
        items += u"\r\n";
        CHECK(++count <= bytes.size());
    }
    CHECK(items.size() <= bound);
    CHECK(WithoutSeparatorsAndQuotes(itemsAlone) == WithoutSeparatorsAndQuotes(whole));
    return 0;
}
