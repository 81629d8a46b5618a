#include "cli/decipher_command.h"

#include <optional>
#include <string>

#include "cli/input_names.h"
#include "languages/cipher_kind.h"
#include "text/text_decoding.h"
#include "text/wtf8.h"

namespace tallywick::cli {

namespace {

// The text of an input's bytes, decoded as the import decodes a file.
std::u16string TextOf(const std::string& bytes) {
    const DetectedEncoding detected = DetectEncoding(bytes);
    std::u16string text;
    AppendDecoded(text, std::string_view(bytes).substr(detected.byteOrderMarkSize),
                  detected.encoding);
    return text;
}

}  // namespace

int RunDecipher(const CommandLine& command) {
    UseBinaryMode(stdin);
    std::string noKey;
    const int status = WriteOrTell([&] {
        std::string output;
        for (const std::string& name : command.files) {
            std::optional<TextKey> key;
            std::u16string text;
            OnInput(name, [&] { text = TextOf(ContentsOfNamedInput(name)); });
            if (!command.key.empty()) {
                key = TextKey{KeyOfWord(command.key), KeyForm::Vigenere};
            } else {
                const CipherReading reading = ReadCipherOfText(text);
                key = FoundKey(reading);
                if (!key) {
                    noKey = "tallywick: " + OneLineName(name) + ": no key found (" +
                            std::string(CipherKindName(reading.kind)) + ")\n";
                    return std::string();
                }
            }
            output += Wtf8Of(Deciphered(text, key->letters, key->form));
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
