#include "app/toolkit_start_guard.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

namespace tallywick {

namespace {

std::vector<QString> heldMessages;

[[noreturn]] void EndWithHeldMessages() {
    QString told;
    for (const QString& message : heldMessages) {
        told += message + u'\n';
    }
    told +=
        QStringLiteral("Tallywick could not start its window toolkit, for the reason given above.");
    std::fprintf(stderr, "%s\n", qPrintable(told));
    std::fflush(stderr);
#ifdef _WIN32
    // A windowed program has no console to show it in.
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(told.utf16()), L"Tallywick",
                MB_OK | MB_ICONERROR);
#endif
    // The toolkit aborts if a fatal message's handler returns, and
    // std::exit would run the destructors of a toolkit left half built inside
    // QApplication's constructor: end at once, the stream flushed above.
    std::_Exit(1);
}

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
    heldMessages.push_back(qFormatLogMessage(type, context, message));
    if (type == QtFatalMsg) {
        EndWithHeldMessages();
    }
}

}  // namespace tallywick
