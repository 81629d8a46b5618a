#include "ui/letters/substitution_view.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QLabel>
#include <QTabWidget>

#include "tests/ui/window_test.h"
#include "ui/letters/frequency_guess.h"
#include "ui/letters/frequency_window.h"
#include "ui/letters/substitution_text_view.h"

namespace tallywick::ui {
namespace {

const QString kPlain = QStringLiteral(
    "The old lighthouse keeper climbed the winding stairs every evening to light the lamp.\n"
    "He had done this for forty years, through storms and calm summer nights, and he never "
    "once missed a single evening. The villagers said that ships far out at sea could see his "
    "light from miles away, and many sailors owed their lives to him. On the last night of "
    "winter he wrote a short letter to his son, who worked as a joiner in the city.");

// The cipher letter of each plain letter a to z.
constexpr char kCipherAlphabet[] = "QWERTYUIOPASDFGHJKLZXCVBNM";

// The plain text in capitals, each letter replaced by its cipher letter.
QString Enciphered(const QString& plain) {
    QString cipher = plain.toUpper();
    for (QChar& c : cipher) {
        if (c >= u'A' && c <= u'Z') {
            c = QLatin1Char(kCipherAlphabet[c.unicode() - u'A']);
        }
    }
    return cipher;
}

int Letter(char letter) { return letter - 'A'; }

class SubstitutionViewTest : public WindowTest {
protected:
    // Analyses the text and opens the letters view on its Substitution tab.
    SubstitutionView& Open(const QString& text) {
        TextBox().SetText(text);
        Click("cmdAnalyse");
        window->Results().ShowFrequencies();
        frequencies = window->Results().Frequencies().Window();
        if (frequencies == nullptr) {
            throw std::runtime_error("no frequency window");
        }
        auto& view = In<SubstitutionView>("substitution");
        In<QTabWidget>("tabViews").setCurrentWidget(&view);
        return view;
    }

    template <typename Control>
    Control& In(const QString& name) const {
        auto* control = frequencies->findChild<Control*>(name);
        if (control == nullptr) {
            throw std::runtime_error("no control " + name.toStdString());
        }
        return *control;
    }

    QLineEdit& PlainEdit(char cipher) const {
        return In<QLineEdit>(QStringLiteral("txtPlain") + QLatin1Char(cipher));
    }
    QCheckBox& Lock(char cipher) const {
        return In<QCheckBox>(QStringLiteral("chkLock") + QLatin1Char(cipher));
    }
    QString KeyText() const { return In<QLineEdit>(QStringLiteral("txtKey")).text(); }
    QString Outcome() const { return In<QLabel>(QStringLiteral("lblSolveOutcome")).text(); }

    // Types into an edit as a user would, the window active.
    void Type(QWidget& edit, const QString& keys) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(frequencies));
        edit.setFocus();
        QTest::keyClicks(&edit, keys);
    }

    static bool SolvedInTime(const SubstitutionView& view) {
        const QDeadlineTimer deadline(std::chrono::minutes(1));
        while (view.Solving() && !deadline.hasExpired()) {
            QTest::qWait(10);
        }
        return !view.Solving();
    }

    FrequencyWindow* frequencies = nullptr;
};

TEST_F(SubstitutionViewTest, APlainLetterTypedWhereAnotherHasItMovesThereAndLeavesThatEmpty) {
    SubstitutionView& view = Open(Enciphered(kPlain));
    EXPECT_FALSE(Lock('Z').isEnabled()) << "nothing to lock while undecided";
    Type(PlainEdit('Z'), QStringLiteral("t"));
    Type(PlainEdit('I'), QStringLiteral("h"));
    Type(PlainEdit('T'), QStringLiteral("x"));
    Type(PlainEdit('T'), QStringLiteral("e"));
    EXPECT_EQ(KeyText(), QStringLiteral("????????H??????????E?????T")) << "a letter typed replaces";
    EXPECT_TRUE(Lock('Z').isEnabled());

    Type(PlainEdit('Q'), QStringLiteral("E"));
    EXPECT_EQ(PlainEdit('Q').text(), QStringLiteral("e"));
    EXPECT_EQ(PlainEdit('T').text(), QString()) << "e moved from T to Q";
    EXPECT_EQ(KeyText(), QStringLiteral("????????H???????E????????T"));
    EXPECT_EQ(view.Key().DecidedCount(), 3);

    Lock('I').setChecked(true);
    Type(PlainEdit('I'), QStringLiteral("\b"));
    EXPECT_EQ(KeyText(), QStringLiteral("????????????????E????????T")) << "emptied, undecided";
    EXPECT_FALSE(Lock('I').isChecked());
    EXPECT_FALSE(Lock('I').isEnabled());

    QGuiApplication::clipboard()->clear();
    In<QPushButton>(QStringLiteral("cmdCopyPlain")).click();
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith(QStringLiteral("T?? ??? ????T????? ??????")))
        << copied.toStdString();
    EXPECT_EQ(copied.size(), kPlain.size()) << "LF line ends, as the text had them";
}

