#pragma once

#include <QPlainTextEdit>
#include <cstdint>
#include <limits>

namespace tallywick::ui {

// The main window's text box: a plain-text box that refuses, with a message,
// a paste or a drop of text larger than it can hold on this machine
// (TextBoxCapacity), instead of failing inside the toolkit.
class TextBox final : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TextBox(QWidget* parent) : QPlainTextEdit(parent) {}

    // How many UTF-16 units it can hold, what it holds now included.
    std::uint64_t Capacity() const;
    // A limit below the machine's; tests lower it.
    void LimitCapacity(std::uint64_t characters) { limit_ = characters; }

protected:
    void insertFromMimeData(const QMimeData* source) override;

private:
    std::uint64_t limit_ = std::numeric_limits<std::uint64_t>::max();
};

}  // namespace tallywick::ui
