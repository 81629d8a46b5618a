#include "app/toolkit_start_guard.h"

#include <cstdio>
#include <cstdlib>

namespace tallywick {

namespace {

std::vector<QString> heldMessages;

}  // namespace

ToolkitStartGuard::ToolkitStartGuard() : previous_(qInstallMessageHandler(&Handle)) {}

ToolkitStartGuard::~ToolkitStartGuard() { Started(); }

void ToolkitStartGuard::Started() {
    if (!active_) {
        return;
    }
    active_ = false;
    qInstallMessageHandler(previous_);
    for (const QString& message : heldMessages) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
    heldMessages.clear();
}

void ToolkitStartGuard::Handle(QtMsgType type, const QMessageLogContext& context,
                               const QString& message) {
    if (type == QtFatalMsg) {
        std::fputs(
            "Tallywick needs a graphical display, and the window toolkit could not use "
            "any that is available.\n",
            stderr);
        std::_Exit(1);
    }
    heldMessages.push_back(qFormatLogMessage(type, context, message));
}

}  // namespace tallywick
