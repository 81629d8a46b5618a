#include "files/text_file_input.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <system_error>

#include "files/windows_device_name.h"
#include "text/failure.h"
#include "text/wtf8.h"

#ifdef _WIN32
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tallywick {

namespace {

namespace fs = std::filesystem;

// The system's own file descriptors: a failed read is told, where a stream
// may take it for the end.
#ifdef _WIN32
int OpenDescriptor(const fs::path& path) { return ::_wopen(path.c_str(), _O_RDONLY | _O_BINARY); }
int ReadDescriptor(int descriptor, char* buffer, std::size_t size) {
    return ::_read(descriptor, buffer, static_cast<unsigned>(std::min<std::size_t>(size, INT_MAX)));
}
// A read at an offset of its own: each names where it reads, so reads from
// several threads do not disturb each other. On a handle opened for
// synchronous reads it moves the file pointer too, to where it ended: the
// position after reads from several threads is set again (MoveTo).
int ReadDescriptorAt(int descriptor, char* buffer, std::size_t size, std::uint64_t offset) {
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD read = 0;
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(descriptor));
    if (!::ReadFile(handle, buffer, static_cast<DWORD>(std::min<std::size_t>(size, INT_MAX)), &read,
                    &at)) {
        if (::GetLastError() == ERROR_HANDLE_EOF) {
            return 0;
        }
        errno = EIO;
        return -1;
    }
    return static_cast<int>(read);
}
std::int64_t DescriptorPosition(int descriptor) { return ::_lseeki64(descriptor, 0, SEEK_CUR); }
std::int64_t MoveDescriptor(int descriptor, std::uint64_t offset) {
    return ::_lseeki64(descriptor, static_cast<std::int64_t>(offset), SEEK_SET);
}
void CloseDescriptor(int descriptor) { ::_close(descriptor); }
using FileStatus = struct _stat64;
int StatusOfDescriptor(int descriptor, FileStatus& status) {
    return ::_fstat64(descriptor, &status);
}
int StatusOfPath(const fs::path& path, FileStatus& status) {
    return ::_wstat64(path.c_str(), &status);
}
constexpr unsigned kTypeBits = _S_IFMT;
constexpr unsigned kRegularType = _S_IFREG;
constexpr unsigned kFolderType = _S_IFDIR;
#else
int OpenDescriptor(const fs::path& path) { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC); }
ssize_t ReadDescriptor(int descriptor, char* buffer, std::size_t size) {
    return ::read(descriptor, buffer, size);
}
ssize_t ReadDescriptorAt(int descriptor, char* buffer, std::size_t size, std::uint64_t offset) {
    return ::pread(descriptor, buffer, size, static_cast<off_t>(offset));
}
std::int64_t DescriptorPosition(int descriptor) { return ::lseek(descriptor, 0, SEEK_CUR); }
std::int64_t MoveDescriptor(int descriptor, std::uint64_t offset) {
    return ::lseek(descriptor, static_cast<off_t>(offset), SEEK_SET);
}
void CloseDescriptor(int descriptor) { ::close(descriptor); }
using FileStatus = struct stat;
int StatusOfDescriptor(int descriptor, FileStatus& status) { return ::fstat(descriptor, &status); }
// After the path's symbolic links.
int StatusOfPath(const fs::path& path, FileStatus& status) { return ::stat(path.c_str(), &status); }
constexpr unsigned kTypeBits = S_IFMT;
constexpr unsigned kRegularType = S_IFREG;
constexpr unsigned kFolderType = S_IFDIR;
#endif

unsigned TypeOf(const FileStatus& status) {
    return static_cast<unsigned>(status.st_mode) & kTypeBits;
}

bool IsRegularDescriptor(int descriptor, std::uint64_t& size) {
    FileStatus status;
    if (StatusOfDescriptor(descriptor, status) != 0 || TypeOf(status) != kRegularType) {
        return false;
    }
    size = static_cast<std::uint64_t>(status.st_size);
    return true;
}

// A failed read as the user is told it: a folder on standard input is
// refused as a named one is.
[[noreturn]] void RaiseReadFailure(int reason) {
    throw InputFailure(reason == EISDIR ? failures::kPathFileAccessError : failures::kDeviceIoError,
                       reason);
}

