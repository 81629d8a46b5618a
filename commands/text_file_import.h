#pragma once

#include <string>

#include "commands/import_window.h"

namespace tallywick {

// The filter the open dialog offers: text files first, then every file.
inline constexpr const char* kImportFilter = "Text files (*.txt)|*.txt|All files (*.*)|*.*";

// Lets the user choose a text file and appends its items to the text box, one
// line per item, after a line break and followed by one. A cancel ends it
// silently; any other failure is reported and leaves the text box as it was.
void ImportTextFile(ImportWindow& window);

// The same import with another dialog in the place of WinCommon.
void ImportTextFile(ImportWindow& window, OpenDialog& dialog);

// The same import of a file dropped on the window or named at start-up. Its
// failure message names the file, which no dialog has just shown.
void ImportChosenFile(ImportWindow& window, const std::string& path);

// A dialog that the user has already answered: its file is imported exactly
// as if it had been chosen.
class ChosenFile final : public OpenDialog {
public:
    explicit ChosenFile(std::string path) : path_(std::move(path)) {}

    void SetFilter(const std::string&) override {}
    void SetCancelError(bool) override {}
    void ShowOpen() override {}
    std::string FileName() const override { return path_; }

private:
    std::string path_;
};

}  // namespace tallywick
