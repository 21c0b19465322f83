// Start-up as a user meets it: the program and the floor program are started
// in turn as processes on the X display of $DISPLAY, each timed from launch
// until its first window is mapped. The peak memory (VmHWM) is read once the
// window has had time to paint. Prints the medians and their ratios.
//
//   xvfb-run -a build/bench/startup_compare [--runs N] [--settle MS] [PROGRAM FLOOR]

#include "childprocess.h"
#include "mapwatcher.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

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
    throw std::runtime_error(message);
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

Sample measure(MapWatcher &watcher, const std::string &path, int settleMs)
{
    const Clock::time_point launched = Clock::now();
    ChildProcess program(path);
    if (!watcher.waitForMap(program.pid(), std::chrono::seconds(30)))
        fail(path + " showed no window within 30 s");
    const Clock::time_point shown = Clock::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    return {std::chrono::duration<double, std::milli>(shown - launched).count(), program.peakKiB()};
}

template<typename T>
T median(std::vector<T> values)
{
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void compare(const Options &options)
{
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
}

} // namespace

int main(int argc, char **argv)
{
    // Both programs share one private runtime folder, as they would share
    // the user's.
    std::string runtime;
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        runtime = "/tmp/startup_compare-XXXXXX";
        if (mkdtemp(runtime.data()))
            setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    }
    int status = 0;
    try {
        compare(parse(argc, argv));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "startup_compare: %s\n", error.what());
        status = 1;
    }
    if (!runtime.empty())
        std::filesystem::remove_all(runtime);
    return status;
}
