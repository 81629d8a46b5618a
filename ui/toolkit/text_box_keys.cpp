// The text box's keys, composed input and context menu.

#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>

#include "ui/toolkit/text_box.h"

namespace tallywick::ui {

namespace {

using Key = QKeySequence::StandardKey;

bool IsTyped(const QKeyEvent& event) {
    const QString text = event.text();
    // Ctrl with Alt is AltGr on Windows, which types.
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // Meta always makes a command. Ctrl makes one only without Alt.
    const bool command =
        modifiers.testFlag(Qt::MetaModifier) ||
        (modifiers.testFlag(Qt::ControlModifier) && !modifiers.testFlag(Qt::AltModifier));
    // A surrogate starts a character beyond the BMP, which isPrint on the first unit alone would
    // reject.
    return !text.isEmpty() && (text.at(0).isPrint() || text.at(0).isSurrogate()) && !command;
}

bool IsLineBreak(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

bool IsVertical(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return true;
        default:
            return false;
    }
}

}  // namespace

bool TextBox::event(QEvent* event) {
    // Keys the box takes are its own, not a shortcut of the window's.
    if (event->type() == QEvent::ShortcutOverride) {
        auto& key = static_cast<QKeyEvent&>(*event);
        std::uint64_t to = 0;
        // Accepting the override hands the key to keyPressEvent instead of a window shortcut. `to`
        // is only needed for MoveOf's signature here. Any Backspace is claimed, Ctrl+Backspace
        // included.
        if (IsTyped(key) || IsLineBreak(key) || MoveOf(key, to) || key.matches(Key::Copy) ||
            key.matches(Key::Cut) || key.matches(Key::Paste) || key.matches(Key::Undo) ||
            key.matches(Key::Redo) || key.matches(Key::SelectAll) || key.matches(Key::Delete) ||
            key.key() == Qt::Key_Backspace) {
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    // Editing commands come first, so Return and Backspace never fall through to the move or
    // typing checks.
    if (Command(*event)) {
        event->accept();
        return;
    }
    const bool vertical = IsVertical(*event);
    // The first of a run of vertical moves records the caret's x, which LinesAway then aims for.
    if (vertical && goalX_ < 0) {
        goalX_ = XOf(caret_);
    }
    std::uint64_t to = 0;
    if (MoveOf(*event, to)) {
        if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
            // Paging scrolls the view by as many lines as the caret moves, one line fewer than
            // fit, so one line stays in sight.
            const int page = std::max(1, VisibleLines() - 1);
            QScrollBar& bar = *verticalScrollBar();
            bar.setValue(bar.value() + (event->key() == Qt::Key_PageUp ? -page : page));
        }
        // The kept x is set again after MoveCaret: a run of Up and Down keeps aiming at the same
        // column, while any other move leaves -1.
        const qreal goal = vertical ? goalX_ : -1;
        MoveCaret(to, event->modifiers().testFlag(Qt::ShiftModifier));
        goalX_ = goal;
        event->accept();
        return;
    }
    if (IsTyped(*event)) {
        Type(event->text(), TextBoxHistory::Kind::Typing);
        event->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

bool TextBox::Command(QKeyEvent& event) {
    if (IsLineBreak(event)) {
        // A line break is a step of its own kind, so it never joins a run of typing.
        Type(QStringLiteral("\n"), TextBoxHistory::Kind::Other);
    } else if (event.matches(Key::DeleteStartOfWord)) {
        Erase(true, true);
    } else if (event.matches(Key::DeleteEndOfWord)) {
        Erase(false, true);
    } else if (event.key() == Qt::Key_Backspace &&
               !event.modifiers().testFlag(Qt::ControlModifier)) {
        Erase(true, false);
    } else if (event.matches(Key::Delete)) {
        Erase(false, false);
    } else if (event.matches(Key::Undo)) {
        Undo();
    } else if (event.matches(Key::Redo)) {
        Redo();
    } else if (event.matches(Key::Cut)) {
        Cut();
    } else if (event.matches(Key::Copy)) {
        Copy();
    } else if (event.matches(Key::Paste)) {
        Paste();
    } else if (event.matches(Key::SelectAll)) {
        SelectAll();
    } else {
        return false;
    }
    return true;
}

void TextBox::inputMethodEvent(QInputMethodEvent* event) {
    // A composition that only replaces text still goes through Type, with an empty string.
    if (!event->commitString().isEmpty() || event->replacementLength() != 0) {
        Type(event->commitString(), TextBoxHistory::Kind::Typing);
    }
    // The preedit is not in the text: paintEvent draws it at the caret until it is committed.
    preedit_ = event->preeditString();
    viewport()->update();
    event->accept();
}

QVariant TextBox::inputMethodQuery(Qt::InputMethodQuery query) const {
    // Input methods see only the caret's line, so every position they are given is counted from
    // its start.
    const std::uint64_t line = text_.LineOf(caret_);
    const std::uint64_t start = text_.LineStart(line);
    switch (query) {
        case Qt::ImEnabled:
            return true;
        case Qt::ImCursorRectangle:
            // PlaceOf gives viewport coordinates; the query wants the widget's own. const_cast is
            // needed because PlaceOf is not const.
            return const_cast<TextBox*>(this)->PlaceOf(caret_).translated(viewport()->pos());
        case Qt::ImFont:
            return font();
        case Qt::ImCursorPosition:
            return static_cast<int>(caret_ - start);
        case Qt::ImAnchorPosition:
            // An anchor on another line is clamped to this line's edge: caret 105, line start 100,
            // anchor 40 gives 0.
            return static_cast<int>(std::clamp(anchor_, start, text_.LineEnd(line)) - start);
        case Qt::ImSurroundingText:
            return TextOf(start, text_.LineEnd(line));
        case Qt::ImCurrentSelection:
            return TextOf(std::min(caret_, anchor_), std::max(caret_, anchor_));
        default:
            return QAbstractScrollArea::inputMethodQuery(query);
    }
}

void TextBox::contextMenuEvent(QContextMenuEvent* event) {
    // Not modal: it closes when used or left, and no one waits for it.
    auto* menu = new QMenu(this);
    // The menu is a child of the box and deletes itself once closed, so each right click builds a
    // fresh one.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool selected = caret_ != anchor_;
    const auto add = [&](const QString& text, Key key, bool enabled, auto run) {
        QAction* action = menu->addAction(text, this, run);
        // The shortcut shows the key beside the entry.
        action->setShortcut(QKeySequence(key));
        action->setEnabled(enabled);
    };
    // Each entry is enabled only where its command can act. Paste is always enabled; Cut, Copy and
    // Delete need a selection.
    add(tr("&Undo"), Key::Undo, CanUndo(), [this] { Undo(); });
    add(tr("&Redo"), Key::Redo, CanRedo(), [this] { Redo(); });
    menu->addSeparator();
    add(tr("Cu&t"), Key::Cut, selected, [this] { Cut(); });
    add(tr("&Copy"), Key::Copy, selected, [this] { Copy(); });
    add(tr("&Paste"), Key::Paste, true, [this] { Paste(); });
    add(tr("Delete"), Key::Delete, selected, [this] { DeleteSelection(); });
    menu->addSeparator();
    add(tr("Select All"), Key::SelectAll, Size() != 0, [this] { SelectAll(); });
    menu->popup(event->globalPos());
}

}  // namespace tallywick::ui
