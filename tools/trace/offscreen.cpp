#include "offscreen.h"

#include "widgets/appearance.h"

#include <QApplication>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A directory that only its owner, the user, may enter: what Qt asks of a
// runtime directory.
bool isPrivateDirectory(const QByteArray &path)
{
    struct stat status {};
    return !path.isEmpty() && ::stat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode)
           && status.st_uid == ::geteuid() && (status.st_mode & 0777) == 0700;
}

// Qt looks into the runtime directory once as it starts, for a sign of a
// sandbox. Where XDG_RUNTIME_DIR names no usable one, it warns and makes
// /tmp/runtime-<user>. The trace lends it one that already exists instead:
// the session's, or the home directory where that is private.
void lendRuntimeDirectory()
{
    if (isPrivateDirectory(qgetenv("XDG_RUNTIME_DIR")))
        return;
    const QByteArray candidates[] = {"/run/user/" + QByteArray::number(::geteuid()), qgetenv("HOME")};
    for (const QByteArray &candidate : candidates) {
        if (isPrivateDirectory(candidate)) {
            qputenv("XDG_RUNTIME_DIR", candidate);
            return;
        }
    }
}

} // namespace

std::unique_ptr<QApplication> offscreenApplication()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // What else the environment could load into a drawing program: themes
    // and input plugins of a desktop, and a style of its choice.
    for (const char *name : {"QT_QPA_PLATFORMTHEME", "QT_QPA_GENERIC_PLUGINS", "QT_STYLE_OVERRIDE"})
        qunsetenv(name);
    lendRuntimeDirectory();
    static int argc = 1;
    static char name[] = "lsc-trace";
    static char *argv[] = {name, nullptr};
    auto app = std::make_unique<QApplication>(argc, argv);
    Appearance::apply(*app);
    return app;
}
