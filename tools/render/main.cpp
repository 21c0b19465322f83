// lsc-render: draws every window of the program to a PNG file, for looking
// at the windows without a screen. Writes <folder>/<class name>.png, the
// circuit as a report draws it to <folder>/<class name>-<moment>-report.png,
// the whole report of some runs to <folder>/<class name>-<moment>-report.pdf,
// the worksheets of a few variants to <folder>/worksheets.pdf, and the
// dialog asking a report's student to <folder>/studentDialog.png; with
// --states, beside each window's picture what the window shows as data.
//
//   lsc-render [--scale N] [--lang ru|en] [FOLDER]
//   lsc-render --states [--scale N] [--lang ru|en] [FOLDER]
//   lsc-render --designs FOLDER
//   lsc-render --help
//
// N may be fractional: --scale 1.5 draws as a screen of 150 %.

#include "circuits/circuitwindowregistry.h"
#include "common/circuitwindows.h"
#include "core/clockedengine.h"
#include "core/taskfile.h"
#include "designs/windowdesigns.h"
#include "files/wholefile.h"
#include "help/tabbedhelpwindow.h"
#include "input/operationchoicewindow.h"
#include "input/polynomialentrywindow.h"
#include "report/replayedrun.h"
#include "report/reportdocument.h"
#include "report/studentdialog.h"
#include "report/variantdocuments.h"
#include "shell/windowset.h"
#include "widgets/form.h"
#include "widgets/messagebox.h"
#include "widgets/panel.h"
#include "widgets/returnform.h"

#include <QApplication>
#include <QDateTime>
#include <QMouseEvent>
#include <QDir>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QLineEdit>
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

QStringList visibleForms(WindowSet &windows)
{
    QStringList names;
    for (Form *f : windows.madeForms()) {
        if (f->isVisible())
            names << f->objectName();
    }
    return names;
}

using Sample = CircuitWindows::Sample;

// An entry window with a polynomial typed on its line and entered, drawn as
// <window>-<name>.png; in this order, so that a refusal shows the entry
// before it left as it was. Enter accepts the window, which then draws as
// the user finds it again with "Вернуться".
struct TypedEntry {
    const PolynomialEntryWindow::Layout &window;
    const char *name;
    const char *text;
};

const TypedEntry kTypedEntries[] = {
    {.window = GEntryWindow::layout(), .name = "typed", .text = "x^3+x+1"},
    {.window = GEntryWindow::layout(), .name = "refused", .text = "x^3 + y + 1"},
    {.window = AEntryWindow::layout(), .name = "typed-longest", .text = "x10+x9+x8+x7+x6+x5+x4+x3+x2+x+1"},
    {.window = AEntryWindow::layout(), .name = "leading-zero", .text = "00101"},
    {.window = AEntryWindow::layout(), .name = "refused-longest", .text = "1021 0100 101"},
};

// The mouse as the user moves and clicks it, on the panel of a cell.
void pointAt(QWidget *panel, QEvent::Type type)
{
    const QPointF centre(panel->width() / 2.0, panel->height() / 2.0);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, centre, panel->mapToGlobal(centre), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(panel, &event);
}

template<typename T>
T *child(WindowSet &windows, const char *form, const char *name)
{
    return windows.form(QString::fromLatin1(form))->findChild<T *>(QString::fromLatin1(name));
}

// The designed name of the menu item or menu a sample opens.
const char *openedItem(const CircuitWindows &circuit, CircuitWindows::Opened opened)
{
    const CircuitWindow::Menu &menu = circuit.window.menu;
    switch (opened) {
    case CircuitWindows::Opened::Nothing: return nullptr;
    case CircuitWindows::Opened::Diagram: return menu.diagram;
    case CircuitWindows::Opened::AllOnes: return menu.allOnes;
    case CircuitWindows::Opened::UserSet: return menu.userSet;
    case CircuitWindows::Opened::ModesMenu: return menu.modes;
    case CircuitWindows::Opened::ReportMenu: return CircuitWindow::kReportMenu;
    }
    return nullptr;
}

