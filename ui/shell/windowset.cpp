#include "shell/windowset.h"

#include "core/circuit.h"
#include "core/circuitregistry.h"
#include "core/clockedengine.h"
#include "division/divisioncellviews.h"
#include "division/divisiondiagram.h"
#include "division/divisioninitialcontents.h"
#include "division/divisionwindow.h"
#include "files/filename.h"
#include "files/visiblepath.h"
#include "files/wholefile.h"
#include "help/helpwindows.h"
#include "input/polynomialentrywindow.h"
#include "input/operationchoicewindow.h"
#include "language/language.h"
#include "mult1/mult1cellviews.h"
#include "mult1/mult1diagram.h"
#include "mult1/mult1initialcontents.h"
#include "mult1/mult1window.h"
#include "mult2/mult2cellviews.h"
#include "mult2/mult2diagram.h"
#include "mult2/mult2initialcontents.h"
#include "mult2/mult2window.h"
#include "report/reportactions.h"
#include "shell/startwindow.h"
#include "shell/taskprompts.h"
#include "widgets/appearance.h"
#include "widgets/controls.h"
#include "widgets/messagebox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// The name a task is offered to be saved under: its title, or the circuit's.
QString taskFileName(const QString &title, ::Circuit circuit)
{
    const QString untitled = QCoreApplication::translate("WindowSet", "Задание — %1")
                                 .arg(Controls::designed(CircuitRegistry::of(circuit).title));
    return FileName::valid(title.isEmpty() ? untitled : title, QStringLiteral(".lsc"), untitled);
}

} // namespace

const std::array<WindowSet::CircuitWindows, 3> WindowSet::kCircuits = {{
    {.kind = ::Circuit::Division, .window = Division,
     .diagram = DivisionDiagram, .dialog = DivisionDialog, .help = DivisionHelp,
     .cells = {.onlyCell = DivisionLast, .firstCell = DivisionOther, .lastCell = DivisionLast,
               .otherCell = DivisionOther}},
    {.kind = ::Circuit::Multiplication1, .window = Mult1,
     .diagram = Mult1Diagram, .dialog = Mult1Dialog, .help = Mult1Help,
     .cells = {.onlyCell = Mult1Only, .firstCell = Mult1First, .lastCell = Mult1Other, .otherCell = Mult1Other}},
    {.kind = ::Circuit::Multiplication2, .window = Mult2,
     .diagram = Mult2Diagram, .dialog = Mult2Dialog, .help = Mult2Help,
     .cells = {.onlyCell = Mult2Only, .firstCell = Mult2First, .lastCell = Mult2Last, .otherCell = Mult2Other}},
}};

const std::array<const char *, 27> &WindowSet::names()
{
    static constexpr std::array<const char *, 27> kNames = {
        "TForm24", "TForm1",  "TForm2",  "TForm3",  "TForm4",  "TForm5",  "Tform6",  "TForm7",  "TForm8",
        "TForm9",  "TForm10", "TForm11", "TForm12", "TForm13", "TForm14", "TForm15", "TForm16", "TForm17",
        "TForm18", "TForm19", "TForm20", "TForm21", "TForm22", "TForm23", "TForm25", "TForm26", "TForm27"};
    return kNames;
}

WindowSet::WindowSet()
    : reports_(std::make_unique<ReportActions>())
{
    window(Start);
}

WindowSet::~WindowSet() = default;

Form *WindowSet::form(const QString &name)
{
    const auto found = std::ranges::find(names(), name);
    return found == names().end() ? nullptr : window(Id(found - names().begin()));
}

std::vector<Form *> WindowSet::madeForms() const
{
    std::vector<Form *> made;
    for (const std::unique_ptr<Form> &w : windows_) {
        if (w)
            made.push_back(w.get());
    }
    return made;
}

StartWindow *WindowSet::startWindow()
{
    return window<StartWindow>(Start);
}

Form *WindowSet::window(Id id)
{
    if (!windows_[id]) {
        windows_[id] = make(id);
        Q_ASSERT(windows_[id]->objectName() == QLatin1String(names()[id]));
        wire(id);
    }
    return windows_[id].get();
}

