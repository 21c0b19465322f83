#pragma once

#include <memory>

class QApplication;

// The application the drawn formats need, on Qt's offscreen platform
// whatever DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM name: the trace
// draws into files and never needs a display, nor one that has gone. It
// takes none of the trace's arguments, so that no -platform reaches Qt.
// The program's look is applied, as the windows have it.
std::unique_ptr<QApplication> offscreenApplication();