// Through the operation choice, as the user would, with g(x) and a(x)
// entered; returns the window drawn.
Form *play(WindowSet &windows, const CircuitWindows &circuit, const Sample &sample)
{
    SharedState &state = windows.state();
    state.k = sample.k;
    state.n = sample.n;
    for (int i = 0; i <= 10; ++i) {
        state.g[i] = sample.g >> i & 1;
        state.a[i] = sample.a >> i & 1;
    }
    // Set before the circuit is chosen, so that its cells show them from
    // the start.
    for (int i = 0; i < sample.k; ++i)
        state.initialCells[i] = sample.init >> i & 1;
    const OperationChoiceWindow::Layout choice = WindowSet::choiceLayout();
    windows.form(QLatin1String(choice.frame.name))->showForm();
    child<QRadioButton>(windows, choice.frame.name, circuit.choiceName)->setChecked(true);
    child<QPushButton>(windows, choice.frame.name, choice.accept.name)->click();

    const char *name = circuit.window.name;
    auto *window = static_cast<CircuitWindow *>(windows.form(QLatin1String(name)));
    if (sample.exercise)
        child<QAction>(windows, name, CircuitWindow::kSelfCheckItem)->trigger();
    for (int press = 0; sample.presses < 0 ? !window->engine().runEnded() : press < sample.presses; ++press)
        window->step();
    for (int press = 0; press < sample.back; ++press)
        child<QAction>(windows, name, CircuitWindow::kStepBackItem)->trigger();
    for (int cell = 1; cell <= sample.k; ++cell) {
        if (sample.flips >> (cell - 1) & 1) {
            pointAt(window->view().cellPanel(cell), QEvent::MouseButtonPress);
            pointAt(window->view().cellPanel(cell), QEvent::MouseButtonRelease);
        }
    }
    if (sample.flips >> 10 & 1)
        pointAt(window->view().display().outputLabel(sample.k), QEvent::MouseButtonRelease);
    for (int press = 0; press < sample.again; ++press)
        window->step();
    if (sample.answer) {
        const QStringList answer = QString::fromUtf8(sample.answer).split(QLatin1Char('|'));
        child<QLineEdit>(windows, name, "productAnswer")->setText(answer.value(0));
        if (auto *remainder = window->findChild<QLineEdit *>(QStringLiteral("remainderAnswer")))
            remainder->setText(answer.value(1));
        child<QPushButton>(windows, name, "checkAnswer")->click();
    }
    if (sample.hover != 0)
        pointAt(window->view().cellPanel(sample.hover), QEvent::MouseMove);
    const QStringList before = visibleForms(windows);
    if (sample.openCell != 0) {
        pointAt(window->view().cellPanel(sample.openCell), QEvent::MouseButtonPress);
        pointAt(window->view().cellPanel(sample.openCell), QEvent::MouseButtonRelease);
    } else if (sample.opened != CircuitWindows::Opened::Nothing && !CircuitWindows::opensMenu(sample.opened)) {
        child<QAction>(windows, name, openedItem(circuit, sample.opened))->trigger();
    } else {
        return window;
    }
    return windows.form(visibleForms(windows).value(0, before.value(0)));
}

// Typed as the keyboard types it, letter by letter, then Enter.
void typeEntry(WindowSet &windows, const TypedEntry &entry)
{
    windows.form(QLatin1String(entry.window.frame.name))->showForm();
    auto *line = child<QLineEdit>(windows, entry.window.frame.name, entry.window.typed.line.name);
    line->clear();
    for (const QChar letter : QString::fromUtf8(entry.text)) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(letter));
        QCoreApplication::sendEvent(line, &key);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(line, &enter);
}

// Back to the circuit window and out through its exit item.
void leave(WindowSet &windows, const CircuitWindows &circuit, Form *shown)
{
    if (auto *opened = qobject_cast<ReturnForm *>(shown))
        opened->returnItem()->trigger();
    child<QAction>(windows, circuit.window.name, circuit.window.menu.exit)->trigger();
    windows.form(QLatin1String(GEntryWindow::layout().frame.name))->hideForm();
}

// Where the windows' pictures go, and whether each has beside it what the
// window shows as data, <picture>.state.json.
struct Pictures {
    QString folder;
    bool states = false;
};

bool saveJson(const QString &folder, const QString &name, const QJsonObject &json)
{
    const QString path = QDir(folder).filePath(name + QStringLiteral(".json"));
    if (const std::optional<QString> failure = writeWholeFile(path, QJsonDocument(json).toJson(QJsonDocument::Compact))) {
        std::fprintf(stderr, "lsc-render: cannot write %s: %s\n", qPrintable(path), qPrintable(*failure));
        return false;
    }
    return true;
}

