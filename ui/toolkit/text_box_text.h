#pragma once

#include <QString>
#include <functional>
#include <string>
#include <string_view>

class QPlainTextEdit;

namespace tallywick::ui {

// The whole text of a text box with every line break as CR LF: the ends of
// its blocks (Return, pasted or imported line ends) and the line separators
// that Shift+Return puts inside a block alike. One linear pass.
QString TextWithCrLf(const QPlainTextEdit& box);

// A view of a text's UTF-16 code units, valid while the text is unchanged.
std::u16string_view ViewOf(const QString& text);

// Replaces the whole text of the box with one edit that Ctrl+Z takes back,
// leaving what was typed before it undoable. CR LF, a lone CR and a lone LF
// each become one line break of the box. `boxText` is the box's text as
// TextWithCrLf gave it: a new text that begins with it only adds its rest
// at the end, which costs the box and its undo record no more than the rest.
// The box takes the text a piece of whole lines at a time, and `taken` is
// told after each how many of how many characters it has; when it answers
// false the box is left as it was, with nothing to redo. The caret goes to
// the start, as after any replacement. True once the box has the text.
using PieceTaken = std::function<bool(std::size_t taken, std::size_t total)>;
bool ReplaceText(QPlainTextEdit& box, QString&& boxText, std::u16string&& text,
                 const PieceTaken& taken);

}  // namespace tallywick::ui
