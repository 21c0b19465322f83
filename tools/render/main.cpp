// lsc-render: draws every window of the program to a PNG file, for looking
// at the windows without a screen. Writes <folder>/<class name>.png.

#include "circuitform.h"
#include "clockedengine.h"
#include "form.h"
#include "windowset.h"

#include <QApplication>
#include <QDir>
#include <QAction>
#include <QPainter>

#include <cstdio>

namespace {

// A circuit window part-way through or at the end of a run, drawn as
// <window>-<name>.png.
struct Scene {
    const char *window;
    const char *name;
    int k;
    unsigned g; // bit i: x^i
    int n;
    unsigned a;
    unsigned init; // bit i-1: cell i
    int presses;   // -1: to the end of the run
};

const Scene kScenes[] = {
    {"Tform6", "result", 3, 0b1011, 4, 0b10010, 0, -1},
    {"TForm4", "result", 3, 0b1011, 1, 0b11, 0, -1},
    {"TForm3", "twenty-terms", 10, 0b10000000001, 10, 0b11111111111, 0, -1},
    {"TForm3", "step-3", 3, 0b1011, 1, 0b11, 0b101, 5},
};

void play(WindowSet &windows, const Scene &scene)
{
    SharedState &state = windows.state();
    state.k = scene.k;
    state.n = scene.n;
    state.savedN = scene.n;
    for (int i = 0; i <= 10; ++i) {
        state.g[i] = scene.g >> i & 1;
        state.a[i] = scene.a >> i & 1;
        state.initialCells[i] = scene.init >> i & 1;
    }
    auto *circuit = static_cast<CircuitForm *>(windows.form(QString::fromLatin1(scene.window)));
    circuit->showForm();
    circuit->setUp();
    for (int press = 0; scene.presses < 0 ? !circuit->engine().runEnded() : press < scene.presses; ++press)
        circuit->step();
}

// The circuit's exit item, as the user would choose it.
void leave(WindowSet &windows, const Scene &scene)
{
    for (QAction *item : windows.form(QString::fromLatin1(scene.window))->findChildren<QAction *>()) {
        if (item->text() == QStringLiteral("Выход"))
            item->trigger();
    }
    windows.form(QStringLiteral("TForm1"))->hideForm();
}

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
    for (const Scene &scene : kScenes) {
        play(*windows, scene);
        Form *form = windows->form(QString::fromLatin1(scene.window));
        const QString path = QDir(folder).filePath(form->objectName() + QLatin1Char('-') + QLatin1String(scene.name)
                                                   + QStringLiteral(".png"));
        if (!render(form).save(path)) {
            std::fprintf(stderr, "lsc-render: cannot write %s\n", qPrintable(path));
            return 1;
        }
        leave(*windows, scene);
    }
    return 0;
}
