#pragma once

// Sequential input of one text file, read as free-format items. The file is
// read whole when it is opened and closed when the input ends, whatever
// happens in between, so a failed import never leaves it open.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "counting/count_engine.h"
#include "text/failure.h"
#include "text/item_reader.h"
#include "text/text_decoding.h"

namespace tallywick {

// Every byte of a regular file. Raises the failure a user knows for each way
// it goes wrong: 53 "File not found", 76 "Path not found", 70 "Permission
// denied", 75 "Path/File access error" (a folder, a device, a pipe),
// 57 "Device I/O error" (a read that fails).
// `read`, where given, is told after each piece how many of how many bytes
// have been read, and may raise to stop.
using BytesReadSoFar = std::function<void(std::uint64_t read, std::uint64_t size)>;
std::string ReadFileBytes(const std::filesystem::path& path, const BytesReadSoFar& read = {});

// Opens a file to read its bytes, raising the failures of ReadFileBytes.
std::ifstream OpenFileForReading(const std::filesystem::path& path);

// The next bytes of an input, as many as fit or as are left; 0 at its end.
// Raises 57 "Device I/O error" when the read fails.
std::size_t ReadChunk(std::istream& input, char* buffer, std::size_t size);

// A path named in UTF-8, whatever the system's own encoding of names; on
// Windows in generalised UTF-8 (text/wtf8.h), so that any name survives.
std::filesystem::path PathFromUtf8(const std::string& utf8);
// The name of a path as PathFromUtf8 takes it.
std::string Utf8OfPath(const std::filesystem::path& path);

// A failure whose description is a generic one, 75 "Path/File access error"
// or 57 "Device I/O error", with the system's own reason for it (an errno
// value).
class InputFailure : public Failure {
public:
    InputFailure(FailureKind kind, int systemError) : Failure(kind), systemError_(systemError) {}
    int SystemError() const noexcept { return systemError_; }

private:
    int systemError_;
};

// The command line's input: whatever a shell can hand over, read in pieces
// through the system's own reads, so that every failed read is seen. Unlike
// the import, which takes regular files alone, it reads pipes, FIFOs,
// /dev/stdin, /dev/fd/N and devices too, as wc does; a folder is refused.
// One look at an input named on the command line, before it is read and
// without opening it (opening a FIFO waits for a writer): the size of a
// regular file, nothing for a pipe or a device. Raises as ShellInput would
// for a missing name or a folder.
std::optional<std::uint64_t> LookAtNamedInput(const std::filesystem::path& path);

class ShellInput final : public InputSource {
public:
    // Raises the failures of ReadFileBytes for a name that cannot be
    // opened, and an InputFailure 75 for another refusal; for a folder
    // where the system will not open it, else at its first Read.
    explicit ShellInput(const std::filesystem::path& path);
    // Standard input, left open at the end.
    static ShellInput StandardInput();
    ~ShellInput() override;
    ShellInput(ShellInput&& other) noexcept
        : descriptor_(std::exchange(other.descriptor_, -1)), owned_(other.owned_) {}
    ShellInput(const ShellInput&) = delete;
    ShellInput& operator=(const ShellInput&) = delete;

    // The next bytes, as many as fit or as the input gives at once; 0 at
    // its end. Raises an InputFailure, 75 for a folder and 57 otherwise,
    // when the read fails.
    std::size_t Read(char* buffer, std::size_t size) override;

    // Where a regular file stands and how many bytes it has from there;
    // nothing for a pipe, a terminal or a device.
    struct RegularFile {
        std::uint64_t position;
        std::uint64_t size;
    };
    std::optional<RegularFile> AsRegularFile() const;
    // The bytes of a regular file at `offset`, as many as fit or are left,
    // so that threads may read at once; the position is left undefined
    // (MoveTo sets it). Raises as Read does.
    std::size_t ReadAt(char* buffer, std::size_t size, std::uint64_t offset) override;
    void MoveTo(std::uint64_t offset) override;

private:
    ShellInput(int descriptor, bool owned) : descriptor_(descriptor), owned_(owned) {}

    int descriptor_ = -1;
    bool owned_ = true;
};

class TextFileInput {
public:
    explicit TextFileInput(const std::filesystem::path& path, const BytesReadSoFar& read = {});
    // The items of bytes as if they had been read from a file.
    explicit TextFileInput(std::string bytes);
    TextFileInput(const TextFileInput&) = delete;
    TextFileInput& operator=(const TextFileInput&) = delete;

    bool AtEnd() const;
    // How far the items have been read: of the file's bytes, or of its
    // UTF-16 units for a UTF-16 file.
    struct Reached {
        std::uint64_t done;
        std::uint64_t total;
    };
    Reached ItemsRead() const;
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
