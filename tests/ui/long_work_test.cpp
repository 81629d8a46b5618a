// While a command reads a file or counts a text, the pointer is busy; it is
// back before any message box and after the command, and nothing that
// arrives meanwhile starts a second command inside the first.

#include <QClipboard>
#include <QCursor>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

#include "tests/support/temporary_folder.h"
#include "tests/ui/window_test.h"

namespace tallywick::ui {
namespace {

class LongWorkTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ShowWindow();
        messageBoxAnswer.Set([this](const MessageBoxRequest& request) {
            messages.push_back(request);
            pointerAtMessages.push_back(Pointer());
        });
    }

    // The override pointer, or -1 for none.
    static int Pointer() {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        return cursor == nullptr ? -1 : cursor->shape();
    }

    // Records the pointer whenever the text box's text changes.
    void WatchTheTextBox() {
        QObject::connect(&TextBox(), &ui::TextBox::textChanged, window.get(),
                         [this] { pointerAtWork.push_back(Pointer()); });
    }

    TemporaryFolder folder;
    std::vector<int> pointerAtWork;
    std::vector<int> pointerAtMessages;
};

TEST_F(LongWorkTest, TheImportShowsTheBusyPointerOnlyWhileItReads) {
    WatchTheTextBox();
    dialogAnswer = folder.Write("a.txt", "a\r\n");
    openDialogAnswer.Set([this](const QStringList&) {
        pointerAtMessages.push_back(Pointer());  // the dialog: a normal pointer
        return dialogAnswer;
    });
    Click("cmdOpen");
    ASSERT_FALSE(pointerAtWork.empty());
    EXPECT_EQ(pointerAtWork, std::vector<int>(pointerAtWork.size(), Qt::WaitCursor));
    EXPECT_EQ(pointerAtMessages, (std::vector<int>{-1, -1}));
    EXPECT_EQ(Pointer(), -1);
}

TEST_F(LongWorkTest, AFailedImportGivesThePointerBackBeforeItsMessage) {
    dialogAnswer = (folder.Path() / "missing.txt").string();
    Click("cmdOpen");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(pointerAtMessages, std::vector<int>{-1});
    EXPECT_EQ(Pointer(), -1);
}

TEST_F(LongWorkTest, TheAnalysisShowsTheBusyPointerWhileItCounts) {
    std::vector<int> pointerAtClipboard;
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, window.get(),
                     [&] { pointerAtClipboard.push_back(Pointer()); });
    window->ReplaceInputText(u"abc");
    Click("cmdAnalyse");
    ASSERT_FALSE(pointerAtClipboard.empty());
    EXPECT_EQ(pointerAtClipboard.back(), Qt::WaitCursor);
    EXPECT_EQ(Pointer(), -1);

    window->ReplaceInputText(u"");
    Click("cmdAnalyse");
    EXPECT_EQ(pointerAtMessages, std::vector<int>{-1}) << "the empty-text warning";
    EXPECT_EQ(Pointer(), -1);
}

TEST_F(LongWorkTest, NothingQueuedDuringAnImportStartsASecondCommand) {
    const std::string other = folder.Write("other.txt", "other\r\n");
    dialogAnswer = folder.Write("a.txt", "a\r\n");
    openDialogAnswer.Set([&](const QStringList&) {
        // A click on Analyse queued, and a file dropped, while the dialog
        // closes: the repaint before the reading lets both through.
        auto& analyse = Find<QPushButton>("cmdAnalyse");
        const QPointF centre = QRectF(analyse.rect()).center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QCoreApplication::postEvent(
                &analyse, new QMouseEvent(type, centre, analyse.mapToGlobal(centre), Qt::LeftButton,
                                          Qt::LeftButton, Qt::NoModifier));
        }
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(other))});
        QDropEvent drop(QPointF(20, 3), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &drop);
        EXPECT_FALSE(drop.isAccepted()) << "a drop during a command is refused";
        return dialogAnswer;
    });
    Click("cmdOpen");
    QCoreApplication::processEvents();

    EXPECT_EQ(window->Results().Window(), nullptr) << "no analysis ran";
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "File import");
    EXPECT_EQ(BoxText(), u"\r\na\r\n\r\n");
}

}  // namespace
}  // namespace tallywick::ui
