#pragma once

// frmInput: the start-up window and the only place of input. Its three
// buttons start the three commands, F2 opens the letter frequencies of the
// latest analysis; its Resize keeps the layout.

#include <QWidget>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commands/import_window.h"
#include "commands/window_operations.h"
#include "ui/main/input_window_layout.h"
#include "ui/main/result_window.h"
#include "ui/toolkit/long_work.h"
#include "ui/toolkit/open_file_dialog.h"
#include "ui/toolkit/progress_throttle.h"
#include "ui/toolkit/text_box.h"
#include "ui/toolkit/user_input_hold.h"

class QProgressBar;
class QPushButton;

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
    // folder button (paths in UTF-8), each import a command of its own.
    void ImportFiles(const std::vector<std::string>& paths);
    ResultDisplay& Results() { return results_; }

    // What the analysis run and the import need of the window.
    std::u16string_view ReadInputText() override;
    void ShowMessage(const std::string& prompt, MessageStyle style,
                     const std::string& title) override;
    void SetProgressRange(float minimum, float maximum) override;
    void SetProgressValue(float value) override;
    void SetClipboardText(const std::string& text) override;
    void ShowResults(const ResultRows& rows) override;
    OpenDialog& WinCommon() override { return winCommon_; }
    bool ReplaceInputText(std::u16string text) override;
    std::uint64_t TextBoxCapacity() override;
    bool WorkInBackground(const std::function<void(WorkProgress&)>& work) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    // Runs one command; refused while another runs.
    template <typename Command>
    void RunCommand(Command command);
    void Analyse();
    void Import();
    // Drops on the window or the text box: files are taken, text goes to
    // the box, anything else is refused.
    bool TakeDrop(QDropEvent& event, bool overTextBox);
    void ImportDroppedFiles();
    // The bar follows work in the background once it has taken a moment,
    // and the Cancel button shows; a way out the user took is passed on.
    void FollowWork(WorkProgress& progress);
    // After a command: Exit or the close box, taken while it worked.
    void TakeWayOut(const UserInputHold& hold);

    // The Resize handler's view of this window.
    float ScaleWidth() override;
    float ScaleHeight() override;
    void SetOuterWidth(float twips) override;
    void SetOuterHeight(float twips) override;
    void SetTextWidth(float twips) override;
    void SetTextHeight(float twips) override;
    void SetProgressBarWidth(float twips) override;
    void MoveProgressBar(float left, float top) override;

    TextBox* text_ = nullptr;
    QPushButton* exit_ = nullptr;
    // Shown beside the bar while a long import runs.
    QPushButton* cancel_ = nullptr;
    QProgressBar* percentageComplete_ = nullptr;
    ProgressThrottle progress_;
    OpenFileDialog winCommon_;
    ResultDisplay results_;
    LongWork longWork_;
    bool commandRunning_ = false;
    // While a command runs: what the user does waits, but for the ways out.
    UserInputHold* hold_ = nullptr;
    // The analysis looks at the user's events every so many characters, at
    // most once in a while.
    int valuesSinceLook_ = 0;
    std::chrono::steady_clock::time_point lookedAt_;
    // A long import: the bar and the Cancel button show it, from this time.
    std::chrono::steady_clock::time_point workStarted_;
    bool workShown_ = false;
    // Files dropped and not yet imported: a drop finishes first, so that
    // the program it came from is not kept waiting by the import.
    std::vector<std::string> droppedFiles_;
};

}  // namespace tallywick::ui
