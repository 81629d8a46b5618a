#include "app/display_check.h"

#include <algorithm>
#include <cstdlib>

#if defined(__unix__) && !defined(__APPLE__)
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <vector>
#define TALLYWICK_UNIX_DISPLAYS 1
#endif

namespace tallywick {

namespace {

#ifdef TALLYWICK_UNIX_DISPLAYS
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

bool X11DisplayAnswers(const std::string& name) {
    xcb_connection_t* connection = xcb_connect(name.c_str(), nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

// Where the Wayland client library looks for the compositor: a socket by its
// full path, or by its name in XDG_RUNTIME_DIR.
bool WaylandDisplayAnswers(const std::string& name) {
    const std::string folder = Environment("XDG_RUNTIME_DIR");
    const std::string path = name.starts_with('/') ? name
                             : folder.empty()      ? ""
                                                   : folder + "/" + name;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof address.sun_path) {
        return false;
    }
    path.copy(address.sun_path, path.size());
    const int endpoint = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (endpoint < 0) {
        return false;
    }
    const bool answers =
        connect(endpoint, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(endpoint);
    return answers;
}
#endif

}  // namespace

std::optional<std::string> MissingDisplay(const std::string& platform,
                                          const std::string& x11Display) {
#ifdef TALLYWICK_UNIX_DISPLAYS
    const std::string chosen = platform.empty() ? Environment("QT_QPA_PLATFORM") : platform;
    // Left to itself the toolkit takes X11 or Wayland. A list of platforms is
    // tried in turn; one that needs no display (offscreen, a framebuffer)
    // leaves the judgement to the toolkit.
    bool x11 = chosen.empty();
    bool wayland = chosen.empty();
    for (std::size_t from = 0; !chosen.empty() && from <= chosen.size();) {
        const std::size_t to = std::min(chosen.find(';', from), chosen.size());
        const std::string entry = chosen.substr(from, to - from);
        const std::string name = entry.substr(0, entry.find(':'));
        if (name == "xcb") {
            x11 = true;
        } else if (name.starts_with("wayland")) {
            wayland = true;
        } else {
            return std::nullopt;
        }
        from = to + 1;
    }

    std::vector<std::string> unset;        // variables that name no display
    std::vector<std::string> unreachable;  // displays that do not answer
    if (x11) {
        const std::string name = x11Display.empty() ? Environment("DISPLAY") : x11Display;
        if (name.empty()) {
            unset.push_back("DISPLAY");
        } else if (X11DisplayAnswers(name)) {
            return std::nullopt;
        } else {
            unreachable.push_back(name);
        }
    }
    if (wayland) {
        const std::string name = Environment("WAYLAND_DISPLAY");
        // Asked for by name, Wayland finds the client library's default.
        const std::string socket = name.empty() && !chosen.empty() ? "wayland-0" : name;
        if (socket.empty()) {
            unset.push_back("WAYLAND_DISPLAY");
        } else if (WaylandDisplayAnswers(socket)) {
            return std::nullopt;
        } else {
            unreachable.push_back(socket);
        }
    }

    const std::string needs = "Tallywick needs a graphical display, and ";
    if (unreachable.empty()) {
        return needs + "none is available (" +
               (unset.size() == 2 ? unset[0] + " and " + unset[1] + " are" : unset[0] + " is") +
               " not set).";
    }
    if (unreachable.size() == 2) {
        return needs + "neither the display " + unreachable[0] + " nor the display " +
               unreachable[1] + " can be reached.";
    }
    return needs + "the display " + unreachable[0] + " cannot be reached.";
#else
    (void)platform;
    (void)x11Display;
    return std::nullopt;
#endif
}

}  // namespace tallywick
