#pragma once

// frmInput: the start-up window and the only place of input. Its three
// buttons start the three commands; its Resize keeps the layout.

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "analysis/window_operations.h"
#include "import/import_window.h"
#include "ui/input_window_layout.h"
#include "ui/open_file_dialog.h"
#include "ui/progress_throttle.h"
#include "ui/result_window.h"

class QPlainTextEdit;
class QProgressBar;

namespace tallywick::ui {

class InputWindow final : public QWidget,
                          public WindowOperations,
                          public ImportWindow,
                          private ResizableInputWindow {
    Q_OBJECT

public:
    InputWindow();
    ~InputWindow() override;

    ProgressThrottle& Progress() { return progress_; }

    // Imports each file in order exactly as if it had been chosen with the
    // folder button (paths in UTF-8).
    void ImportFiles(const std::vector<std::string>& paths);
    ResultDisplay& Results() { return results_; }

    // What the analysis run and the import need of the window.
    std::u16string_view ReadInputText() override;
    void ShowMessage(const std::string& prompt, MessageStyle style,
                     const std::string& title) override;
    void SetProgressRange(float minimum, float maximum) override;
    void SetProgressValue(float value) override { progress_.SetValue(value); }
    void SetClipboardText(const std::string& text) override;
    void ShowResults(const ResultRows& rows) override;
    OpenDialog& WinCommon() override { return winCommon_; }
    void ReplaceInputText(std::u16string text) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CreateControls();
    void Analyse();
    void Import();

    // The Resize handler's view of this window.
    float ScaleWidth() override;
    float ScaleHeight() override;
    void SetOuterWidth(float twips) override;
    void SetOuterHeight(float twips) override;
    void SetTextWidth(float twips) override;
    void SetTextHeight(float twips) override;
    void SetProgressBarWidth(float twips) override;
    void MoveProgressBar(float left, float top) override;

    QPlainTextEdit* text_ = nullptr;
    QProgressBar* percentageComplete_ = nullptr;
    ProgressThrottle progress_;
    OpenFileDialog winCommon_;
    ResultDisplay results_;
    // The text handed out by ReadInputText, kept while a command reads it.
    QString readText_;
};

}  // namespace tallywick::ui
