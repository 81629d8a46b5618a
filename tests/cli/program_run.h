#pragma once

// Runs the built program as a user's shell would and gives what it wrote and
// its exit status. POSIX only.

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tallywick::cli {

struct ProgramRun {
    std::string out;
    std::string err;
    int status = -1;
};

// A name the shell takes as one word, whatever it holds.
inline std::string Quoted(const std::string& word) {
    std::string quoted = "'";
    for (char c : word) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// `before` comes in front of the program (a pipe, variables); `arguments`
// after it, already quoted where needed.
inline ProgramRun RunProgram(const std::string& arguments, const std::string& before = "") {
    const std::filesystem::path errFile =
        std::filesystem::temp_directory_path() /
        ("tallywick-cli-test-stderr-" + std::to_string(::getpid()));
    const std::string command = before + " " + Quoted(TALLYWICK_PROGRAM) + " " + arguments + " 2>" +
                                Quoted(errFile.string());
    ProgramRun run;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    std::array<char, 1 << 16> buffer;
    while (const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
        run.out.append(buffer.data(), read);
    }
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream errors(errFile, std::ios::binary);
    run.err.assign(std::istreambuf_iterator<char>(errors), {});
    std::filesystem::remove(errFile);
    return run;
}

}  // namespace tallywick::cli
