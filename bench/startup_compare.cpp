// Start-up as a user meets it: the program and the floor program are started
// in turn as processes on the X display of $DISPLAY, each timed from launch
// until its first window is mapped. The peak memory (VmHWM) is read once the
// window has had time to paint. Prints the medians and their ratios.
//
//   xvfb-run -a build/bench/startup_compare [--runs N] [--settle MS] [PROGRAM FLOOR]

#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
    double startMs;
    long peakKiB;
};

struct Options {
    int runs = 9;
    int settleMs = 500;
    std::string program = LSC_PROGRAM;
    std::string floor = LSC_FLOOR;
};

[[noreturn]] void fail(const std::string &message)
{
    std::fprintf(stderr, "startup_compare: %s\n", message.c_str());
    std::exit(1);
}

Options parse(int argc, char **argv)
{
    Options options;
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--runs" || arg == "--settle") && i + 1 < argc) {
            const int value = std::atoi(argv[++i]);
            (arg == "--runs" ? options.runs : options.settleMs) = value;
        } else if (arg.starts_with("--")) {
            fail("unknown option " + arg + "; usage: startup_compare [--runs N] [--settle MS] [PROGRAM FLOOR]");
        } else {
            paths.push_back(arg);
        }
    }
    if (paths.size() == 2) {
        options.program = paths[0];
        options.floor = paths[1];
    } else if (!paths.empty()) {
        fail("give both the program and the floor, or neither");
    }
    if (options.runs < 1 || options.settleMs < 0)
        fail("--runs must be at least 1 and --settle not negative");
    return options;
}

// Watches the root window for newly mapped top-level windows.
class MapWatcher {
public:
    MapWatcher()
        : connection_(xcb_connect(nullptr, nullptr), xcb_disconnect)
    {
        if (xcb_connection_has_error(connection_.get()))
            fail("cannot open the X display; run under xvfb-run -a");
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_.get())).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_.get(), root_, XCB_CW_EVENT_MASK, &mask);
        pidAtom_ = atom("_NET_WM_PID");
        xcb_flush(connection_.get());
    }

    // Waits until a window of process pid is mapped; false on time-out.
    bool waitForMap(pid_t pid, std::chrono::milliseconds timeout)
    {
        const Clock::time_point deadline = Clock::now() + timeout;
        pollfd fd{.fd = xcb_get_file_descriptor(connection_.get()), .events = POLLIN, .revents = 0};
        while (Clock::now() < deadline) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(connection_.get())) {
                const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY
                                    && ownerOf(reinterpret_cast<xcb_map_notify_event_t *>(event)->window) == pid;
                std::free(event);
                if (mapped)
                    return true;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            poll(&fd, 1, static_cast<int>(std::max<long>(left.count(), 0)));
        }
        return false;
    }

private:
    xcb_atom_t atom(const char *name)
    {
        const auto cookie = xcb_intern_atom(connection_.get(), 0, std::strlen(name), name);
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection_.get(), cookie, nullptr), std::free);
        return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    }

    std::optional<pid_t> ownerOf(xcb_window_t window)
    {
        const auto cookie = xcb_get_property(connection_.get(), 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1);
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(connection_.get(), cookie, nullptr), std::free);
        if (!reply || xcb_get_property_value_length(reply.get()) != 4)
            return std::nullopt;
        return static_cast<pid_t>(*static_cast<uint32_t *>(xcb_get_property_value(reply.get())));
    }

    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection_;
    xcb_window_t root_ = 0;
    xcb_atom_t pidAtom_ = XCB_ATOM_NONE;
};

long peakKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::atol(line.c_str() + 6);
    }
    return -1;
}

Sample measure(MapWatcher &watcher, const std::string &path, int settleMs)
{
    char *argv[] = {const_cast<char *>(path.c_str()), nullptr};
    pid_t pid = 0;
    const Clock::time_point launched = Clock::now();
    if (const int error = posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, environ))
        fail("cannot start " + path + ": " + std::strerror(error));
    const bool mapped = watcher.waitForMap(pid, std::chrono::seconds(30));
    const Clock::time_point shown = Clock::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    const long peak = peakKiB(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    if (!mapped)
        fail(path + " showed no window within 30 s");
    return {std::chrono::duration<double, std::milli>(shown - launched).count(), peak};
}

template<typename T>
T median(std::vector<T> values)
{
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char **argv)
{
    const Options options = parse(argc, argv);
    // Both programs share one private runtime folder, as they would share
    // the user's.
    std::string runtime = "/tmp/startup_compare-XXXXXX";
    if (!std::getenv("XDG_RUNTIME_DIR") && mkdtemp(runtime.data()))
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    MapWatcher watcher;
    // One unmeasured start each fills the caches (fonts, libraries) that a
    // user's machine has filled long before.
    measure(watcher, options.program, 0);
    measure(watcher, options.floor, 0);

    std::vector<double> programMs, floorMs;
    std::vector<long> programKiB, floorKiB;
    for (int run = 0; run < options.runs; ++run) {
        const Sample program = measure(watcher, options.program, options.settleMs);
        const Sample floor = measure(watcher, options.floor, options.settleMs);
        programMs.push_back(program.startMs);
        programKiB.push_back(program.peakKiB);
        floorMs.push_back(floor.startMs);
        floorKiB.push_back(floor.peakKiB);
    }

    const double programTime = median(programMs), floorTime = median(floorMs);
    const long programPeak = median(programKiB), floorPeak = median(floorKiB);
    std::printf("medians over %d alternating runs\n", options.runs);
    std::printf("%-8s %12s %14s\n", "", "start (ms)", "VmHWM (KiB)");
    std::printf("%-8s %12.1f %14ld\n", "program", programTime, programPeak);
    std::printf("%-8s %12.1f %14ld\n", "floor", floorTime, floorPeak);
    std::printf("%-8s %12.2f %14.2f\n", "ratio", programTime / floorTime,
                static_cast<double>(programPeak) / static_cast<double>(floorPeak));
    return 0;
}
