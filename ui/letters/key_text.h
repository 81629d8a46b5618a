#pragma once

// The key of a simple substitution as a line of text, "QWERTY...": the
// plain letter of A, of B, and so on, '?' where undecided.

#include <QString>

namespace tallywick::ui {

// Why a line is no key, in a few words; empty where it is one.
QString KeyTextProblem(const QString& text);

}  // namespace tallywick::ui