bool saveState(const Form &form, const Pictures &pictures, const QString &picture)
{
    return !pictures.states || saveJson(pictures.folder, picture + QStringLiteral(".state"), WindowDesigns::state(form));
}

// Draws a menu of the window open, to <folder>/<class name><suffix>.png,
// and the window under it as it stands.
bool saveMenu(Form *form, const char *name, const Pictures &pictures, const QString &suffix)
{
    const QString &folder = pictures.folder;
    auto *menu = form->findChild<QMenu *>(QString::fromLatin1(name));
    if (menu == nullptr) {
        std::fprintf(stderr, "lsc-render: %s has no menu %s\n", qPrintable(form->objectName()), name);
        return false;
    }
    menu->popup(form->mapToGlobal(QPoint(0, 0)));
    QApplication::processEvents();
    const QString path = QDir(folder).filePath(form->objectName() + suffix + QStringLiteral(".png"));
    const bool saved = menu->grab().save(path);
    menu->hide();
    if (!saved)
        std::fprintf(stderr, "lsc-render: cannot write %s\n", qPrintable(path));
    return saved && saveState(*form, pictures, form->objectName() + suffix);
}

// Saves a widget as drawn to <folder>/<name>.png.
bool saveWidget(QWidget &widget, const QString &folder, const QString &name)
{
    QApplication::processEvents();
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    if (widget.grab().save(path))
        return true;
    std::fprintf(stderr, "lsc-render: cannot write %s\n", qPrintable(path));
    return false;
}

// Saves the window as the user sees it, menu bar and client area, to
// <folder>/<class name><suffix>.png. Frames and captions belong to the
// window manager and are not drawn here.
bool save(Form *form, const Pictures &pictures, const QString &suffix = {})
{
    const QString picture = form->objectName() + suffix;
    return saveWidget(*form, pictures.folder, picture) && saveState(*form, pictures, picture);
}

// The circuit window where its run stands, replayed as a report replays it
// and drawn alone, to <folder>/<class name><suffix>-report.png.
bool saveReportView(WindowSet &windows, const char *name, const QString &folder, const QString &suffix)
{
    const auto *circuit = static_cast<CircuitWindow *>(windows.form(QLatin1String(name)));
    const ReplayedRun run(circuit->engine().circuit(), windows.state(), circuit->engine().pressCount());
    return saveWidget(run.view(), folder, QLatin1String(name) + suffix + QStringLiteral("-report"));
}

// The report of the circuit window's run where it stands, as the window
// saves it, to <folder>/<class name><suffix>-report.pdf.
bool saveReport(WindowSet &windows, const char *name, const QString &folder, const QString &suffix)
{
    const auto *circuit = static_cast<CircuitWindow *>(windows.form(QLatin1String(name)));
    const ReplayedRun run(circuit->engine().circuit(), windows.state(), circuit->engine().pressCount());
    const ReportHeading heading{.student = QStringLiteral("Иванова Мария"), .group = QStringLiteral("ИУ5-31"),
                                .saved = QDateTime::currentDateTime(), .task = QStringLiteral("Вариант 07")};
    const QString path = QDir(folder).filePath(QLatin1String(name) + suffix + QStringLiteral("-report.pdf"));
    if (const std::optional<QString> failure =
            writeWholeFile(path, ReportDocument(run, heading, &circuit->exercise()).pdf())) {
        std::fprintf(stderr, "lsc-render: cannot write %s: %s\n", qPrintable(path), qPrintable(*failure));
        return false;
    }
    return true;
}

