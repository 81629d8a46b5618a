#pragma once

#include <QStringList>
#include <functional>
#include <optional>
#include <string>

#include "commands/import_window.h"
#include "ui/toolkit/test_answer.h"

class QWidget;

namespace tallywick::ui {

// The open-file dialog. Like the dialog users know, it accepts a typed name
// of a file that does not exist: the open that follows reports it. It starts
// in the folder of the last dialog (dialog_folder.h).
class OpenFileDialog final : public OpenDialog {
public:
    // `chosen` runs once the user has chosen a file, before ShowOpen returns
    // to the reading that follows.
    OpenFileDialog(QWidget& owner, std::function<void()> chosen)
        : owner_(owner), chosen_(std::move(chosen)) {}

    void SetFilter(const std::string& filter) override { filter_ = filter; }
    void SetCancelError(bool cancelError) override { cancelError_ = cancelError; }
    void ShowOpen() override;
    std::string FileName() const override { return fileName_; }

    // The filter as the Qt dialog takes it: one "Name (patterns)" per entry.
    static QStringList NameFilters(const std::string& filter);

private:
    std::optional<std::string> AskUser() const;

    QWidget& owner_;
    std::function<void()> chosen_;
    std::string filter_;
    bool cancelError_ = false;
    std::string fileName_;
};

// Tests answer the open dialog here: given the name filters, a path, or no
// value for a cancel.
inline TestAnswer<std::optional<std::string>(const QStringList& nameFilters)> openDialogAnswer;

}  // namespace tallywick::ui
