#pragma once

#include <QString>

#include <memory>
#include <variant>

class QApplication;

// The application that a command drawing PDF or pictures needs, on Qt's
// offscreen platform whatever DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM
// name: the commands draw into files and never need a display, nor one
// that has gone. It takes none of the command's arguments, so that no
// -platform reaches Qt. The program's look is applied, as the windows have
// it.
//
// Qt is given a runtime folder of the command's own for the run, made
// private to the user and removed with the application, whatever HOME and
// XDG_RUNTIME_DIR name: otherwise Qt warns on stderr and makes
// /tmp/runtime-<user> where they name none that will do.
class OffscreenApplication {
public:
    // The application of the command named so ("lsc-trace") started,
    // speaking the language installed before, or why it could not be.
    static std::variant<std::unique_ptr<OffscreenApplication>, QString> start(const char *command);

    ~OffscreenApplication();
    OffscreenApplication(const OffscreenApplication &) = delete;
    OffscreenApplication &operator=(const OffscreenApplication &) = delete;

private:
    OffscreenApplication(const char *command, const QString &runtimeFolder);

    QString runtimeFolder_;
    std::unique_ptr<QApplication> app_;
};
