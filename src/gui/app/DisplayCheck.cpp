/*
 * Decides, before Qt starts, whether a display can be reached: it returns an empty string when one
 * can, else a hint on starting under a virtual display or with the command-line tool.
 */
#include "DisplayCheck.h"

#include <cstdlib>
#include <string_view>

std::string MissingDisplayMessage() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    // Only an unset or empty platform, or one whose name starts with xcb, goes on to the DISPLAY
    // and WAYLAND_DISPLAY check.
    if (platform && *platform && std::string_view(platform).rfind("xcb", 0) != 0)
        return {}; // offscreen, wayland, vnc ...: Qt reports its own problems
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((display && *display) || (wayland && *wayland))
        return {};
    return "No display found (DISPLAY and WAYLAND_DISPLAY are not set).\n"
           "Start the configurator under a virtual display:\n"
           "    xvfb-run -a ./build/bin/TF10Cf\n"
           "or run it headless with the command-line tool ./build/bin/tf10ctl.";
}
