// Whole processes over generated 200 MB files: tallywick --report against the
// yardstick byte_histogram (1 MiB reads and a tally of every byte value),
// wc -m and a Python collections.Counter script, on mixed UTF-8 text, the same
// text in code page 1252, and in UTF-16 with a byte-order mark. Gives each
// one's time as a multiple of the yardstick's (the commands run in turn,
// three rounds, the median of each one's ratio to the yardstick in the same
// round; Python once) and the report's peak resident memory. Then --letters
// all, --letters folded and --format json (which counts the letter pairs
// too) on a 200 MiB French text, as multiples of --letters az on the same
// file, and the letter modes against the yardstick; all of these on one
// thread (--jobs 1). Then the default --jobs and --jobs 1 against the
// yardstick on a file, through a pipe and over 10,000 small files (five
// rounds; "--jobs-only": these alone). "--gigabytes N" adds one round over
// an N GB UTF-8 file, for its peak memory.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/generated_file.h"

namespace {

namespace fs = std::filesystem;

struct Run {
    double seconds = 0;
    double peakMebibytes = 0;
};

// Runs the command with its standard output thrown away.
Run RunProcess(const std::vector<std::string>& command) {
    std::fflush(stdout);  // or the child would write our buffer again
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::vector<char*> arguments;
        for (const std::string& word : command) {
            arguments.push_back(const_cast<char*>(word.c_str()));
        }
        arguments.push_back(nullptr);
        execvp(arguments[0], arguments.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    Run run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakMebibytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", command[0].c_str());
        std::exit(1);
    }
    return run;
}

using Command = std::vector<std::string>;

// A command's median run, and the median over the rounds of its time as a
// multiple of the first command's in the same round.
struct Compared {
    Run median;
    double ratio = 0;
};

// The commands run in turn, round after round, so that a slow spell of a
// shared machine slows each of them alike rather than one alone.
std::vector<std::vector<Run>> InTurn(int rounds, const std::vector<Command>& commands) {
    std::vector<std::vector<Run>> runs(commands.size());
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t k = 0; k < commands.size(); ++k) {
            runs[k].push_back(RunProcess(commands[k]));
        }
    }
    return runs;
}

// One command's runs against another's of the same rounds.
Compared Against(std::vector<Run> own, const std::vector<Run>& base) {
    std::vector<double> ratios;
    for (std::size_t round = 0; round < own.size(); ++round) {
        ratios.push_back(own[round].seconds / base[round].seconds);
    }
    std::sort(ratios.begin(), ratios.end());
    std::sort(own.begin(), own.end(),
              [](const Run& a, const Run& b) { return a.seconds < b.seconds; });
    return {own[own.size() / 2], ratios[ratios.size() / 2]};
}

// Each command against the first.
std::vector<Compared> Alternated(int rounds, const std::vector<Command>& commands) {
    const std::vector<std::vector<Run>> runs = InTurn(rounds, commands);
    std::vector<Compared> compared;
    for (const std::vector<Run>& own : runs) {
        compared.push_back(Against(own, runs[0]));
    }
    return compared;
}

// Prose with accented words, about one character in twelve not ASCII, all
// of them in code page 1252.
std::u16string AccentedText(std::size_t characters) {
    static constexpr std::u16string_view kWords[] = {u"the",
                                                     u"caf\u00e9",
                                                     u"na\u00efve",
                                                     u"\u00dcber",
                                                     u"r\u00e9sum\u00e9",
                                                     u"d\u00e9j\u00e0",
                                                     u"vu,",
                                                     u"and",
                                                     u"of",
                                                     u"fianc\u00e9e",
                                                     u"se\u00f1or",
                                                     u"quick",
                                                     u"brown",
                                                     u"fox",
                                                     u"jumps",
                                                     u"over",
                                                     u"lazy",
                                                     u"dog.",
                                                     u"\u201cquote\u201d",
                                                     u"1984",
                                                     u"Tallywick!",
                                                     u"gar\u00e7on",
                                                     u"na\u00efvet\u00e9",
                                                     u"letters",
                                                     u"count",
                                                     u"text",
                                                     u"with",
                                                     u"in"};
    std::u16string text;
    std::uint32_t state = 12345;
    while (text.size() < characters) {
        state = state * 1664525u + 1013904223u;
        text += kWords[(state >> 8) % std::size(kWords)];
        text += (state >> 20) % 11 == 0 ? u"\r\n" : u" ";
    }
    text.resize(characters);
    return text;
}

