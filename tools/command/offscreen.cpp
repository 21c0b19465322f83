#include "command/offscreen.h"

#include "files/visiblepath.h"
#include "files/writefailure.h"
#include "language/language.h"
#include "widgets/appearance.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <string>

std::variant<std::unique_ptr<OffscreenApplication>, QString> OffscreenApplication::start(const char *command)
{
    // Where mkdtemp(3) and Qt make temporary files; QDir::tempPath would
    // answer nothing for a TMPDIR that is not there.
    QByteArray base = qgetenv("TMPDIR");
    if (base.isEmpty())
        base = "/tmp";
    // mkdtemp makes the folder with mode 0700, as Qt wants a runtime folder.
    QByteArray folder = base + '/' + command + "-XXXXXX";
    if (::mkdtemp(folder.data()) == nullptr)
        return QCoreApplication::translate("OffscreenApplication", "не удалось создать временную папку в «%1»: %2")
            .arg(visiblePath(QFile::decodeName(base)), writeFailure(errno));
    return std::unique_ptr<OffscreenApplication>(new OffscreenApplication(command, QFile::decodeName(folder)));
}

OffscreenApplication::OffscreenApplication(const char *command, const QString &runtimeFolder)
    : runtimeFolder_(runtimeFolder)
{
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder_));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // What else the environment could load into a drawing program: themes
    // and input plugins of a desktop, and a style of its choice.
    for (const char *name : {"QT_QPA_PLATFORMTHEME", "QT_QPA_GENERIC_PLUGINS", "QT_STYLE_OVERRIDE"})
        qunsetenv(name);
    static int argc = 1;
    static std::string name;
    name = command;
    static char *argv[2] = {};
    argv[0] = name.data();
    app_ = std::make_unique<QApplication>(argc, argv);
    Appearance::apply(*app_);
    // The plain application the command spoke through is gone, and its
    // translation with it.
    Language::install(Language::current());
}

OffscreenApplication::~OffscreenApplication()
{
    app_.reset();
    QDir(runtimeFolder_).removeRecursively();
}
