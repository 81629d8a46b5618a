#pragma once

// Sequential input of one text file, read as free-format items. The file is
// read whole when it is opened and closed when the input ends, whatever
// happens in between, so a failed import never leaves it open.

#include <filesystem>
#include <fstream>
#include <istream>
#include <string>
#include <variant>

#include "import/item_reader.h"
#include "import/text_decoding.h"

namespace tallywick {

// Every byte of a regular file. Raises the failure a user knows for each way
// it goes wrong: 53 "File not found", 76 "Path not found", 70 "Permission
// denied", 75 "Path/File access error" (a folder, a device, a pipe),
// 57 "Device I/O error" (a read that fails).
std::string ReadFileBytes(const std::filesystem::path& path);

// Opens a file to read its bytes, raising the failures of ReadFileBytes.
std::ifstream OpenFileForReading(const std::filesystem::path& path);

// The next bytes of an input, as many as fit or as are left; 0 at its end.
// Raises 57 "Device I/O error" when the read fails.
std::size_t ReadChunk(std::istream& input, char* buffer, std::size_t size);

// A path named in UTF-8, whatever the system's own encoding of names.
std::filesystem::path PathFromUtf8(const std::string& utf8);

class TextFileInput {
public:
    explicit TextFileInput(const std::filesystem::path& path);
    // The items of bytes as if they had been read from a file.
    explicit TextFileInput(std::string bytes);
    TextFileInput(const TextFileInput&) = delete;
    TextFileInput& operator=(const TextFileInput&) = delete;

    bool AtEnd() const;
    // At most how many UTF-16 units the items take with a CR LF after each.
    std::size_t ItemsWithLineEndsBound() const;
    // Reads the next item of the file and appends it to text.
    void AppendItem(std::u16string& text);

private:
    // Eight-bit files are split into items before decoding, so the whole
    // file is never held twice; UTF-16 files are decoded first.
    std::string bytes_;
    DetectedEncoding detected_;
    std::u16string wideText_;
    std::variant<ItemReader<char>, ItemReader<char16_t>> reader_;
};

}  // namespace tallywick
