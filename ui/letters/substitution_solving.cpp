#include "ui/letters/substitution_solving.h"

#include <QStringList>

#include "substitution/quadgram_tables.h"
#include "ui/toolkit/number_strings.h"

namespace tallywick::ui {

namespace {

// Often enough for a bar that moves smoothly, and for an answer that seems
// immediate.
constexpr int kPollMilliseconds = 40;

QString RuleText(const SpecialKey& rule) {
    switch (rule.kind) {
        case SpecialKey::Kind::Atbash:
            return QStringLiteral("the key is Atbash, the alphabet reversed");
        case SpecialKey::Kind::Keyword:
            return QStringLiteral("the key is a keyword alphabet: keyword %1")
                .arg(QString::fromStdString(rule.keyword));
        case SpecialKey::Kind::Affine:
            break;
    }
    return QStringLiteral("the key is affine: a = %1, b = %2").arg(rule.a).arg(rule.b);
}

// "English, French ... or Spanish".
QString LanguagesSolvedIn() {
    QStringList names;
    for (const QuadgramTable& table : QuadgramTables()) {
        names << QString::fromUtf8(table.language.data(),
                                   static_cast<qsizetype>(table.language.size()));
    }
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

}  // namespace

SubstitutionSolving::SubstitutionSolving(LetterSequence words, const SubstitutionKey& locked,
                                         QObject& parent)
    : QObject(&parent), thread_([this, words = std::move(words), locked] {
          SolveRequest request;
          request.locked = locked;
          request.progress = [this](double done) { done_ = done; };
          request.stop = &stop_;
          solution_ = SolveSubstitution(words, request);
          finished_ = true;
      }) {
    connect(&poll_, &QTimer::timeout, this, &SubstitutionSolving::Poll);
    poll_.start(kPollMilliseconds);
}

SubstitutionSolving::~SubstitutionSolving() {
    Stop();
    thread_.join();
}

void SubstitutionSolving::Poll() {
    if (!finished_) {
        Q_EMIT Progressed(done_);
        return;
    }
    poll_.stop();
    Q_EMIT Finished(solution_);
}

QString SolutionText(const SubstitutionSolution& solution) {
    if (solution.language == nullptr) {
        return solution.stopped ? QStringLiteral(
                                      "Stopped before any language's quadgrams read the text: the "
                                      "key is as it was.")
                                : QStringLiteral(
                                      "No language's quadgrams read this text: it is not a simple "
                                      "substitution of %1. The key is as it was.")
                                      .arg(LanguagesSolvedIn());
    }
    QString text =
        QStringLiteral("%1 as %2 (fit %3)")
            .arg(solution.stopped ? QStringLiteral("Stopped: the best key so far reads")
                                  : QStringLiteral("Solved"),
                 QString::fromUtf8(solution.language->language.data(),
                                   static_cast<qsizetype>(solution.language->language.size())),
                 TwoDecimals(solution.fit));
    if (solution.special) {
        text += QStringLiteral("; ") + RuleText(*solution.special);
    }
    return text + QLatin1Char('.');
}

QString TooFewLettersText(int letters) {
    return QStringLiteral(
               "Too few letters A\u2013Z to solve (%1 of the %2 it takes): the quadgram tables "
               "are of languages written in A\u2013Z.")
        .arg(letters)
        .arg(kLettersToSolve);
}

}  // namespace tallywick::ui