std::unique_ptr<Form> WindowSet::make(Id id)
{
    const auto engineOf = [this](Id circuit) -> const ClockedEngine & {
        return window<CircuitWindow>(circuit)->engine();
    };
    switch (id) {
    case Start: return std::make_unique<StartWindow>();
    case GEntry: return std::make_unique<GEntryWindow>(state_);
    case AEntry: return std::make_unique<AEntryWindow>(state_);
    case Mult2: return std::make_unique<Mult2Window>(state_);
    case Mult1: return std::make_unique<Mult1Window>(state_);
    case Mult1First: return std::make_unique<Mult1FirstCellView>();
    case Division: return std::make_unique<DivisionWindow>(state_);
    case Choice: return std::make_unique<OperationChoiceWindow>(state_);
    case Mult1Other: return std::make_unique<Mult1CellView>();
    case Mult2First: return std::make_unique<Mult2FirstCellView>();
    case Mult2Other: return std::make_unique<Mult2CellView>();
    case Mult2Last: return std::make_unique<Mult2LastCellView>();
    case DivisionOther: return std::make_unique<DivisionCellView>();
    case DivisionLast: return std::make_unique<DivisionLastCellView>();
    case DivisionDiagram: return std::make_unique<TimingDiagramWindow>(divisionDiagram(), state_, engineOf(Division));
    case Mult2Only: return std::make_unique<Mult2OnlyCellView>();
    case Mult1Only: return std::make_unique<Mult1OnlyCellView>();
    case Mult2Diagram: return std::make_unique<TimingDiagramWindow>(mult2Diagram(), state_, engineOf(Mult2));
    case Mult1Diagram: return std::make_unique<TimingDiagramWindow>(mult1Diagram(), state_, engineOf(Mult1));
    case GHelp: return std::make_unique<GEntryHelpWindow>();
    case AHelp: return std::make_unique<AEntryHelpWindow>();
    case DivisionHelp: return std::make_unique<DivisionHelpWindow>();
    case Mult2Help: return std::make_unique<Mult2HelpWindow>();
    case Mult1Help: return std::make_unique<Mult1HelpWindow>();
    case Mult1Dialog: return std::make_unique<InitialContentsDialog>(mult1InitialContents(), state_);
    case Mult2Dialog: return std::make_unique<InitialContentsDialog>(mult2InitialContents(), state_);
    case DivisionDialog: return std::make_unique<InitialContentsDialog>(divisionInitialContents(), state_);
    case Count: break;
    }
    Q_UNREACHABLE();
}

// Connects what a newly made window sends; the windows it leads to are made
// when it first leads there.
void WindowSet::wire(Id id)
{
    switch (id) {
    case Start: connectStart(); return;
    case GEntry: connectGEntry(); return;
    case AEntry: connectAEntry(); return;
    case Choice: connectChoice(); return;
    case GHelp: connectReturn(GHelp, GEntry); return;
    case AHelp: connectReturn(AHelp, AEntry); return;
    default: break;
    }
    for (const CircuitWindows &circuit : kCircuits) {
        const CellViews &views = circuit.cells;
        if (id == circuit.window) {
            connectCircuit(circuit);
        } else if (id == circuit.diagram || id == circuit.dialog || id == circuit.help) {
            connectReturn(id, circuit.window);
        } else if (std::ranges::count(std::array{views.onlyCell, views.firstCell, views.lastCell, views.otherCell}, id)) {
            // The close box of a view returns too, since the circuit window
            // is hidden.
            connectReturn(id, circuit.window);
            auto *view = window<ReturnForm>(id);
            connect(view, &Form::closeBoxPressed, view, &ReturnForm::returnRequested);
        }
    }
}

void WindowSet::move(Id from, Id to)
{
    window(from)->closeForm();
    window(to)->showForm();
}

void WindowSet::connectReturn(Id secondary, Id owner)
{
    connect(window<ReturnForm>(secondary), &ReturnForm::returnRequested, this,
            [this, secondary, owner] { move(secondary, owner); });
}

void WindowSet::connectStart()
{
    auto *start = window<StartWindow>(Start);
    connect(start, &StartWindow::enterRequested, this, [this] {
        window(GEntry)->showForm();
        window(Start)->hideForm();
    });
    connect(start, &StartWindow::exitRequested, start, &StartWindow::closeForm);
    connect(start, &StartWindow::openTaskRequested, this, [this] { askTask(Start); });
}