TEST_F(SubstitutionViewTest, UndoAndRedoStepThroughTheKeysChangesByButtonAndByKeys) {
    SubstitutionView& view = Open(Enciphered(kPlain));
    QPushButton& undo = In<QPushButton>(QStringLiteral("cmdUndoKey"));
    QPushButton& redo = In<QPushButton>(QStringLiteral("cmdRedoKey"));
    EXPECT_FALSE(undo.isEnabled());
    Type(PlainEdit('Z'), QStringLiteral("t"));
    Type(PlainEdit('T'), QStringLiteral("e"));
    EXPECT_EQ(KeyText(), QStringLiteral("???????????????????E?????T"));

    // In the edit, Ctrl+Z undoes the key, not the edit's own typing.
    QTest::keyClick(&PlainEdit('T'), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(KeyText(), QStringLiteral("?????????????????????????T"));
    EXPECT_EQ(PlainEdit('T').text(), QString());
    undo.click();
    EXPECT_EQ(view.Key(), SubstitutionKey());
    EXPECT_FALSE(undo.isEnabled());
    QTest::keyClick(&PlainEdit('T'), Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(&PlainEdit('T'), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(KeyText(), QStringLiteral("???????????????????E?????T"));
    EXPECT_FALSE(redo.isEnabled());

    undo.click();
    Type(PlainEdit('Q'), QStringLiteral("a"));
    EXPECT_FALSE(redo.isEnabled()) << "a new change drops the change undone";
    undo.click();
    EXPECT_EQ(KeyText(), QStringLiteral("?????????????????????????T"));
}

TEST_F(SubstitutionViewTest, AKeyPastedIsUsedAndOneThatIsNoneIsRefusedWithTheKeyAsItWas) {
    SubstitutionView& view = Open(Enciphered(kPlain));
    QLineEdit& key = In<QLineEdit>(QStringLiteral("txtKey"));
    const QLabel& problem = In<QLabel>(QStringLiteral("lblKeyProblem"));
    Type(key, QString());
    key.selectAll();
    QTest::keyClicks(&key, QStringLiteral("kxvmcnophqrsz?yi?adlegwbuf"));
    EXPECT_EQ(view.Key().Text(), "KXVMCNOPHQRSZ?YI?ADLEGWBUF");
    EXPECT_TRUE(problem.isHidden());

    key.selectAll();
    QTest::keyClicks(&key, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYA"));
    EXPECT_EQ(problem.text(), QStringLiteral("Not a key: A is the plain letter of both A and Z."));
    EXPECT_FALSE(problem.isHidden());
    EXPECT_EQ(view.Key().Text(), "KXVMCNOPHQRSZ?YI?ADLEGWBUF");

    key.selectAll();
    QTest::keyClicks(&key, QStringLiteral("ABC"));
    EXPECT_TRUE(problem.isHidden()) << "not yet a key while it is typed";
    QTest::keyClick(&key, Qt::Key_Return);
    EXPECT_EQ(problem.text(), QStringLiteral("Not a key: a key has 26 characters, one for each of "
                                             "A\u2013Z; this has 3."));
    EXPECT_EQ(key.text(), QStringLiteral("KXVMCNOPHQRSZ?YI?ADLEGWBUF")) << "the key shown again";
}

// Y and W locked as Q and Z, letters the text has none of: the other
// letters can still be solved.
TEST_F(SubstitutionViewTest, SolveKeepsTheLockedLettersAndSolvesTheOthersInOneStep) {
    SubstitutionView& view = Open(Enciphered(kPlain));
    EXPECT_EQ(Outcome(), QStringLiteral("The clues read this text as a simple substitution: "
                                        "Solve looks for its key."));
    const char y = kCipherAlphabet[Letter('Y')];
    const char w = kCipherAlphabet[Letter('W')];
    Type(PlainEdit(y), QStringLiteral("q"));
    Type(PlainEdit(w), QStringLiteral("z"));
    Lock(y).setChecked(true);
    Lock(w).setChecked(true);
    const SubstitutionKey before = view.Key();

    In<QPushButton>(QStringLiteral("cmdSolve")).click();
    EXPECT_TRUE(view.Solving());
    EXPECT_TRUE(In<QPushButton>(QStringLiteral("cmdCancelSolve")).isVisible());
    ASSERT_TRUE(SolvedInTime(view));
    EXPECT_FALSE(In<QPushButton>(QStringLiteral("cmdCancelSolve")).isVisible());
    EXPECT_TRUE(Outcome().startsWith(QStringLiteral("Solved as English (fit -")))
        << Outcome().toStdString();

    const SubstitutionKey& key = view.Key();
    EXPECT_EQ(key.PlainOf(Letter(y)), Letter('Q'));
    EXPECT_EQ(key.PlainOf(Letter(w)), Letter('Z'));
    // A rare letter may take the place of one locked away; no more.
    int wrong = 0;
    for (int plain = 0; plain < 26; ++plain) {
        const char cipher = kCipherAlphabet[plain];
        if (cipher != y && cipher != w && kPlain.contains(QChar(u'a' + plain))) {
            wrong += key.PlainOf(Letter(cipher)) != plain;
        }
    }
    EXPECT_LE(wrong, 1) << key.Text();
    EXPECT_TRUE(Lock(y).isChecked());

    In<QPushButton>(QStringLiteral("cmdUndoKey")).click();
    EXPECT_EQ(view.Key(), before) << "the solution is one step";
}

TEST_F(SubstitutionViewTest, ATextOfTooFewLettersAToZGetsAClearWordAndNoKey) {
    SubstitutionView& view = Open(QStringLiteral(
        "\u0412 \u0441\u0442\u0430\u0440\u043e\u043c \u0434\u043e\u043c\u0435 \u0443 "
        "\u0440\u0435\u043a\u0438 \u0436\u0438\u043b \u0440\u044b\u0431\u0430\u043a."));
    In<QPushButton>(QStringLiteral("cmdSolve")).click();
    EXPECT_FALSE(view.Solving());
    EXPECT_EQ(Outcome(), QStringLiteral("Too few letters A\u2013Z to solve (0 of the 40 it "
                                        "takes): the quadgram tables are of languages written "
                                        "in A\u2013Z."));
    EXPECT_EQ(view.Key(), SubstitutionKey());

    Open(Enciphered(QStringLiteral("Meet me by the old mill at noon.")));
    In<QPushButton>(QStringLiteral("cmdSolve")).click();
    EXPECT_TRUE(Outcome().startsWith(QStringLiteral("Too few letters A\u2013Z to solve (24 of")));
    EXPECT_EQ(view.Key(), SubstitutionKey());
}

TEST_F(SubstitutionViewTest, ClosingTheWindowWhileSolvingStopsTheSearch) {
    QString letters;
    for (int at = 0; at < 3000; ++at) {
        letters += QChar(u'A' + (at * 7 + at / 26) % 26);
        if (at % 6 == 5) {
            letters += u' ';
        }
    }
    SubstitutionView& view = Open(letters);
    In<QPushButton>(QStringLiteral("cmdSolve")).click();
    ASSERT_TRUE(view.Solving());
    frequencies->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window->Results().Frequencies().Window(), nullptr);
}

TEST(FrequencyGuessTest, PairsTheLettersByRankAroundTheLockedOnes) {
    LetterCounts64 counts;
    counts[Letter('Q') + 1] = 30;
    counts[Letter('X') + 1] = 20;
    counts[Letter('B') + 1] = 20;
    counts[Letter('K') + 1] = 5;
    const LanguageProfile& english = LanguageProfiles().front();
    // B and X tie, so B comes first; English's commonest are E, T, A, O.
    EXPECT_EQ(GuessedKey(counts, english, {}).Text(), "?T????????O?????E??????A??");

    SubstitutionKey locked;
    locked.Set(Letter('B'), Letter('E'));
    EXPECT_EQ(GuessedKey(counts, english, locked).Text(), "?E????????O?????T??????A??");
}

TEST(SubstitutionTextViewTest, WrapsLongLinesAtABlankAndPaintsThePlainLettersUnderThem) {
    QWidget holder;
    SubstitutionTextView view(holder);
    const QString word = QString(30, u'W');
    view.SetText(QStringLiteral("Ab, c\r\n\r\n") + word + u' ' + word + u' ' + word +
                 QString(100, u'x') + QStringLiteral("\r\n"));
    ASSERT_EQ(view.RowCount(), 5) << "no empty row after the last line break";
    EXPECT_EQ(view.CipherRow(0), QStringLiteral("Ab, c"));
    EXPECT_EQ(view.CipherRow(1), QString());
    EXPECT_EQ(view.CipherRow(2), word + u' ' + word + u' ') << "wrapped after its last blank";
    EXPECT_EQ(view.CipherRow(3), word + QString(50, u'x')) << "cut where there is no blank";
    EXPECT_EQ(view.CipherRow(4), QString(50, u'x'));

    SubstitutionKey key;
    key.Set(Letter('A'), Letter('T'));
    view.SetKey(key);
    EXPECT_EQ(view.PlainRow(0), QStringLiteral("t\u00b7, \u00b7"));

    // Assistive technology reads the rows in sight, each with its plain text.
    view.resize(600, 400);
    holder.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&holder));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&view);
    ASSERT_NE(accessible, nullptr);
    EXPECT_TRUE(accessible->text(QAccessible::Value)
                    .startsWith(QStringLiteral("Ab, c\nt\u00b7, \u00b7\n\n\n") + word));
}

}  // namespace
}  // namespace tallywick::ui
