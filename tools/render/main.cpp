// lsc-render: draws every window of the program to a PNG file, for looking
// at the windows without a screen. Writes <folder>/<class name>.png.

#include "form.h"
#include "windowset.h"

#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QPainter>

#include <cstdio>

namespace {

// The window as the user sees it: menu bar and client area. Frames and
// captions belong to the window manager and are not drawn here.
QImage render(Form *form)
{
    form->showForm();
    QApplication::processEvents();
    return form->grab().toImage();
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("windows");
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "lsc-render: cannot create %s\n", qPrintable(folder));
        return 1;
    }

    const std::unique_ptr<WindowSet> windows = startProgram();
    for (Form *form : windows->forms()) {
        const QString path = QDir(folder).filePath(form->objectName() + QStringLiteral(".png"));
        if (!render(form).save(path)) {
            std::fprintf(stderr, "lsc-render: cannot write %s\n", qPrintable(path));
            return 1;
        }
        form->hideForm();
    }
    return 0;
}