// The worksheets of a variant of each circuit, each with a table that
// continues on a further page, to <folder>/worksheets.pdf.
bool saveWorksheets(const QString &folder)
{
    std::vector<VariantDocuments::Variant> sheets;
    for (const CircuitWindows *circuit : CircuitWindowRegistry::all()) {
        const Sample &variant = circuit->worksheet;
        Task task{.circuit = circuit->circuit.id, .entries = {}, .title = "Вариант " + std::to_string(sheets.size() + 1)};
        task.entries.k = variant.k;
        task.entries.n = variant.n;
        for (int i = 0; i <= 10; ++i) {
            task.entries.g[i] = variant.g >> i & 1;
            task.entries.a[i] = variant.a >> i & 1;
        }
        // One sheet names its student, as a group with a roster does.
        sheets.push_back({.task = task,
                          .student = sheets.empty() ? QStringLiteral("Иванова Мария") : QString(),
                          .group = sheets.empty() ? QStringLiteral("ИУ5-31") : QString()});
    }
    const QString path = QDir(folder).filePath(QStringLiteral("worksheets.pdf"));
    if (const std::optional<QString> failure = writeWholeFile(path, VariantDocuments::worksheets(sheets).pdf())) {
        std::fprintf(stderr, "lsc-render: cannot write %s: %s\n", qPrintable(path), qPrintable(*failure));
        return false;
    }
    return true;
}

// Every page of a tabbed help window, as <window>-<page>.png.
bool saveHelpPages(WindowSet &windows, const char *name, const Pictures &pictures)
{
    using Page = TabbedHelpWindow::Page;
    const struct {
        Page page;
        const char *suffix;
    } pages[] = {
        {Page::Description, "-description"}, {Page::Circuit, "-circuit"}, {Page::Figures, "-figures"},
        {Page::Figure3, "-figure3"},         {Page::About, "-about"},     {Page::Extras, "-extras"},
    };
    auto *help = static_cast<TabbedHelpWindow *>(windows.form(QString::fromLatin1(name)));
    help->showForm();
    for (const auto &p : pages) {
        help->showPage(p.page);
        if (!save(help, pictures, QString::fromLatin1(p.suffix)))
            return false;
    }
    help->hideForm();
    return true;
}

constexpr const char *kUsage =
    "usage: lsc-render [--scale N] [--lang ru|en] [FOLDER]\n"
    "       lsc-render --states [--scale N] [--lang ru|en] [FOLDER]\n"
    "       lsc-render --designs FOLDER\n"
    "       lsc-render --help\n"
    "Draws every window of the program to FOLDER/<window>.png, the circuit\n"
    "windows at chosen moments of a run and the entry windows with typed\n"
    "polynomials to FOLDER/<window>-<moment>.png, and\n"
    "at some of them the circuit as a report draws it to\n"
    "FOLDER/<window>-<moment>-report.png or the whole report to\n"
    "FOLDER/<window>-<moment>-report.pdf, the worksheets of a few variants\n"
    "to FOLDER/worksheets.pdf, and the report's student dialog to\n"
    "FOLDER/studentDialog.png\n"
    "(FOLDER: windows if not given; it may not begin with \"-\").\n"
    "With --states, writes beside each picture of a window what the window\n"
    "shows as JSON, to FOLDER/<window>[-<moment>].state.json.\n"
    "With --designs, writes every window's design as JSON instead, to\n"
    "FOLDER/<window>.json, and what names them to FOLDER/index.json.\n"
    "  --scale N   draw as a screen of N device pixels per pixel (1.5, 2, ...)\n"
    "  --lang L    the windows in Russian (ru, the default) or English (en)\n"
    "  -h, --help  print this and exit\n";

struct Options {
    bool help = false;
    bool designs = false;
    bool states = false;
    QByteArray scale; // empty: the screen's own
    Language::Choice language = Language::Choice::Russian;
    QByteArray folder = "windows";
};

// The options, or nothing where the command line is not one of the
// usage's. A folder may not begin with "-", so that a misspelt option is
// never taken for one.
std::optional<Options> parse(int argc, char *argv[])
{
    Options options;
    bool folderGiven = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--designs" && !options.designs) {
            options.designs = true;
        } else if (argument == "--states" && !options.states) {
            options.states = true;
        } else if (argument == "--scale" && i + 1 < argc && options.scale.isEmpty()) {
            options.scale = argv[++i];
            bool number = false;
            const double scale = options.scale.toDouble(&number);
            if (!number || !(scale > 0))
                return std::nullopt;
        } else if (argument == "--lang" && i + 1 < argc) {
            const std::optional<Language::Choice> language = Language::ofCode(QString::fromLatin1(argv[++i]));
            if (!language)
                return std::nullopt;
            options.language = *language;
        } else if (!argument.startsWith('-') && !argument.isEmpty() && !folderGiven) {
            options.folder = argument;
            folderGiven = true;
        } else {
            return std::nullopt;
        }
    }
    // The designs are the same at every scale and in every language, and
    // draw nothing whose state could be written.
    if (options.designs && (!options.scale.isEmpty() || !folderGiven || options.states))
        return std::nullopt;
    return options;
}

