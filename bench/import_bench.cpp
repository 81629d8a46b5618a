// The import's reading and item splitting over generated files of 1, 10 and
// 100 MB, beside a plain read of the same file into memory: time, speed in
// bytes of the file per second, and the peak memory above what was resident
// before, as a multiple of the file's size. "decode" gathers the items as
// the UTF-16 text the text box takes, each followed by CR LF. Every case runs
// in a fresh process.

#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/fresh_process.h"
#include "bench/generated_file.h"
#include "files/text_file_input.h"

namespace {

namespace fs = std::filesystem;
using tallywick::bench::InFreshProcess;
using tallywick::bench::Measure;
using tallywick::bench::Measured;

void PlainRead(const fs::path& path) {
    if (tallywick::ReadFileBytes(path).empty()) {
        std::fprintf(stderr, "nothing was read\n");
    }
}

void ReadAndSplit(const fs::path& path) {
    const std::string bytes = tallywick::ReadFileBytes(path);
    tallywick::ItemReader<char> reader(bytes);
    std::size_t itemBytes = 0;
    while (!reader.AtEnd()) {
        reader.ReadItem([&itemBytes](std::string_view piece) { itemBytes += piece.size(); });
    }
    if (itemBytes == 0) {
        std::fprintf(stderr, "no item was read\n");
    }
}

void ReadSplitAndDecode(const fs::path& path) {
    tallywick::TextFileInput input(path);
    std::u16string importedText;
    importedText.reserve(input.ItemsWithLineEndsBound());
    while (!input.AtEnd()) {
        input.AppendItem(importedText);
        importedText += u"\r\n";
    }
}

}  // namespace

int main() {
    const fs::path folder = fs::temp_directory_path() / "tallywick-import-bench";
    fs::create_directories(folder);
    std::printf("%8s %-22s %9s %10s %14s\n", "file", "what", "seconds", "MB/s", "peak/file size");
    for (std::size_t megabytes : {1, 10, 100}) {
        const fs::path path = tallywick::bench::WriteGeneratedFile(folder, megabytes * 1'000'000);
        const double fileBytes = static_cast<double>(fs::file_size(path));

        const Measured read = InFreshProcess([&] { return Measure([&] { PlainRead(path); }); });
        const Measured split = InFreshProcess([&] { return Measure([&] { ReadAndSplit(path); }); });
        const Measured decoded =
            InFreshProcess([&] { return Measure([&] { ReadSplitAndDecode(path); }); });
        for (const auto& [what, m] :
             {std::pair{"plain read", read}, std::pair{"read + split", split},
              std::pair{"read + split + decode", decoded}}) {
            std::printf("%6zu MB %-22s %9.3f %10.1f %14.2f\n", megabytes, what, m.seconds,
                        fileBytes / m.seconds / 1e6, static_cast<double>(m.peakBytes) / fileBytes);
        }
        std::printf("%6zu MB speed / plain read speed: split %.2f, split and decode %.2f\n",
                    megabytes, read.seconds / split.seconds, read.seconds / decoded.seconds);
        fs::remove(path);
    }
    fs::remove_all(folder);
}
