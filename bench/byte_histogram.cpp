// The yardstick for the command line's report: reading a file in 1 MiB
// chunks and tallying every byte value, the least any count of it can do.

#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: byte_histogram FILE\n");
        return 2;
    }
    std::FILE* file = std::fopen(argv[1], "rb");
    if (file == nullptr) {
        std::perror(argv[1]);
        return 2;
    }
    std::vector<unsigned char> chunk(std::size_t{1} << 20);
    std::array<std::uint64_t, 256> histogram{};
    while (const std::size_t read = std::fread(chunk.data(), 1, chunk.size(), file)) {
        for (std::size_t k = 0; k < read; ++k) {
            ++histogram[chunk[k]];
        }
    }
    std::fclose(file);
    std::uint64_t letters = 0;
    for (int byte = 'A'; byte <= 'z'; ++byte) {
        letters += histogram[static_cast<std::size_t>(byte)];
    }
    std::printf("%llu\n", static_cast<unsigned long long>(letters));
}