// Every window's design to <folder>/<window>.json, and the index.
bool saveDesigns(WindowSet &windows, const QString &folder)
{
    for (const WindowDesigns::Design &design : WindowDesigns::all(windows)) {
        if (!saveJson(folder, design.name, design.json))
            return false;
    }
    return saveJson(folder, QStringLiteral("index"), WindowDesigns::index());
}

} // namespace

int main(int argc, char *argv[])
{
    const std::optional<Options> options = parse(argc, argv);
    if (!options) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (options->help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!options->scale.isEmpty())
        qputenv("QT_SCALE_FACTOR", options->scale);
    // Qt sees none of the arguments: they are all the tool's own.
    int count = 1;
    QApplication app(count, argv);
    const QString folder = QString::fromLocal8Bit(options->folder);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "lsc-render: cannot create %s\n", qPrintable(folder));
        return 1;
    }

    const std::unique_ptr<WindowSet> windows = startProgram(options->language);
    // Each sample is left through the exit item, without a report of its
    // exercise.
    MessageBox::setQuestionHook([](const MessageBox::Question &) { return MessageBox::Answer::Discard; });
    if (options->designs)
        return saveDesigns(*windows, folder) ? 0 : 1;
    const Pictures pictures{.folder = folder, .states = options->states};
    for (const QString &name : WindowSet::names()) {
        Form *form = windows->form(name);
        form->showForm();
        if (!save(form, pictures))
            return 1;
        form->hideForm();
    }
    for (const CircuitWindows *circuit : CircuitWindowRegistry::all()) {
        const char *name = circuit->window.name;
        for (const Sample &sample : circuit->samples) {
            Form *form = play(*windows, *circuit, sample);
            const QString suffix = QLatin1Char('-') + QLatin1String(sample.name);
            const bool saved = CircuitWindows::opensMenu(sample.opened)
                                   ? saveMenu(form, openedItem(*circuit, sample.opened), pictures, suffix)
                                   : save(form, pictures, suffix);
            if (!saved || (sample.report && !saveReportView(*windows, name, folder, suffix))
                || (sample.reportPdf && !saveReport(*windows, name, folder, suffix)))
                return 1;
            leave(*windows, *circuit, form);
        }
        // Its first sample of the window alone as a task's run whose report
        // was saved: the title above the task and, beside it, the file, too
        // long for the line.
        const auto alone = std::ranges::find_if(circuit->samples, [](const Sample &sample) {
            return sample.opened == CircuitWindows::Opened::Nothing && sample.openCell == 0;
        });
        if (alone == circuit->samples.end())
            continue;
        auto *window = static_cast<CircuitWindow *>(play(*windows, *circuit, *alone));
        window->setTaskTitle(QStringLiteral("Вариант 07"));
        window->reportSaved(
            QStringLiteral("Вариант 07 — Константинопольская-Преображенская Александра Вячеславовна.pdf"));
        if (!save(window, pictures, QStringLiteral("-titled")))
            return 1;
        leave(*windows, *circuit, window);
    }
    for (const TypedEntry &entry : kTypedEntries) {
        typeEntry(*windows, entry);
        Form *form = windows->form(QLatin1String(entry.window.frame.name));
        for (const QString &shown : visibleForms(*windows))
            windows->form(shown)->hideForm();
        form->showForm();
        if (!save(form, pictures, QLatin1Char('-') + QLatin1String(entry.name)))
            return 1;
        form->hideForm();
    }
    // The circuits' help windows, in the designed order.
    for (const QString &name : WindowSet::names()) {
        for (const CircuitWindows *circuit : CircuitWindowRegistry::all()) {
            if (name == QLatin1String(circuit->help.frame.name) && !saveHelpPages(*windows, circuit->help.frame.name, pictures))
                return 1;
        }
    }
    StudentDialog student(nullptr, {.name = QStringLiteral("Иванова Мария"), .group = QStringLiteral("ИУ5-31")});
    student.show();
    if (!saveWidget(student, folder, student.objectName()))
        return 1;
    return saveWorksheets(folder) ? 0 : 1;
}
