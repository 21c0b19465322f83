#include "shell/windowset.h"

#include "common/initialconditionsform.h"
#include "common/timingdiagramform.h"
#include "core/circuit.h"
#include "core/clockedengine.h"
#include "division/divisioncellviews.h"
#include "division/tform6.h"
#include "help/helpforms.h"
#include "input/polynomialentryform.h"
#include "input/tform7.h"
#include "mult1/mult1cellviews.h"
#include "mult1/tform4.h"
#include "mult2/mult2cellviews.h"
#include "mult2/tform3.h"
#include "shell/tform24.h"
#include "widgets/appearance.h"

#include <QApplication>

#include <algorithm>

const std::array<WindowSet::CircuitWindows, 3> WindowSet::kCircuits = {{
    {.window = Division, .diagram = DivisionDiagram, .dialog = DivisionDialog, .help = DivisionHelp,
     .cells = {.onlyCell = DivisionLast, .firstCell = DivisionOther, .lastCell = DivisionLast,
               .otherCell = DivisionOther}},
    {.window = Mult1, .diagram = Mult1Diagram, .dialog = Mult1Dialog, .help = Mult1Help,
     .cells = {.onlyCell = Mult1Only, .firstCell = Mult1First, .lastCell = Mult1Other, .otherCell = Mult1Other}},
    {.window = Mult2, .diagram = Mult2Diagram, .dialog = Mult2Dialog, .help = Mult2Help,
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

TForm24 *WindowSet::startWindow()
{
    return window<TForm24>(Start);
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
        return window<CircuitForm>(circuit)->engine();
    };
    switch (id) {
    case Start: return std::make_unique<TForm24>();
    case GEntry: return std::make_unique<TForm1>(state_);
    case AEntry: return std::make_unique<TForm2>(state_);
    case Mult2: return std::make_unique<TForm3>(state_);
    case Mult1: return std::make_unique<TForm4>(state_);
    case Mult1First: return std::make_unique<TForm5>();
    case Division: return std::make_unique<Tform6>(state_);
    case Choice: return std::make_unique<TForm7>(state_);
    case Mult1Other: return std::make_unique<TForm8>();
    case Mult2First: return std::make_unique<TForm9>();
    case Mult2Other: return std::make_unique<TForm10>();
    case Mult2Last: return std::make_unique<TForm11>();
    case DivisionOther: return std::make_unique<TForm12>();
    case DivisionLast: return std::make_unique<TForm13>();
    case DivisionDiagram: return std::make_unique<TForm14>(state_, engineOf(Division));
    case Mult2Only: return std::make_unique<TForm15>();
    case Mult1Only: return std::make_unique<TForm16>();
    case Mult2Diagram: return std::make_unique<TForm17>(state_, engineOf(Mult2));
    case Mult1Diagram: return std::make_unique<TForm18>(state_, engineOf(Mult1));
    case GHelp: return std::make_unique<TForm19>();
    case AHelp: return std::make_unique<TForm20>();
    case DivisionHelp: return std::make_unique<TForm21>();
    case Mult2Help: return std::make_unique<TForm22>();
    case Mult1Help: return std::make_unique<TForm23>();
    case Mult1Dialog: return std::make_unique<TForm25>(state_);
    case Mult2Dialog: return std::make_unique<TForm26>(state_);
    case DivisionDialog: return std::make_unique<TForm27>(state_);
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
    auto *start = window<TForm24>(Start);
    connect(start, &TForm24::enterRequested, this, [this] {
        window(GEntry)->showForm();
        window(Start)->hideForm();
    });
    connect(start, &TForm24::exitRequested, start, &TForm24::closeForm);
}

void WindowSet::connectGEntry()
{
    auto *g = window<PolynomialEntryForm>(GEntry);
    connect(g, &PolynomialEntryForm::accepted, this, [this] { move(GEntry, AEntry); });
    connect(g, &PolynomialEntryForm::returnRequested, this, [this] { move(GEntry, Start); });
    connect(g, &PolynomialEntryForm::helpRequested, this, [this] {
        window(GEntry)->hideForm();
        window(GHelp)->showForm();
    });
}

void WindowSet::connectAEntry()
{
    auto *a = window<PolynomialEntryForm>(AEntry);
    connect(a, &PolynomialEntryForm::accepted, this, [this] { move(AEntry, Choice); });
    connect(a, &PolynomialEntryForm::returnRequested, this, [this] { move(AEntry, GEntry); });
    connect(a, &PolynomialEntryForm::helpRequested, this, [this] { move(AEntry, AHelp); });
}

void WindowSet::connectChoice()
{
    auto *choice = window<TForm7>(Choice);
    connect(choice, &TForm7::returnRequested, this, [this] { move(Choice, AEntry); });
    connect(choice, &TForm7::refused, this, [this] { move(Choice, GEntry); });
    connect(choice, &TForm7::circuitChosen, this, [this](::Circuit chosen) {
        const CircuitWindows &circuit = chosen == ::Circuit::Division          ? kCircuits[0]
                                        : chosen == ::Circuit::Multiplication1 ? kCircuits[1]
                                                                               : kCircuits[2];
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
    auto *circuitWindow = window<CircuitForm>(circuit.window);
    connect(circuitWindow, &CircuitForm::cellRequested, this, [this, circuitWindow, circuit](int cell) {
        // One view serves several cells: it is filled for the cell on every
        // opening.
        const Id view = cellView(circuit.cells, cell);
        window<StandardCellForm>(view)->showCell(circuitWindow->engine().cellView(cell));
        move(circuit.window, view);
    });
    connect(circuitWindow, &CircuitForm::diagramRequested, this,
            [this, circuit] { move(circuit.window, circuit.diagram); });
    connect(circuitWindow, &CircuitForm::userSetRequested, this, [this, circuit] {
        window(circuit.window)->hideForm();
        auto *dialog = window<InitialConditionsForm>(circuit.dialog);
        dialog->showForm();
        dialog->showCells(state_.k);
    });
    connect(circuitWindow, &CircuitForm::helpRequested, this, [this, circuit] { move(circuit.window, circuit.help); });
    connect(circuitWindow, &CircuitForm::exitRequested, this, [this, circuit] { exitCircuit(circuit); });
}

void WindowSet::setUpCircuit(const CircuitWindows &circuit)
{
    window<CircuitForm>(circuit.window)->setUp();
    window<TimingDiagramForm>(circuit.diagram)->setUp(state_.k);
}

void WindowSet::exitCircuit(const CircuitWindows &circuit)
{
    auto *circuitWindow = window<CircuitForm>(circuit.window);
    auto *diagram = window<TimingDiagramForm>(circuit.diagram);
    circuitWindow->closeForm();
    diagram->closeForm();
    auto *g = window<PolynomialEntryForm>(GEntry);
    g->showForm();
    g->resetToInitialLook();
    window<PolynomialEntryForm>(AEntry)->resetToInitialLook();
    // The window reads k to take down what it showed for the degree; the
    // shared state, k last, is reset after it.
    circuitWindow->resetRun();
    diagram->undoSetUp(state_.k);
    state_.reset();
}

std::unique_ptr<WindowSet> startProgram()
{
    Appearance::apply(*qApp);
    auto windows = std::make_unique<WindowSet>();
    QObject::connect(windows->startWindow(), &TForm24::closed, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    windows->startWindow()->showForm();
    return windows;
}
