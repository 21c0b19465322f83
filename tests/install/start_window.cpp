// Starts a program on the X display of $DISPLAY as a user would, waits for
// its first window to show something, and saves that window as a picture:
//
//   start_window PROGRAM OUT.png
//
// Fails when no window is mapped, or when the window stays one colour.

#include "childprocess.h"
#include "mapwatcher.h"

#include <QImage>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

bool showsSomething(const MapWatcher::Image &image)
{
    return !image.pixels.empty()
           && std::ranges::any_of(image.pixels, [&](std::uint32_t p) { return p != image.pixels.front(); });
}

void check(const std::string &program, const QString &out)
{
    MapWatcher watcher;
    ChildProcess child(program);
    const std::optional<xcb_window_t> window = watcher.waitForMap(child.pid(), std::chrono::seconds(30));
    if (!window)
        throw std::runtime_error(program + " showed no window within 30 s");
    MapWatcher::Image shown;
    for (int attempt = 0; attempt < 100 && !showsSomething(shown); ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        shown = watcher.grab(*window);
    }
    if (!showsSomething(shown))
        throw std::runtime_error("the window of " + program + " stayed blank");
    const QImage picture(reinterpret_cast<const uchar *>(shown.pixels.data()), shown.width, shown.height,
                         shown.width * 4, QImage::Format_RGB32);
    if (!picture.save(out))
        throw std::runtime_error("cannot write " + out.toStdString());
    std::printf("%s showed a %d x %d window: %s\n", program.c_str(), shown.width, shown.height,
                qPrintable(out));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: start_window PROGRAM OUT.png\n");
        return 2;
    }
    try {
        check(argv[1], QString::fromLocal8Bit(argv[2]));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "start_window: %s\n", error.what());
        return 1;
    }
    return 0;
}
