#include "commands/text_file_import.h"

#include "commands/window_operations.h"
#include "files/text_file_input.h"
#include "text/failure.h"

namespace tallywick {

namespace {

// The text box's new text: the old text, CR LF, every item of the file each
// followed by CR LF, and one more CR LF. The items are gathered straight
// behind the old text, so the file's text is never held twice.
std::u16string TextWithImport(ImportWindow& window, const std::filesystem::path& path) {
    TextFileInput input(path);  // read whole and closed again, also on failure
    const std::u16string_view oldText = window.ReadInputText();
    std::u16string newText;
    newText.reserve(oldText.size() + 2 + input.ItemsWithLineEndsBound() + 2);
    newText += oldText;
    newText += u"\r\n";
    while (!input.AtEnd()) {
        input.AppendItem(newText);
        newText += u"\r\n";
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
        window.ReplaceInputText(TextWithImport(window, PathFromUtf8(dialog.FileName())));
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
