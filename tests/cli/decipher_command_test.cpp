// tallywick --decipher and the json report of a text of several alphabets:
// the key the clues find, a key given, and no key found.

#include <gtest/gtest.h>

#include <string>

#include "languages/periodic_key.h"
#include "tests/cli/program_run.h"
#include "tests/support/temporary_folder.h"
#include "text/wtf8.h"

namespace tallywick::cli {
namespace {

// English of my own, with an accented word that the key passes over.
constexpr const char* kPlain =
    "The old lighthouse keeper climbed the spiral stairs every evening before the sun went "
    "down, carrying a tin of oil, a rag and a small brass key that opened the lamp room.\n"
    "From the gallery he could see the whole bay: the fishing boats coming home, the gulls "
    "circling over the harbour wall, a caf\xC3\xA9 on the quay, and far out, the grey line "
    "where the sea met the sky. He had kept the light burning for thirty years, through "
    "storms that shook the glass and calm nights when the water lay flat as a mirror.\n";

// The plain text enciphered: deciphering in variant Beaufort is enciphering
// in Vigenère.
std::string Enciphered(std::string_view key, KeyForm form) {
    return Wtf8Of(Deciphered(Utf16OfWtf8(kPlain), KeyOfWord(key),
                             form == KeyForm::Vigenere          ? KeyForm::VariantBeaufort
                             : form == KeyForm::VariantBeaufort ? KeyForm::Vigenere
                                                                : KeyForm::Beaufort));
}

TEST(Decipher, WritesTheTextWithTheKeyItsCluesFindInEachForm) {
    TemporaryFolder folder;
    for (const KeyForm form : {KeyForm::Vigenere, KeyForm::Beaufort, KeyForm::VariantBeaufort}) {
        const std::string cipher = folder.Write("cipher.txt", Enciphered("LEMON", form));
        const ProgramRun run = RunProgram("--decipher " + Quoted(cipher));
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, kPlain) << KeyFormName(form);
        const ProgramRun report = RunProgram("--report --format json " + Quoted(cipher));
        EXPECT_NE(report.out.find("  \"cipherKind\": \"" + std::string(KeyFormName(form)) +
                                  "\",\n  \"vigenere\": {\"key\": \"LEMON\", \"period\": 5, "
                                  "\"form\": \"" +
                                  std::string(KeyFormName(form)) +
                                  "\", \"language\": \"English\", \"chiSquared\": "),
                  std::string::npos)
            << report.out;
        EXPECT_NE(report.out.find("\"periodIndexes\": {\"2\": "), std::string::npos);
    }
}

TEST(Decipher, TakesAKeyGivenAndReadsStandardInput) {
    TemporaryFolder folder;
    const std::string cipher = folder.Write("cipher.txt", Enciphered("QUARTZ", KeyForm::Vigenere));
    EXPECT_EQ(RunProgram("--decipher --key quartz " + Quoted(cipher)).out, kPlain);
#ifndef _WIN32
    const ProgramRun piped = RunProgram("--decipher", "cat " + Quoted(cipher) + " | ");
    EXPECT_EQ(piped.status, 0) << piped.err;
    EXPECT_EQ(piped.out, kPlain);
#endif
    // One letter is a Caesar shift: D was written for A.
    EXPECT_EQ(RunProgram("--decipher --key D " + Quoted(folder.Write("c.txt", "Wkh fdw.\n"))).out,
              "The cat.\n");
}

TEST(Decipher, TellsATextWithoutAKeyAndWritesNothing) {
    TemporaryFolder folder;
    const ProgramRun run = RunProgram("--decipher " + Quoted(folder.Write("plain.txt", kPlain)));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("plain.txt: no key found (plain)\n"), std::string::npos) << run.err;
    EXPECT_EQ(RunProgram("--decipher --key L3MON").status, 2);
    EXPECT_EQ(RunProgram("--report --key LEMON").status, 2);
}

// The plain text in a simple substitution, Atbash: A written as Z, B as Y.
std::string InAtbash() {
    std::string cipher = kPlain;
    for (char& c : cipher) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>('z' - (c - 'a'));
        } else if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>('Z' - (c - 'A'));
        }
    }
    return cipher;
}

TEST(Decipher, SolvesASimpleSubstitutionAndTakesItsKeyOf26Letters) {
    TemporaryFolder folder;
    const std::string cipher = Quoted(folder.Write("atbash.txt", InAtbash()));
    const ProgramRun run = RunProgram("--decipher " + cipher);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, kPlain);
    const ProgramRun report = RunProgram("--report --format json " + cipher);
    EXPECT_NE(report.out.find("  \"cipherKind\": \"substitution\",\n  \"vigenere\": null,\n"
                              "  \"substitution\": {\"key\": \"ZYXWVUTSRQPONMLKJIHGFEDCBA\", "
                              "\"language\": \"English\", \"special\": \"atbash\"},\n"),
              std::string::npos)
        << report.out;
    EXPECT_EQ(RunProgram("--decipher --key zyxwvutsrqponmlkjihgfedcba " + cipher).out, kPlain);
    // A letter twice is neither a Vigenère key's word nor a substitution's.
    EXPECT_EQ(RunProgram("--decipher --key ZYXWVUTSRQPONMLKJIHGFEDCB? " + cipher).status, 0);
    EXPECT_EQ(RunProgram("--decipher --key ZYXWVUTSRQPONMLKJIHGFEDCZ? " + cipher).status, 2);
}

}  // namespace
}  // namespace tallywick::cli
