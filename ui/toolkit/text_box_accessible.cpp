/*
 * Exposes the text box to assistive technology as one editable multi-line text. Queries read the
 * TextBox through its public methods, and changes go through Select or Edit, so snapping, undo and
 * textChanged apply as they do for the keyboard. Offset and Position convert between the int
 * offsets of Qt's interfaces and the box's 64-bit positions, clamping both ways.
 * InstallTextBoxAccessibility registers this interface for TextBox.
 */
#include "ui/toolkit/text_box_accessible.h"

#include <QAccessibleWidget>
#include <QScrollBar>
#include <algorithm>
#include <climits>

#include "ui/toolkit/accessible_factory.h"
#include "ui/toolkit/text_box.h"

namespace tallywick::ui {

namespace {

// Offsets here are int: a text beyond INT_MAX units shows its start.
class AccessibleTextBox final : public QAccessibleWidget,
                                public QAccessibleTextInterface,
                                public QAccessibleEditableTextInterface {
public:
    explicit AccessibleTextBox(TextBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override {
        // The Value is a copy of the whole text, as large as the text itself.
        if (kind == QAccessible::Value) {
            return Box().TextOf(0, Box().Size());
        }
        return QAccessibleWidget::text(kind);
    }

    // Both text interfaces are this same object, each reached through its matching base so that
    // the pointer is the right one.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (type == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        // The box has at most one selection, at index 0. For any other index, or with the caret on
        // the anchor, the range reported is 0 to 0.
        if (index == 0 && Box().Caret() != Box().Anchor()) {
            *start = Offset(std::min(Box().Caret(), Box().Anchor()));
            *end = Offset(std::max(Box().Caret(), Box().Anchor()));
        }
    }
    int selectionCount() const override { return Box().Caret() != Box().Anchor() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) {
            // Selecting from the caret to itself removes the selection and leaves the caret where
            // it was.
            Box().Select(Box().Caret(), Box().Caret());
        }
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0) {
            Box().Select(Position(start), Position(end));
        }
    }
    int cursorPosition() const override { return Offset(Box().Caret()); }
    void setCursorPosition(int position) override {
        Box().Select(Position(position), Position(position));
    }
    QString text(int start, int end) const override {
        // The max keeps a reversed range from reaching TextOf, so text(10, 5) gives an empty
        // string.
        return Box().TextOf(Position(start), std::max(Position(start), Position(end)));
    }
    int characterCount() const override { return Offset(Box().Size()); }
    QRect characterRect(int offset) const override {
        const QRect place = Box().PlaceOf(Position(offset));
        // The place is mapped from viewport to screen coordinates, the coordinates the interface
        // works in.
        return QRect(Box().viewport()->mapToGlobal(place.topLeft()), place.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Offset(Box().PositionAt(Box().viewport()->mapFromGlobal(point)));
    }
    void scrollToSubstring(int start, int end) override {
        Box().Select(Position(start), Position(end));
    }
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

    void deleteText(int start, int end) override {
        // Edits go through Edit, so they snap, join the undo history and emit textChanged just
        // like a keystroke.
        Box().Edit(Position(start), Position(end), QString());
    }
    void insertText(int offset, const QString& text) override {
        Box().Edit(Position(offset), Position(offset), text);
    }
    void replaceText(int start, int end, const QString& text) override {
        Box().Edit(Position(start), Position(end), text);
    }

private:
    // widget() is the TextBox the constructor was given, which is what makes the cast hold.
    TextBox& Box() const { return *static_cast<TextBox*>(widget()); }
    static int Offset(std::uint64_t at) {
        return static_cast<int>(std::min<std::uint64_t>(at, INT_MAX));
    }
    std::uint64_t Position(int offset) const {
        // Negative offsets become 0 and offsets past the end become Size(). For a 20-unit text, -3
        // gives 0 and 50 gives 20.
        return std::min(static_cast<std::uint64_t>(std::max(offset, 0)), Box().Size());
    }
};

}  // namespace

void InstallTextBoxAccessibility() { InstallAccessibleInterface<TextBox, AccessibleTextBox>(); }

}  // namespace tallywick::ui
