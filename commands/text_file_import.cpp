#include "commands/text_file_import.h"

#include <filesystem>
#include <string>

#include "commands/window_operations.h"
#include "files/text_file_input.h"
#include "text/failure.h"

namespace tallywick {

namespace {

// Of the bar, the read takes the first 40 %, the items up to 85 %: the text
// box finds the lines of the text it takes over in the rest of a long
// import's time (ImportWindow::ReplaceInputText). The read is not the
// cheap part it looks: the file's bytes land in memory never touched
// before, and on some machines a page's first touch costs more than
// copying it.
constexpr std::uint64_t kReadEnd = 400;
constexpr std::uint64_t kItemsEnd = 850;
constexpr std::uint64_t kBarEnd = 1000;

std::uint64_t Share(std::uint64_t done, std::uint64_t total, std::uint64_t of) {
    return total == 0 ? of : static_cast<std::uint64_t>(static_cast<double>(done) /
                                                        static_cast<double>(total) *
                                                        static_cast<double>(of));
}

// A file that the text box could not hold is refused before it is read:
// each of its bytes gives the box at most one character, and the import
// adds two line breaks.
void RefuseWhatCannotFit(const std::filesystem::path& path, std::size_t textNow,
                         std::uint64_t capacity) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || (size <= capacity && capacity - size >= textNow + 2)) {
        return;  // or the read tells why not
    }
    throw Failure(failures::kOutOfMemory.number,
                  "This file is too large for the text box: " +
                      std::to_string(size) +
                      " bytes, where the box holds at most " +
                      std::to_string(capacity) +
                      " characters on this computer (" +
                      std::to_string(textNow) +
                      " of them in use now).\r\"tallywick --report FILE\" counts the letters of a "
                      "file of any size.");
}

// The text box's new text: the old text, CR LF, every item of the file each
// followed by CR LF, and one more CR LF. The items are gathered straight
// behind the old text, so the file's text is never held twice.
std::u16string TextWithImport(std::u16string_view oldText, const std::filesystem::path& path,
                              WorkProgress& progress) {
    TextFileInput input(path, [&progress](std::uint64_t read, std::uint64_t size) {
        progress.StopIfAsked();
        progress.Reached(Share(read, size, kReadEnd), kBarEnd);
    });
    // Room for typing besides: the text box edits the text where it lies,
    // and takes that room as it is, with no copy of the text.
    constexpr std::size_t kRoomToType = std::size_t{1} << 20;
    std::u16string newText;
    newText.reserve(oldText.size() + 2 + input.ItemsWithLineEndsBound() + 2 + kRoomToType);
    newText += oldText;
    newText += u"\r\n";
    for (std::uint32_t items = 1; !input.AtEnd(); ++items) {
        input.AppendItem(newText);
        newText += u"\r\n";
        if (items % 4096 == 0) {
            progress.StopIfAsked();
            const TextFileInput::Reached reached = input.ItemsRead();
            progress.Reached(kReadEnd + Share(reached.done, reached.total, kItemsEnd - kReadEnd),
                             kBarEnd);
        }
    }
    newText += u"\r\n";
    return newText;
}

// nameTheFile: the failure message begins with the file's name.
void Import(ImportWindow& window, OpenDialog& dialog, bool nameTheFile) {
    try {
        dialog.SetFilter(kImportFilter);
        dialog.SetCancelError(true);
        dialog.ShowOpen();
        const std::filesystem::path path = PathFromUtf8(dialog.FileName());
        const std::u16string_view oldText = window.ReadInputText();
        RefuseWhatCannotFit(path, oldText.size(), window.TextBoxCapacity());
        std::u16string newText;
        if (!window.WorkInBackground([&](WorkProgress& progress) {
                newText = TextWithImport(oldText, path, progress);
            }) ||
            !window.ReplaceInputText(std::move(newText))) {
            return;  // stopped by the user: the text box as it was
        }
        window.ShowMessage(dialog.FileName() + "\rhas been imported sucessfully",
                           MessageStyle::NoIcon, "File import");
    } catch (const std::exception& exception) {
        const Failure failure = AsFailure(exception);
        if (!failure.Is(failures::kCancelWasSelected)) {
            const std::string name = nameTheFile ? dialog.FileName() + "\r" : std::string();
            window.ShowMessage(name + "File failed to open:\r" + failure.Description(),
                               MessageStyle::NoIcon, FailureTitle(failure));
        }
    }
}

}  // namespace

void ImportTextFile(ImportWindow& window) { ImportTextFile(window, window.WinCommon()); }

void ImportTextFile(ImportWindow& window, OpenDialog& dialog) { Import(window, dialog, false); }

void ImportChosenFile(ImportWindow& window, const std::string& path) {
    ChosenFile chosen(path);
    Import(window, chosen, true);
}

}  // namespace tallywick
