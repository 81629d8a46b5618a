#pragma once

// While the window toolkit starts, a display it cannot use ends the program
// with one sentence instead of the toolkit's abort and its page of plugin
// errors. Whatever else the toolkit says meanwhile is held back and told
// once it has started.

#include <QString>
#include <QtGlobal>
#include <vector>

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
