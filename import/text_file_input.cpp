#include "import/text_file_input.h"

#include <system_error>

#include "analysis/failure.h"

namespace tallywick {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void RaiseOpenFailure(const fs::path& path) {
    std::error_code error;
    if (!fs::exists(path, error)) {
        const fs::path folder = path.parent_path();
        if (!folder.empty() && !fs::is_directory(folder, error)) {
            throw Failure(failures::kPathNotFound);
        }
        throw Failure(failures::kFileNotFound);
    }
    throw Failure(failures::kPermissionDenied);
}

}  // namespace

std::ifstream OpenFileForReading(const fs::path& path) {
    if (path.empty()) {
        throw Failure(failures::kPathFileAccessError);
    }
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        // A folder, or a device or pipe that may never end.
        throw Failure(failures::kPathFileAccessError);
    }
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open()) {
        RaiseOpenFailure(path);
    }
    if (!fs::exists(status) && !fs::exists(path, error)) {
        // It opened, yet no file has that name: a Windows device such as NUL.
        throw Failure(failures::kPathFileAccessError);
    }
    return file;
}

std::size_t ReadChunk(std::istream& input, char* buffer, std::size_t size) {
    input.read(buffer, static_cast<std::streamsize>(size));
    if (input.bad()) {
        throw Failure(failures::kDeviceIoError);
    }
    return static_cast<std::size_t>(input.gcount());
}

fs::path PathFromUtf8(const std::string& utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string ReadFileBytes(const fs::path& path) {
    std::ifstream file = OpenFileForReading(path);
    // Read straight into the text's own memory; a file that grows while it
    // is read is read on to its end.
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    std::string bytes(error ? 0 : static_cast<std::size_t>(size), '\0');
    std::size_t filled = ReadChunk(file, bytes.data(), bytes.size());
    constexpr std::size_t kChunk = 1 << 16;
    while (file && file.peek() != std::ifstream::traits_type::eof()) {
        bytes.resize(filled + kChunk);
        filled += ReadChunk(file, bytes.data() + filled, kChunk);
    }
    if (file.bad()) {  // peek() reads too, and may fail
        throw Failure(failures::kDeviceIoError);
    }
    bytes.resize(filled);
    return bytes;
}

TextFileInput::TextFileInput(const fs::path& path) : TextFileInput(ReadFileBytes(path)) {}

TextFileInput::TextFileInput(std::string bytes)
    : bytes_(std::move(bytes)),
      detected_(DetectEncoding(bytes_)),
      reader_(ItemReader<char>(std::string_view(bytes_).substr(detected_.byteOrderMarkSize))) {
    if (detected_.encoding == TextEncoding::Utf16LittleEndian ||
        detected_.encoding == TextEncoding::Utf16BigEndian) {
        wideText_.reserve(bytes_.size() / 2);
        AppendDecoded(wideText_, std::string_view(bytes_).substr(detected_.byteOrderMarkSize),
                      detected_.encoding);
        reader_ = ItemReader<char16_t>(std::u16string_view(wideText_));
        bytes_ = {};
    }
}

bool TextFileInput::AtEnd() const {
    return std::visit([](const auto& reader) { return reader.AtEnd(); }, reader_);
}

std::size_t TextFileInput::ItemsWithLineEndsBound() const {
    // UTF-8 and code page 1252 never give more UTF-16 units than bytes.
    return std::visit([](const auto& reader) { return reader.ItemsWithLineEndsBound(); }, reader_);
}

void TextFileInput::AppendItem(std::u16string& text) {
    std::visit(
        [&](auto& reader) {
            reader.ReadItem([&](auto piece) {
                if constexpr (std::is_same_v<decltype(piece), std::u16string_view>) {
                    text.append(piece);
                } else {
                    AppendDecoded(text, piece, detected_.encoding);
                }
            });
        },
        reader_);
}

}  // namespace tallywick
