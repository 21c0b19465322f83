/*
 * Finds the window a given process puts on the X display and copies its pixels. The constructor
 * connects and asks the root window for news of its children, waitForMap reads those events and
 * matches each mapped window to a process by its _NET_WM_PID property, and grab fetches the
 * contents of a window so found. Build the watcher before starting the program to be watched:
 * windows mapped before the event mask is set send no event here.
 */
#include "mapwatcher.h"

#include <poll.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace {

// XCB replies come from malloc, so free() releases them; a null reply stays null and is tested by
// the caller.
template<typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template<typename T>
Reply<T> reply(T *raw)
{
    return Reply<T>(raw, std::free);
}

} // namespace

MapWatcher::MapWatcher()
    : connection_(xcb_connect(nullptr, nullptr), xcb_disconnect)
{
    if (xcb_connection_has_error(connection_.get()))
        throw std::runtime_error("cannot open the X display; run under xvfb-run -a");
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_.get())).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_.get(), root_, XCB_CW_EVENT_MASK, &mask);
    pidAtom_ = atom("_NET_WM_PID");
    xcb_flush(connection_.get());
}

// Events read here are used up, so a window of another process that is mapped during this wait
// will not turn up in a later one.
std::optional<xcb_window_t> MapWatcher::waitForMap(pid_t pid, std::chrono::milliseconds timeout)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + timeout;
    pollfd fd{.fd = xcb_get_file_descriptor(connection_.get()), .events = POLLIN, .revents = 0};
    while (Clock::now() < deadline) {
        // The queue is emptied before sleeping, because the round trip in ownerOf can move further
        // events from the socket into XCB's queue, where poll() would not see them.
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection_.get())) {
            std::optional<xcb_window_t> mapped;
            // The top bit marks events sent by another client and is masked off to leave the event
            // type.
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t *>(event)->window;
                // A window without a usable process id gives nullopt, which equals no pid.
                if (ownerOf(window) == pid)
                    mapped = window;
            }
            std::free(event);
            if (mapped)
                return mapped;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // Sleeps for the time left at most; the clamp matters since a negative timeout would make
        // poll() wait for ever.
        poll(&fd, 1, static_cast<int>(std::max<long>(left.count(), 0)));
    }
    return std::nullopt;
}

MapWatcher::Image MapWatcher::grab(xcb_window_t window)
{
    xcb_connection_t *c = connection_.get();
    const auto geometry = reply(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    if (!geometry)
        return {};
    const auto image = reply(xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, geometry->width, geometry->height, ~0u),
        nullptr));
    Image shown{.width = geometry->width, .height = geometry->height, .pixels = {}};
    // A 24-bit display hands out 32 bits a pixel, blue in the low byte.
    const std::size_t count = std::size_t(shown.width) * std::size_t(shown.height);
    // The copy below needs exactly four bytes a pixel: 100 by 50 pixels must bring 20000 bytes. A
    // failed request or another pixel size gives an empty image.
    if (!image || std::size_t(xcb_get_image_data_length(image.get())) != count * 4)
        return {};
    shown.pixels.resize(count);
    std::memcpy(shown.pixels.data(), xcb_get_image_data(image.get()), count * 4);
    // Clears the unused top byte, so that 0xFF336699 becomes 0x336699 and pixels compare by colour
    // alone.
    for (std::uint32_t &pixel : shown.pixels)
        pixel &= 0xFFFFFF;
    return shown;
}

xcb_atom_t MapWatcher::atom(const char *name)
{
    const auto found = reply(xcb_intern_atom_reply(
        connection_.get(), xcb_intern_atom(connection_.get(), 0, std::strlen(name), name), nullptr));
    return found ? found->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

std::optional<pid_t> MapWatcher::ownerOf(xcb_window_t window)
{
    const auto property = reply(xcb_get_property_reply(
        connection_.get(), xcb_get_property(connection_.get(), 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1),
        nullptr));
    // One 32-bit item was asked for, so a length other than 4 means that the property is absent or
    // of another type.
    if (!property || xcb_get_property_value_length(property.get()) != 4)
        return std::nullopt;
    return static_cast<pid_t>(*static_cast<uint32_t *>(xcb_get_property_value(property.get())));
}