void WindowSet::connectGEntry()
{
    auto *g = window<PolynomialEntryWindow>(GEntry);
    connect(g, &PolynomialEntryWindow::accepted, this, [this] { move(GEntry, AEntry); });
    connect(g, &PolynomialEntryWindow::returnRequested, this, [this] { move(GEntry, Start); });
    connect(g, &PolynomialEntryWindow::helpRequested, this, [this] {
        window(GEntry)->hideForm();
        window(GHelp)->showForm();
    });
    connect(g, &PolynomialEntryWindow::openTaskRequested, this, [this] { askTask(GEntry); });
}

void WindowSet::connectAEntry()
{
    auto *a = window<PolynomialEntryWindow>(AEntry);
    connect(a, &PolynomialEntryWindow::accepted, this, [this] { move(AEntry, Choice); });
    connect(a, &PolynomialEntryWindow::returnRequested, this, [this] { move(AEntry, GEntry); });
    connect(a, &PolynomialEntryWindow::helpRequested, this, [this] { move(AEntry, AHelp); });
    connect(a, &PolynomialEntryWindow::openTaskRequested, this, [this] { askTask(AEntry); });
}

void WindowSet::connectChoice()
{
    auto *choice = window<OperationChoiceWindow>(Choice);
    connect(choice, &OperationChoiceWindow::returnRequested, this, [this] { move(Choice, AEntry); });
    connect(choice, &OperationChoiceWindow::refused, this, [this] { move(Choice, GEntry); });
    connect(choice, &OperationChoiceWindow::circuitChosen, this, [this](::Circuit chosen) {
        const CircuitWindows &circuit = *std::ranges::find(kCircuits, chosen, &CircuitWindows::kind);
        // The set-up runs after the window is shown, so that the user sees
        // only its result.
        move(Choice, circuit.window);
        setUpCircuit(circuit);
    });
}

WindowSet::Id WindowSet::cellView(const CellViews &views, int cell) const
{
    if (state_.k == 1)
        return views.onlyCell;
    if (cell == 1)
        return views.firstCell;
    return cell == state_.k ? views.lastCell : views.otherCell;
}

void WindowSet::connectCircuit(const CircuitWindows &circuit)
{
    auto *circuitWindow = window<CircuitWindow>(circuit.window);
    connect(circuitWindow, &CircuitWindow::cellRequested, this, [this, circuitWindow, circuit](int cell) {
        // One view serves several cells: it is filled for the cell on every
        // opening.
        const Id view = cellView(circuit.cells, cell);
        window<StandardCellView>(view)->showCell(circuitWindow->engine().cellView(cell));
        move(circuit.window, view);
    });
    connect(circuitWindow, &CircuitWindow::diagramRequested, this,
            [this, circuit] { move(circuit.window, circuit.diagram); });
    connect(circuitWindow, &CircuitWindow::userSetRequested, this, [this, circuit] {
        window(circuit.window)->hideForm();
        auto *dialog = window<InitialContentsDialog>(circuit.dialog);
        dialog->showForm();
        dialog->showCells(state_.k);
    });
    connect(circuitWindow, &CircuitWindow::helpRequested, this, [this, circuit] { move(circuit.window, circuit.help); });
    connect(circuitWindow, &CircuitWindow::exitRequested, this, [this, circuit] { exitCircuit(circuit); });
    connect(circuitWindow, &CircuitWindow::otherCircuitRequested, this,
            [this, circuit] { chooseOtherCircuit(circuit); });
    connect(circuitWindow, &CircuitWindow::reportSaveRequested, this, [this, circuitWindow, circuit] {
        if (const std::optional<QString> saved = reports_->save(circuitWindow, circuit.kind, state_,
                                                                circuitWindow->engine().pressCount(),
                                                                circuitWindow->exercise(), taskTitle()))
            circuitWindow->showSaved(QFileInfo(*saved).fileName());
    });
    connect(circuitWindow, &CircuitWindow::reportPrintRequested, this, [this, circuitWindow, circuit] {
        reports_->print(circuitWindow, circuit.kind, state_, circuitWindow->engine().pressCount(),
                        circuitWindow->exercise(), taskTitle());
    });
    connect(circuitWindow, &CircuitWindow::saveTaskRequested, this, [this, circuit] { saveTask(circuit); });
}

