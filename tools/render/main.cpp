// lsc-render: draws every window of the program to a PNG file, for looking
// at the windows without a screen. Writes <folder>/<class name>.png.

#include "common/circuitform.h"
#include "core/clockedengine.h"
#include "shell/windowset.h"
#include "widgets/form.h"
#include "widgets/returnform.h"

#include <QApplication>
#include <QDir>
#include <QAction>
#include <QPushButton>
#include <QRadioButton>

#include <cstdio>

namespace {

QStringList visibleForms(WindowSet &windows)
{
    QStringList names;
    for (Form *f : windows.forms()) {
        if (f->isVisible())
            names << f->objectName();
    }
    return names;
}

// A circuit window, or a window it opens, part-way through or at the end
// of a run, drawn as <window>-<name>.png.
struct Scene {
    const char *choice; // the radio button of the operation choice
    const char *window;
    const char *openItem; // a menu item that opens another window to draw
                          // instead of the circuit window
    const char *name;
    int k;
    unsigned g; // bit i: x^i
    int n;
    unsigned a;
    unsigned init; // bit i-1: cell i
    int presses;   // -1: to the end of the run
};

const Scene kScenes[] = {
    {"RadioButton3", "Tform6", nullptr, "result", 3, 0b1011, 4, 0b10010, 0, -1},
    {"RadioButton1", "TForm4", nullptr, "result", 3, 0b1011, 1, 0b11, 0, -1},
    {"RadioButton2", "TForm3", nullptr, "twenty-terms", 10, 0b10000000001, 10, 0b11111111111, 0, -1},
    {"RadioButton2", "TForm3", nullptr, "step-3", 3, 0b1011, 1, 0b11, 0b101, 5},
    {"RadioButton3", "Tform6", "N11", "k10", 10, 0b11000000011, 10, 0b10110011101, 0b1010011011, -1},
    {"RadioButton1", "TForm4", "N1", "k10", 10, 0b10100110111, 10, 0b11111111111, 0, -1},
    {"RadioButton2", "TForm3", "N1", "k3", 3, 0b1011, 1, 0b11, 0, 7},
    {"RadioButton3", "Tform6", "N51", "k10", 10, 0b10000000001, 1, 0b11, 0, 0},
};

template<typename T>
T *child(WindowSet &windows, const char *form, const char *name)
{
    return windows.form(QString::fromLatin1(form))->findChild<T *>(QString::fromLatin1(name));
}

// Through the operation choice, as the user would, with g(x) and a(x)
// entered; returns the window drawn.
Form *play(WindowSet &windows, const Scene &scene)
{
    SharedState &state = windows.state();
    state.k = scene.k;
    state.n = scene.n;
    for (int i = 0; i <= 10; ++i) {
        state.g[i] = scene.g >> i & 1;
        state.a[i] = scene.a >> i & 1;
    }
    windows.form(QStringLiteral("TForm7"))->showForm();
    child<QRadioButton>(windows, "TForm7", scene.choice)->setChecked(true);
    child<QPushButton>(windows, "TForm7", "Button2")->click();
    for (int i = 0; i < scene.k; ++i)
        state.initialCells[i] = scene.init >> i & 1;

    auto *circuit = static_cast<CircuitForm *>(windows.form(QString::fromLatin1(scene.window)));
    for (int press = 0; scene.presses < 0 ? !circuit->engine().runEnded() : press < scene.presses; ++press)
        circuit->step();
    if (!scene.openItem)
        return circuit;
    const QStringList before = visibleForms(windows);
    child<QAction>(windows, scene.window, scene.openItem)->trigger();
    return windows.form(visibleForms(windows).value(0, before.value(0)));
}

// Back to the circuit window and out through its exit item.
void leave(WindowSet &windows, const Scene &scene, Form *shown)
{
    if (auto *opened = qobject_cast<ReturnForm *>(shown))
        opened->returnItem()->trigger();
    for (QAction *item : windows.form(QString::fromLatin1(scene.window))->findChildren<QAction *>()) {
        if (item->text() == QStringLiteral("Выход"))
            item->trigger();
    }
    windows.form(QStringLiteral("TForm1"))->hideForm();
}

// Saves the window as the user sees it, menu bar and client area, to
// <folder>/<class name><suffix>.png. Frames and captions belong to the
// window manager and are not drawn here.
bool save(Form *form, const QString &folder, const QString &suffix = {})
{
    QApplication::processEvents();
    const QString path = QDir(folder).filePath(form->objectName() + suffix + QStringLiteral(".png"));
    if (form->grab().save(path))
        return true;
    std::fprintf(stderr, "lsc-render: cannot write %s\n", qPrintable(path));
    return false;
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
        form->showForm();
        if (!save(form, folder))
            return 1;
        form->hideForm();
    }
    for (const Scene &scene : kScenes) {
        Form *form = play(*windows, scene);
        if (!save(form, folder, QLatin1Char('-') + QLatin1String(scene.name)))
            return 1;
        leave(*windows, scene, form);
    }
    return 0;
}
