#include "text_file_import.h"

#include <new>

#include "failure.h"
#include "number_text.h"
#include "text_file_input.h"
#include "window_operations.h"

namespace tallywick {

namespace {

constexpr int kCancelWasSelected = 32755;

std::filesystem::path PathOf(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// Every item of the file, each followed by CR LF. The file is closed when
// this returns, also when reading failed.
std::u16string ReadImportedText(const std::filesystem::path& path) {
    TextFileInput input(path);
    std::u16string importedText;
    std::u16string item;
    while (!input.AtEnd()) {
        input.ReadItem(item);
        importedText += item;
        importedText += u"\r\n";
    }
    return importedText;
}

void AppendToTextBox(ImportWindow& window, std::u16string importedText) {
    const std::u16string_view oldText = window.ReadInputText();
    std::u16string newText;
    newText.reserve(oldText.size() + importedText.size() + 4);
    newText += oldText;
    newText += u"\r\n";
    newText += importedText;
    newText += u"\r\n";
    importedText = {};
    window.ReplaceInputText(newText);
}

void ReportFailure(ImportWindow& window, int number, const std::string& description) {
    window.ShowMessage("File failed to open:\r" + description, kMessageStyleNoIcon,
                       "Error" + NumberText(std::int64_t{number}) + " occured");
}

}  // namespace

void ImportTextFile(ImportWindow& window) {
    try {
        OpenDialog& dialog = window.WinCommon();
        dialog.SetFilter(kImportFilter);
        dialog.SetCancelError(true);
        dialog.ShowOpen();
        AppendToTextBox(window, ReadImportedText(PathOf(dialog.FileName())));
        window.ShowMessage(dialog.FileName() + "\rhas been imported sucessfully",
                           kMessageStyleNoIcon, "File import");
    } catch (const Failure& failure) {
        if (failure.Number() != kCancelWasSelected) {
            ReportFailure(window, failure.Number(), failure.Description());
        }
    } catch (const std::bad_alloc&) {
        ReportFailure(window, 7, "Out of memory");
    }
}

}  // namespace tallywick