// French prose as UTF-8: about one letter in twenty-five accented, and one
// word in a hundred with its accent as a combining mark.
std::string FrenchUtf8(std::size_t bytes) {
    static constexpr std::string_view kWords[] = {"le",
                                                  "la",
                                                  "les",
                                                  "de",
                                                  "et",
                                                  "\xC3\xA0",
                                                  "un",
                                                  "une",
                                                  "\xC3\xA9t\xC3\xA9",
                                                  "o\xC3\xB9",
                                                  "d\xC3\xA9j\xC3\xA0",
                                                  "fran\xC3\xA7"
                                                  "ais",
                                                  "for\xC3\xAAt",
                                                  "c\xC5\x93ur",
                                                  "\xC3\xA9l\xC3\xA8ve",
                                                  "tr\xC3\xA8s",
                                                  "maison",
                                                  "ch\xC3\xA2teau",
                                                  "No\xC3\xABl",
                                                  "gar\xC3\xA7on",
                                                  "h\xC3\xB4tel",
                                                  "fen\xC3\xAAtre",
                                                  "qu'il",
                                                  "\xC3\xAAtre",
                                                  "pour",
                                                  "dans",
                                                  "avec",
                                                  "nous",
                                                  "vous",
                                                  "chaque",
                                                  "matin",
                                                  "soleil",
                                                  "pain",
                                                  "rue",
                                                  "ville",
                                                  "enfants",
                                                  "regardent",
                                                  "attendent",
                                                  "passent",
                                                  "devant",
                                                  "e\xCC\x81"
                                                  "cole,",
                                                  "1789",
                                                  "mer."};
    std::string text;
    std::uint32_t state = 54321;
    while (text.size() < bytes) {
        state = state * 1664525u + 1013904223u;
        text += kWords[(state >> 8) % std::size(kWords)];
        text += (state >> 20) % 13 == 0 ? "\n" : " ";
    }
    return text;
}

enum class Form { Utf8, Windows1252, Utf16 };

std::string Encoded(const std::u16string& text, Form form) {
    std::string bytes;
    for (char16_t unit : text) {
        if (form == Form::Utf8) {
            tallywick::bench::AppendUtf8(bytes, unit);
        } else if (form == Form::Utf16) {
            bytes += static_cast<char>(unit & 0xFF);
            bytes += static_cast<char>(unit >> 8);
        } else {
            // The generated text holds Latin-1 letters and curly quotes only.
            bytes += static_cast<char>(unit == u'\u201c' ? 0x93 : unit == u'\u201d' ? 0x94 : unit);
        }
    }
    return bytes;
}

// A file of about `size` bytes: the same generated block over and over.
fs::path WriteFile(const fs::path& folder, const char* name, Form form, std::uint64_t size) {
    const std::string block = Encoded(AccentedText(1 << 22), form);
    const fs::path path = folder / name;
    std::ofstream file(path, std::ios::binary);
    if (form == Form::Utf16) {
        file << "\xFF\xFE";
    }
    for (std::uint64_t written = 0; written < size; written += block.size()) {
        file.write(block.data(), static_cast<std::streamsize>(block.size()));
    }
    return path;
}

std::vector<std::string> Joined(std::vector<std::string> command,
                                const std::vector<std::string>& files) {
    command.insert(command.end(), files.begin(), files.end());
    return command;
}

