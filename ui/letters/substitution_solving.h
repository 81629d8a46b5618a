#pragma once

// A simple substitution solved on a thread of its own, so that the window
// stays responsive for the second or so it takes: the thread leaves its
// progress and its answer in atomics, and a timer on the window's thread
// reads them, so no Qt object is touched from the thread.

#include <QObject>
#include <QString>
#include <QTimer>
#include <atomic>
#include <thread>

#include "counting/letter_sequence.h"
#include "substitution/substitution_solver.h"

namespace tallywick::ui {

class SubstitutionSolving final : public QObject {
    Q_OBJECT

public:
    // Starts at once; the decided letters of `locked` are kept.
    SubstitutionSolving(LetterSequence words, const SubstitutionKey& locked, QObject& parent);
    // Stops the search and waits for the thread: a window closed mid-way
    // leaves nothing running.
    ~SubstitutionSolving() override;

    // The best key so far is the answer.
    void Stop() { stop_ = true; }

Q_SIGNALS:
    // The share of the work done, 0 to 1.
    void Progressed(double done);
    void Finished(const SubstitutionSolution& solution);

private:
    void Poll();

    QTimer poll_;
    std::atomic<bool> stop_ = false;
    std::atomic<double> done_ = 0;
    std::atomic<bool> finished_ = false;
    // Written by the thread before finished_, read only after it.
    SubstitutionSolution solution_;
    // Last: it starts once the rest is made.
    std::thread thread_;
};

// What the user is told of a solution: the language and the fit, and the
// rule that makes the key, if any; or why the key was not changed.
QString SolutionText(const SubstitutionSolution& solution);

// Why a text with this many letters A-Z is not solved.
QString TooFewLettersText(int letters);

}  // namespace tallywick::ui