[[noreturn]] void RaiseOpenFailure(const fs::path& path) {
    std::error_code error;
    // A folder on the way that may not be searched hides whether the file is
    // there: that is a refusal, not a missing file.
    if (!fs::exists(path, error) && error != std::errc::permission_denied) {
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
#ifdef _WIN32
    // Windows opens these names as its devices, in any folder: told before
    // any look at the file, which could wait on the console or a port.
    if (IsWindowsDeviceName(path)) {
        throw Failure(failures::kPathFileAccessError);
    }
#endif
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

#ifdef _WIN32
fs::path PathFromUtf8(const std::string& utf8) {
    const std::u16string utf16 = Utf16OfWtf8(utf8);
    return fs::path(std::wstring(utf16.begin(), utf16.end()));
}

std::string Utf8OfPath(const fs::path& path) {
    const std::wstring& wide = path.native();
    return Wtf8Of(std::u16string(wide.begin(), wide.end()));
}
#else
// The system takes names as bytes: they are passed on unchanged.
fs::path PathFromUtf8(const std::string& utf8) { return fs::path(utf8); }

std::string Utf8OfPath(const fs::path& path) { return path.native(); }
#endif

std::string ReadFileBytes(const fs::path& path, const BytesReadSoFar& read) {
    std::ifstream file = OpenFileForReading(path);
    // Read straight into the text's own memory, in pieces that each tell how
    // far the read got; a file that grows while it is read is read on to
    // its end.
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    std::string bytes(error ? 0 : static_cast<std::size_t>(size), '\0');
    constexpr std::size_t kPiece = std::size_t{16} << 20;
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const std::size_t got =
            ReadChunk(file, bytes.data() + filled, std::min(kPiece, bytes.size() - filled));
        filled += got;
        if (read) {
            read(filled, bytes.size());
        }
        if (got == 0) {
            break;
        }
    }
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

std::optional<std::uint64_t> LookAtNamedInput(const fs::path& path) {
    FileStatus status;
    if (StatusOfPath(path, status) != 0) {
        // Opening tells why, and finds what only opening finds: Windows's
        // NUL, a device, is no regular file.
        ShellInput{path};
        return std::nullopt;
    }
    if (TypeOf(status) == kFolderType) {
        throw InputFailure(failures::kPathFileAccessError, EISDIR);
    }
    return TypeOf(status) == kRegularType
               ? std::optional<std::uint64_t>(static_cast<std::uint64_t>(status.st_size))
               : std::nullopt;
}

ShellInput::ShellInput(const fs::path& path) {
    // A folder opens on POSIX systems, and its first read is refused.
    descriptor_ = OpenDescriptor(path);
    if (descriptor_ < 0) {
        const int reason = errno;
        std::error_code error;
        if (fs::is_directory(path, error)) {
            throw InputFailure(failures::kPathFileAccessError, EISDIR);
        }
        if (reason != EACCES && reason != EPERM && fs::exists(path, error)) {
            throw InputFailure(failures::kPathFileAccessError, reason);
        }
        RaiseOpenFailure(path);
    }
}

ShellInput ShellInput::StandardInput() { return ShellInput(0, false); }

ShellInput::~ShellInput() {
    if (owned_ && descriptor_ >= 0) {
        CloseDescriptor(descriptor_);
    }
}

std::size_t ShellInput::Read(char* buffer, std::size_t size) {
    for (;;) {
        const auto read = ReadDescriptor(descriptor_, buffer, size);
        if (read >= 0) {
            return static_cast<std::size_t>(read);
        }
        if (errno != EINTR) {
            RaiseReadFailure(errno);
        }
    }
}

std::optional<ShellInput::RegularFile> ShellInput::AsRegularFile() const {
    std::uint64_t size = 0;
    const std::int64_t position = DescriptorPosition(descriptor_);
    if (!IsRegularDescriptor(descriptor_, size) || position < 0) {
        return std::nullopt;
    }
    const auto from = static_cast<std::uint64_t>(position);
    return RegularFile{from, size > from ? size - from : 0};
}

std::size_t ShellInput::ReadAt(char* buffer, std::size_t size, std::uint64_t offset) {
    for (;;) {
        const auto read = ReadDescriptorAt(descriptor_, buffer, size, offset);
        if (read >= 0) {
            return static_cast<std::size_t>(read);
        }
        if (errno != EINTR) {
            RaiseReadFailure(errno);
        }
    }
}

void ShellInput::MoveTo(std::uint64_t offset) {
    if (MoveDescriptor(descriptor_, offset) < 0) {
        RaiseReadFailure(errno);
    }
}

TextFileInput::TextFileInput(const fs::path& path, const BytesReadSoFar& read)
    : TextFileInput(ReadFileBytes(path, read)) {}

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

TextFileInput::Reached TextFileInput::ItemsRead() const {
    return std::visit([](const auto& reader) { return Reached{reader.Position(), reader.Size()}; },
                      reader_);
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
