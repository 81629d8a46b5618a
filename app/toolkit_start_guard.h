#pragma once

// While the window toolkit starts, whatever it says is held back and told
// once it has started. If it cannot start (a platform plugin that will not
// load, a library missing), the program ends with status 1 after telling
// the held messages, the toolkit's fatal one and a sentence of its own,
// instead of the toolkit's abort. A missing display is told before the
// toolkit starts (app/display_check.h).

#include <QString>
#include <QtGlobal>

namespace tallywick {

class ToolkitStartGuard {
public:
    ToolkitStartGuard();
    ~ToolkitStartGuard();
    ToolkitStartGuard(const ToolkitStartGuard&) = delete;
    ToolkitStartGuard& operator=(const ToolkitStartGuard&) = delete;

    // The toolkit has started: tells what was held back and stands aside.
    void Started();

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QtMessageHandler previous_;
    bool active_ = true;
};

}  // namespace tallywick
