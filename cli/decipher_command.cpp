/*
 * Deciphers each named input and writes all the plain texts together, or says why it cannot. Each
 * input's bytes are decoded as a file import decodes them. A key given as substitution text is
 * used as a substitution, and any other given key as a Vigenère word. With no key, the text's own
 * clues choose one, or the text is solved as a simple substitution.
 */
#include "cli/decipher_command.h"

#include <optional>
#include <string>

#include "cli/input_names.h"
#include "languages/cipher_kind.h"
#include "substitution/substitution_solver.h"
#include "text/text_decoding.h"
#include "text/wtf8.h"

namespace tallywick::cli {

namespace {

// The text of an input's bytes, decoded as the import decodes a file.
std::u16string TextOf(const std::string& bytes) {
    const DetectedEncoding detected = DetectEncoding(bytes);
    std::u16string text;
    // The first byteOrderMarkSize bytes are skipped, so a byte order mark never reaches the text.
    AppendDecoded(text, std::string_view(bytes).substr(detected.byteOrderMarkSize),
                  detected.encoding);
    return text;
}

// The text deciphered with the key its clues find: a shift, a key of
// several alphabets, or a simple substitution solved.
std::optional<std::u16string> DecipheredByClues(const std::u16string& text,
                                                const CipherReading& reading) {
    if (const std::optional<TextKey> key = FoundKey(reading)) {
        return Deciphered(text, key->letters, key->form);
    }
    // A key found from the clues comes first. The solver runs only when the reading names a simple
    // substitution, and its solution is used only when it names a language.
    if (reading.kind == CipherKind::Substitution) {
        const SubstitutionSolution solved = SolveSubstitution(SequenceOf(text));
        if (solved.language != nullptr) {
            return DecipheredBySubstitution(text, solved.key);
        }
    }
    return std::nullopt;
}

}  // namespace

int RunDecipher(const CommandLine& command) {
    UseBinaryMode(stdin);
    const std::optional<SubstitutionKey> givenSubstitution = SubstitutionKeyOfText(command.key);
    std::string noKey;
    const int status = WriteOrTell([&] {
        std::string output;
        for (const std::string& name : command.files) {
            std::u16string text;
            OnInput(name, [&] { text = TextOf(ContentsOfNamedInput(name)); });
            if (givenSubstitution) {
                output += Wtf8Of(DecipheredBySubstitution(text, *givenSubstitution));
            } else if (!command.key.empty()) {
                output += Wtf8Of(Deciphered(text, KeyOfWord(command.key), KeyForm::Vigenere));
            } else {
                const CipherReading reading = ReadCipherOfText(text);
                const std::optional<std::u16string> plain = DecipheredByClues(text, reading);
                // One input without a key ends the loop and drops the output gathered so far. The
                // message is then written to standard error, and the command returns 1 whatever
                // WriteOrTell gave.
                if (!plain) {
                    noKey = "tallywick: " + OneLineName(name) + ": no key found (" +
                            std::string(CipherKindName(reading.kind)) + ")\n";
                    return std::string();
                }
                output += Wtf8Of(*plain);
            }
        }
        return output;
    });
    if (!noKey.empty()) {
        WriteAll(stderr, noKey);
        return 1;
    }
    return status;
}

}  // namespace tallywick::cli
