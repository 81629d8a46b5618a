#pragma once

// A generated text file for the import benchmarks: the mixed text of
// GeneratedText, written as UTF-8, with a comma now and then.

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/generated_text.h"

namespace tallywick::bench {

inline void AppendUtf8(std::string& bytes, char32_t code) {
    if (code < 0x80) {
        bytes += static_cast<char>(code);
    } else if (code < 0x800) {
        bytes += static_cast<char>(0xC0 | (code >> 6));
        bytes += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        bytes += static_cast<char>(0xE0 | (code >> 12));
        bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Writes a file of about `bytes` bytes and gives its path.
inline std::filesystem::path WriteGeneratedFile(const std::filesystem::path& folder,
                                                std::size_t bytes) {
    const std::u16string text = GeneratedText(bytes * 95 / 100);
    std::string encoded;
    encoded.reserve(bytes + 64);
    for (char16_t unit : text) {
        AppendUtf8(encoded, unit);  // the generated text has no surrogates
    }
    std::string name = "generated-";
    name += std::to_string(bytes);
    name += ".txt";
    const std::filesystem::path path = folder / name;
    std::ofstream(path, std::ios::binary)
        .write(encoded.data(), static_cast<std::streamsize>(encoded.size()));
    return path;
}

}  // namespace tallywick::bench
