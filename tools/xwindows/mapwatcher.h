#pragma once

// Watches an X display for the windows other programs map, and reads what
// they show; for measuring and checking the program from outside.

#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <sys/types.h>
#include <vector>

class MapWatcher {
public:
    // The display of $DISPLAY; throws std::runtime_error when there is none.
    MapWatcher();

    // Waits until process pid maps a top-level window, and returns it;
    // nothing on time-out.
    std::optional<xcb_window_t> waitForMap(pid_t pid, std::chrono::milliseconds timeout);

    struct Image {
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> pixels; // 0xRRGGBB, row by row
    };
    // What the window shows now.
    Image grab(xcb_window_t window);

private:
    xcb_atom_t atom(const char *name);
    std::optional<pid_t> ownerOf(xcb_window_t window);

    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection_;
    xcb_window_t root_ = 0;
    xcb_atom_t pidAtom_ = XCB_ATOM_NONE;
};