// The yardstick, --jobs 1 and the default --jobs, alternated.
void PrintJobs(const char* input, const std::vector<Compared>& runs) {
    std::printf(
        "%s: yardstick %.3fs; --jobs 1 %.2fx (peak %.1f MiB); default --jobs %.2fx "
        "(peak %.1f MiB)\n",
        input, runs[0].median.seconds, runs[1].ratio, runs[1].median.peakMebibytes, runs[2].ratio,
        runs[2].median.peakMebibytes);
}

// Every core against one: the report with the default --jobs and with
// --jobs 1 against the yardstick, on a 200 MiB UTF-8 file in the page
// cache, through a pipe, and over 10,000 files of 2 KB.
void MeasureJobs(const fs::path& folder) {
    const fs::path path = WriteFile(folder, "lines.txt", Form::Utf8, std::uint64_t{200} << 20);
    const std::string file = path.string();
    // Once before timing, so that every run finds the file in the page
    // cache with its writing done.
    RunProcess({"sync"});
    RunProcess({BYTE_HISTOGRAM, file});
    PrintJobs("200 MiB UTF-8 file",
              Alternated(5, {{BYTE_HISTOGRAM, file},
                             {TALLYWICK_PROGRAM, "--report", "--jobs", "1", file},
                             {TALLYWICK_PROGRAM, "--report", file}}));

    const std::string cat = "cat '" + file + "' | ";
    PrintJobs("the same through a pipe",
              Alternated(5, {{"sh", "-c", cat + BYTE_HISTOGRAM " -"},
                             {"sh", "-c", cat + TALLYWICK_PROGRAM " --report --jobs 1"},
                             {"sh", "-c", cat + TALLYWICK_PROGRAM " --report"}}));
    fs::remove(path);

    const fs::path corpus = folder / "corpus";
    fs::create_directories(corpus);
    const std::string block = Encoded(AccentedText(1 << 16), Form::Utf8);
    std::vector<std::string> files;
    for (int k = 0; k < 10'000; ++k) {
        files.push_back((corpus / ("part" + std::to_string(k) + ".txt")).string());
        const std::size_t at = static_cast<std::size_t>(k) * 2048 % (block.size() - 2048);
        std::ofstream(files.back(), std::ios::binary).write(block.data() + at, 2048);
    }
    PrintJobs("10,000 files of 2 KB",
              Alternated(5, {Joined({BYTE_HISTOGRAM}, files),
                             Joined({TALLYWICK_PROGRAM, "--report", "--jobs", "1"}, files),
                             Joined({TALLYWICK_PROGRAM, "--report"}, files)}));
    fs::remove_all(corpus);
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::string option = argc >= 2 ? argv[1] : "";
    const std::uint64_t bigGigabytes =
        argc == 3 && option == "--gigabytes" ? std::strtoull(argv[2], nullptr, 10) : 0;
    setenv("LC_ALL", "C.UTF-8", 1);  // wc -m counts UTF-8 characters
    const fs::path folder = fs::temp_directory_path() / "tallywick-report-bench";
    fs::create_directories(folder);
    if (option == "--jobs-only") {
        MeasureJobs(folder);
        fs::remove_all(folder);
        return 0;
    }

    const std::u16string sample = AccentedText(1 << 20);
    const auto nonAscii =
        std::count_if(sample.begin(), sample.end(), [](char16_t c) { return c >= 0x80; });
    std::printf("generated text: one character in %.1f is not ASCII\n",
                static_cast<double>(sample.size()) / static_cast<double>(nonAscii));

    std::printf("%-12s %10s %10s %10s %10s %12s\n", "200 MB file", "yardstick", "report", "wc -m",
                "Python", "report peak");
    struct Case {
        const char* name;
        Form form;
        const char* pythonEncoding;
    };
    for (const Case& c :
         {Case{"UTF-8", Form::Utf8, "utf-8"}, Case{"cp1252", Form::Windows1252, "cp1252"},
          Case{"UTF-16", Form::Utf16, "utf-16"}}) {
        const fs::path path = WriteFile(folder, "input.txt", c.form, 200'000'000);
        const std::vector<Compared> runs =
            Alternated(3, {{BYTE_HISTOGRAM, path.string()},
                           {TALLYWICK_PROGRAM, "--report", "--jobs", "1", path.string()},
                           {"wc", "-m", path.string()}});
        const Run python = RunProcess({"python3", LETTER_COUNTER, path.string(), c.pythonEncoding});
        std::printf("%-12s %9.3fs %9.2fx %9.2fx %9.2fx %9.1f MiB\n", c.name, runs[0].median.seconds,
                    runs[1].ratio, runs[2].ratio, python.seconds / runs[0].median.seconds,
                    runs[1].median.peakMebibytes);
        fs::remove(path);
    }

    {
        const std::string block = FrenchUtf8(std::size_t{1} << 22);
        const fs::path path = folder / "french.txt";
        std::ofstream file(path, std::ios::binary);
        for (std::uint64_t written = 0; written < (std::uint64_t{200} << 20);
             written += block.size()) {
            file.write(block.data(), static_cast<std::streamsize>(block.size()));
        }
        file.close();
        const Command report = {TALLYWICK_PROGRAM, "--report", "--jobs", "1"};
        const auto with = [&](std::initializer_list<std::string> options) {
            Command command = report;
            command.insert(command.end(), options);
            command.push_back(path.string());
            return command;
        };
        // The json report counts the letter pairs too; the yardstick last,
        // for the letter modes against it as well.
        const std::vector<std::vector<Run>> turns = InTurn(3, {with({"--letters", "az"}),
                                                               with({"--letters", "all"}),
                                                               with({"--letters", "folded"}),
                                                               with({"--format", "json"}),
                                                               {BYTE_HISTOGRAM, path.string()}});
        std::vector<Compared> runs;
        for (const std::vector<Run>& own : turns) {
            runs.push_back(Against(own, turns[0]));
        }
        std::printf(
            "200 MiB French, --letters az %.3fs (peak %.1f MiB): --letters all %.2fx (peak "
            "%.1f MiB) --letters folded %.2fx (peak %.1f MiB) --format json %.2fx (peak %.1f "
            "MiB)\n",
            runs[0].median.seconds, runs[0].median.peakMebibytes, runs[1].ratio,
            runs[1].median.peakMebibytes, runs[2].ratio, runs[2].median.peakMebibytes,
            runs[3].ratio, runs[3].median.peakMebibytes);
        const std::vector<Run>& yardstick = turns[4];
        std::printf(
            "200 MiB French against the yardstick %.3fs: --letters az %.2fx, all %.2fx, "
            "folded %.2fx\n",
            Against(yardstick, yardstick).median.seconds, Against(turns[0], yardstick).ratio,
            Against(turns[1], yardstick).ratio, Against(turns[2], yardstick).ratio);
        fs::remove(path);
    }

    MeasureJobs(folder);

    if (bigGigabytes > 0) {
        const fs::path path =
            WriteFile(folder, "big.txt", Form::Utf8, bigGigabytes * 1'000'000'000);
        const std::vector<Compared> runs =
            Alternated(1, {{BYTE_HISTOGRAM, path.string()},
                           {TALLYWICK_PROGRAM, "--report", "--jobs", "1", path.string()},
                           {TALLYWICK_PROGRAM, "--report", path.string()}});
        std::printf(
            "%llu GB UTF-8: yardstick %.1f s, --jobs 1 %.2fx (peak %.1f MiB), default --jobs "
            "%.2fx (peak %.1f MiB)\n",
            static_cast<unsigned long long>(bigGigabytes), runs[0].median.seconds, runs[1].ratio,
            runs[1].median.peakMebibytes, runs[2].ratio, runs[2].median.peakMebibytes);
        fs::remove(path);
    }
    fs::remove_all(folder);
}