void WindowSet::setUpCircuit(const CircuitWindows &circuit)
{
    window<CircuitWindow>(circuit.window)->setTaskTitle(taskTitle());
    window<CircuitWindow>(circuit.window)->setUp();
    window<TimingDiagramWindow>(circuit.diagram)->setUp(state_.k);
}

void WindowSet::leaveCircuit(const CircuitWindows &circuit, Id next)
{
    auto *circuitWindow = window<CircuitWindow>(circuit.window);
    auto *diagram = window<TimingDiagramWindow>(circuit.diagram);
    circuitWindow->closeForm();
    diagram->closeForm();
    window(next)->showForm();
    // The window and the diagram read k to take down what they showed for
    // the degree.
    circuitWindow->resetRun();
    diagram->undoSetUp(state_.k);
    state_.clearInitialCells();
}

void WindowSet::exitCircuit(const CircuitWindows &circuit)
{
    leaveCircuit(circuit, GEntry);
    window<PolynomialEntryWindow>(GEntry)->resetToInitialLook();
    window<PolynomialEntryWindow>(AEntry)->resetToInitialLook();
    // k last, after everything that read it.
    state_.reset();
    openedTask_.reset();
}

void WindowSet::chooseOtherCircuit(const CircuitWindows &circuit)
{
    leaveCircuit(circuit, Choice);
}

void WindowSet::openTaskFile(const QString &path)
{
    openTask(path, Start);
}

void WindowSet::askTask(Id from)
{
    if (const std::optional<QString> path = TaskPrompts::askOpenFile(window(from)))
        openTask(*path, from);
}

void WindowSet::openTask(const QString &path, Id from)
{
    taskFolder_ = QFileInfo(path).absolutePath();
    const std::variant<Task, TaskFileRefusal> read = TaskFile::read(QFile::encodeName(path).toStdString());
    if (const auto *refusal = std::get_if<TaskFileRefusal>(&read)) {
        MessageBox::information(window(from), Language::text(refusal->message()));
        return;
    }
    showTask(std::get<Task>(read), from);
}

void WindowSet::showTask(const Task &task, Id from)
{
    state_ = task.entries;
    openedTask_ = task;
    window<PolynomialEntryWindow>(GEntry)->showHeld();
    window<PolynomialEntryWindow>(AEntry)->showHeld();
    const CircuitWindows *circuit =
        task.circuit ? &*std::ranges::find(kCircuits, *task.circuit, &CircuitWindows::kind) : nullptr;
    window(circuit ? circuit->window : Choice)->showForm();
    // The start window only hides: closing it ends the program.
    if (from == Start)
        window(Start)->hideForm();
    else
        window(from)->closeForm();
    if (circuit)
        setUpCircuit(*circuit);
}

void WindowSet::saveTask(const CircuitWindows &circuit)
{
    const QString folder = taskFolder_.isEmpty() ? QDir::homePath() : taskFolder_;
    auto *circuitWindow = window(circuit.window);
    const std::optional<QString> path =
        TaskPrompts::askSaveFile(circuitWindow, QDir(folder).filePath(taskFileName(taskTitle(), circuit.kind)));
    if (!path)
        return;
    taskFolder_ = QFileInfo(*path).absolutePath();
    const Task task{.circuit = circuit.kind, .entries = state_, .title = taskTitle().toStdString()};
    if (const std::optional<QString> failure = writeWholeFile(*path, QByteArray::fromStdString(TaskFile::write(task))))
        MessageBox::information(circuitWindow, tr("Не удалось сохранить задание в файл «%1»: %2.")
                                                   .arg(visiblePath(*path), *failure));
}

QString WindowSet::taskTitle() const
{
    if (!openedTask_)
        return {};
    const SharedState &task = openedTask_->entries;
    const bool same = task.k == state_.k && task.n == state_.n && task.g == state_.g && task.a == state_.a;
    return same ? QString::fromStdString(openedTask_->title) : QString();
}

std::unique_ptr<WindowSet> startProgram(Language::Choice language)
{
    Appearance::apply(*qApp);
    Language::install(language);
    auto windows = std::make_unique<WindowSet>();
    QObject::connect(windows->startWindow(), &StartWindow::closed, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    windows->startWindow()->showForm();
    return windows;
}

#include "moc_windowset.cpp"
