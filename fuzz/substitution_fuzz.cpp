// Any bytes as a ciphertext, the first 26 as letters locked (or not) before
// a solve: the solve ends, its key stays one to one, keeps every locked
// letter, reads back from its text, and deciphers the text to as many
// characters.

#include <cstddef>
#include <cstdint>
#include <string>

#include "counting/letter_sequence.h"
#include "fuzz/fuzz_check.h"
#include "substitution/substitution_solver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tallywick;
    SolveRequest request;
    // One language: the search is the same in each, and six times as many
    // inputs are tried.
    request.language = &QuadgramModels().front();
    std::size_t at = 0;
    for (; at < size && at < 26; ++at) {
        // 26 of every 27 byte values lock the letter as some plain letter.
        if (data[at] % 27 != 26) {
            request.locked.Set(static_cast<int>(at), data[at] % 27);
        }
    }
    std::u16string text;
    for (; at < size; ++at) {
        text += static_cast<char16_t>(data[at]);
    }
    const SubstitutionSolution solved = SolveSubstitution(SequenceOf(text), request);
    for (int cipher = 0; cipher < 26; ++cipher) {
        if (solved.key.Decided(cipher)) {
            CHECK(solved.key.CipherOf(solved.key.PlainOf(cipher)) == cipher);
        }
        if (request.locked.Decided(cipher) && solved.language != nullptr) {
            CHECK(solved.key.PlainOf(cipher) == request.locked.PlainOf(cipher));
        }
    }
    CHECK(SubstitutionKeyOfText(solved.key.Text()) == solved.key);
    CHECK(DecipheredBySubstitution(text, solved.key).size() == text.size());
    return 0;
}
