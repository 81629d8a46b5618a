#include "app/display_check.h"

#include <cstdlib>

#if defined(__unix__) && !defined(__APPLE__)
#include <xcb/xcb.h>
#define TALLYWICK_X11_DISPLAY 1
#endif

namespace tallywick {

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

#ifdef TALLYWICK_X11_DISPLAY
bool X11DisplayAnswers() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}
#endif

}  // namespace

std::optional<std::string> MissingDisplay(const std::string& platform) {
#ifdef TALLYWICK_X11_DISPLAY
    const std::string chosen = platform.empty() ? Environment("QT_QPA_PLATFORM") : platform;
    const std::string x11Display = Environment("DISPLAY");
    const bool wayland = !Environment("WAYLAND_DISPLAY").empty();
    // Another platform (offscreen, Wayland, a list to try in turn) is the
    // toolkit's to find.
    const bool x11Only = chosen.empty()
                             ? !wayland
                             : chosen.starts_with("xcb") && chosen.find(';') == std::string::npos;
    if (!x11Only) {
        return std::nullopt;
    }
    if (x11Display.empty()) {
        return chosen.empty() ? "Tallywick needs a graphical display, and none is available "
                                "(DISPLAY and WAYLAND_DISPLAY are not set)."
                              : "Tallywick needs a graphical display, and none is available "
                                "(DISPLAY is not set).";
    }
    if (!X11DisplayAnswers()) {
        return "Tallywick needs a graphical display, and the display " + x11Display +
               " cannot be reached.";
    }
    return std::nullopt;
#else
    (void)platform;
    return std::nullopt;
#endif
}

}  // namespace tallywick
