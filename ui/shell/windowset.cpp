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

namespace {

// "close X, show Y", the step of most moves between windows.
void move(Form *from, Form *to)
{
    from->closeForm();
    to->showForm();
}

} // namespace

template<typename T, typename... Args>
T *WindowSet::create(Args &&...args)
{
    auto window = std::make_unique<T>(std::forward<Args>(args)...);
    T *raw = window.get();
    order_.push_back(raw);
    windows_.push_back(std::move(window));
    return raw;
}

WindowSet::WindowSet()
{
    startWindow_ = create<TForm24>();
    gEntry_ = create<TForm1>(state_);
    aEntry_ = create<TForm2>(state_);
    auto *mult2 = create<TForm3>(state_);
    auto *mult1 = create<TForm4>(state_);
    auto *mult1First = create<TForm5>();
    auto *division = create<Tform6>(state_);
    choice_ = create<TForm7>(state_);
    auto *mult1Other = create<TForm8>();
    auto *mult2First = create<TForm9>();
    auto *mult2Other = create<TForm10>();
    auto *mult2Last = create<TForm11>();
    auto *divisionOther = create<TForm12>();
    auto *divisionLast = create<TForm13>();
    auto *divisionDiagram = create<TForm14>(state_, division->engine());
    auto *mult2Only = create<TForm15>();
    auto *mult1Only = create<TForm16>();
    auto *mult2Diagram = create<TForm17>(state_, mult2->engine());
    auto *mult1Diagram = create<TForm18>(state_, mult1->engine());
    gHelp_ = create<TForm19>();
    aHelp_ = create<TForm20>();
    auto *divisionHelp = create<TForm21>();
    auto *mult2Help = create<TForm22>();
    auto *mult1Help = create<TForm23>();
    auto *mult1Dialog = create<TForm25>(state_);
    auto *mult2Dialog = create<TForm26>(state_);
    auto *divisionDialog = create<TForm27>(state_);

    division_ = {division, divisionDiagram, divisionDialog, divisionHelp,
                 {divisionLast, divisionOther, divisionLast, divisionOther}};
    mult1_ = {mult1, mult1Diagram, mult1Dialog, mult1Help, {mult1Only, mult1First, mult1Other, mult1Other}};
    mult2_ = {mult2, mult2Diagram, mult2Dialog, mult2Help, {mult2Only, mult2First, mult2Last, mult2Other}};

    connectInput();
    for (const CircuitWindows &circuit : {division_, mult1_, mult2_})
        connectCircuit(circuit);
}

WindowSet::~WindowSet() = default;

Form *WindowSet::form(const QString &name) const
{
    for (Form *f : order_) {
        if (f->objectName() == name)
            return f;
    }
    return nullptr;
}

void WindowSet::connectReturn(ReturnForm *window, Form *owner)
{
    connect(window, &ReturnForm::returnRequested, this, [window, owner] { move(window, owner); });
}

void WindowSet::connectInput()
{
    connect(startWindow_, &TForm24::enterRequested, this, [this] {
        gEntry_->showForm();
        startWindow_->hideForm();
    });
    connect(startWindow_, &TForm24::exitRequested, startWindow_, &TForm24::closeForm);

    connect(gEntry_, &PolynomialEntryForm::accepted, this, [this] { move(gEntry_, aEntry_); });
    connect(gEntry_, &PolynomialEntryForm::returnRequested, this, [this] { move(gEntry_, startWindow_); });
    connect(gEntry_, &PolynomialEntryForm::helpRequested, this, [this] {
        gEntry_->hideForm();
        gHelp_->showForm();
    });
    connectReturn(gHelp_, gEntry_);

    connect(aEntry_, &PolynomialEntryForm::accepted, this, [this] { move(aEntry_, choice_); });
    connect(aEntry_, &PolynomialEntryForm::returnRequested, this, [this] { move(aEntry_, gEntry_); });
    connect(aEntry_, &PolynomialEntryForm::helpRequested, this, [this] { move(aEntry_, aHelp_); });
    connectReturn(aHelp_, aEntry_);

    connect(choice_, &TForm7::returnRequested, this, [this] { move(choice_, aEntry_); });
    connect(choice_, &TForm7::refused, this, [this] { move(choice_, gEntry_); });
    connect(choice_, &TForm7::circuitChosen, this, [this](::Circuit chosen) {
        const CircuitWindows &circuit = chosen == ::Circuit::Division          ? division_
                                        : chosen == ::Circuit::Multiplication1 ? mult1_
                                                                               : mult2_;
        // The set-up runs after the window is shown, so that the user sees
        // only its result.
        move(choice_, circuit.window);
        setUpCircuit(circuit);
    });
}

StandardCellForm *WindowSet::cellView(const CellViews &views, int cell) const
{
    if (state_.k == 1)
        return views.onlyCell;
    if (cell == 1)
        return views.firstCell;
    return cell == state_.k ? views.lastCell : views.otherCell;
}

void WindowSet::connectCircuit(const CircuitWindows &circuit)
{
    CircuitForm *window = circuit.window;
    connect(window, &CircuitForm::cellRequested, this, [this, window, circuit](int cell) {
        // One view serves several cells: it is filled for the cell on every
        // opening.
        StandardCellForm *view = cellView(circuit.cells, cell);
        view->showCell(window->engine().cellView(cell));
        move(window, view);
    });
    // The standard-cell views return to the circuit window; so does the close
    // box of those that have one, since the circuit window is hidden.
    const CellViews &views = circuit.cells;
    std::vector<StandardCellForm *> distinct;
    for (StandardCellForm *view : {views.onlyCell, views.firstCell, views.lastCell, views.otherCell}) {
        if (std::ranges::find(distinct, view) == distinct.end())
            distinct.push_back(view);
    }
    for (StandardCellForm *view : distinct) {
        connectReturn(view, window);
        connect(view, &Form::closeBoxPressed, view, &ReturnForm::returnRequested);
    }
    connect(window, &CircuitForm::diagramRequested, this, [window, circuit] { move(window, circuit.diagram); });
    connect(window, &CircuitForm::userSetRequested, this, [this, window, circuit] {
        window->hideForm();
        circuit.dialog->showForm();
        circuit.dialog->showCells(state_.k);
    });
    connect(window, &CircuitForm::helpRequested, this, [window, circuit] { move(window, circuit.help); });
    connect(window, &CircuitForm::exitRequested, this, [this, circuit] { exitCircuit(circuit); });
    for (ReturnForm *secondary : std::initializer_list<ReturnForm *>{circuit.diagram, circuit.dialog, circuit.help})
        connectReturn(secondary, window);
}

void WindowSet::setUpCircuit(const CircuitWindows &circuit)
{
    circuit.window->setUp();
    circuit.diagram->setUp(state_.k);
}

void WindowSet::exitCircuit(const CircuitWindows &circuit)
{
    circuit.window->closeForm();
    circuit.diagram->closeForm();
    gEntry_->showForm();
    gEntry_->resetToInitialLook();
    aEntry_->resetToInitialLook();
    // The window reads k to take down what it showed for the degree; the
    // shared state, k last, is reset after it.
    circuit.window->resetRun();
    circuit.diagram->undoSetUp(state_.k);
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
