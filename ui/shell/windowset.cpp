#include "windowset.h"

#include "appearance.h"
#include "circuit.h"
#include "divisioncellviews.h"
#include "helpforms.h"
#include "initialconditionsform.h"
#include "mult1cellviews.h"
#include "mult2cellviews.h"
#include "polynomialentryform.h"
#include "tform24.h"
#include "tform3.h"
#include "tform4.h"
#include "tform6.h"
#include "tform7.h"
#include "timingdiagramform.h"

#include <QApplication>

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

template<typename T>
T *WindowSet::find(const char *name) const
{
    return static_cast<T *>(form(QString::fromLatin1(name)));
}

WindowSet::WindowSet()
{
    startWindow_ = create<TForm24>();
    gEntry_ = create<TForm1>(state_);
    aEntry_ = create<TForm2>(state_);
    auto *mult2 = create<TForm3>(state_);
    auto *mult1 = create<TForm4>(state_);
    create<TForm5>();
    auto *division = create<Tform6>(state_);
    choice_ = create<TForm7>(state_);
    create<TForm8>();
    create<TForm9>();
    create<TForm10>();
    create<TForm11>();
    create<TForm12>();
    create<TForm13>();
    auto *divisionDiagram = create<TForm14>(state_, division->engine());
    create<TForm15>();
    create<TForm16>();
    auto *mult2Diagram = create<TForm17>(state_, mult2->engine());
    auto *mult1Diagram = create<TForm18>(state_, mult1->engine());
    create<TForm19>();
    create<TForm20>();
    auto *divisionHelp = create<TForm21>();
    auto *mult2Help = create<TForm22>();
    auto *mult1Help = create<TForm23>();
    auto *mult1Dialog = create<TForm25>(state_);
    auto *mult2Dialog = create<TForm26>(state_);
    auto *divisionDialog = create<TForm27>(state_);

    division_ = {division, divisionDiagram, divisionDialog, divisionHelp};
    mult1_ = {mult1, mult1Diagram, mult1Dialog, mult1Help};
    mult2_ = {mult2, mult2Diagram, mult2Dialog, mult2Help};

    connectInput();
    for (const CircuitWindows &circuit : {division_, mult1_, mult2_})
        connectCircuit(circuit);

    // The standard-cell views return to their circuit window; so does the
    // close box of those that have one, since their circuit window is hidden.
    const struct {
        const char *view;
        const CircuitWindows &circuit;
    } cellViews[] = {{"TForm12", division_}, {"TForm13", division_}, {"TForm5", mult1_},  {"TForm8", mult1_},
                     {"TForm16", mult1_},    {"TForm9", mult2_},     {"TForm10", mult2_}, {"TForm11", mult2_},
                     {"TForm15", mult2_}};
    for (const auto &c : cellViews) {
        auto *view = find<ReturnForm>(c.view);
        connectReturn(view, c.circuit.window);
        connect(view, &Form::closeBoxPressed, view, &ReturnForm::returnRequested);
    }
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

    auto *gHelp = find<ReturnForm>("TForm19");
    auto *aHelp = find<ReturnForm>("TForm20");
    connect(gEntry_, &PolynomialEntryForm::accepted, this, [this] { move(gEntry_, aEntry_); });
    connect(gEntry_, &PolynomialEntryForm::returnRequested, this, [this] { move(gEntry_, startWindow_); });
    connect(gEntry_, &PolynomialEntryForm::helpRequested, this, [this, gHelp] {
        gEntry_->hideForm();
        gHelp->showForm();
    });
    connectReturn(gHelp, gEntry_);

    connect(aEntry_, &PolynomialEntryForm::accepted, this, [this] { move(aEntry_, choice_); });
    connect(aEntry_, &PolynomialEntryForm::returnRequested, this, [this] { move(aEntry_, gEntry_); });
    connect(aEntry_, &PolynomialEntryForm::helpRequested, this, [this, aHelp] { move(aEntry_, aHelp); });
    connectReturn(aHelp, aEntry_);

    connect(choice_, &TForm7::returnRequested, this, [this] { move(choice_, aEntry_); });
    connect(choice_, &TForm7::refused, this, [this] { move(choice_, gEntry_); });
    connect(choice_, &TForm7::circuitChosen, this, [this](::Circuit chosen) {
        const CircuitWindows &circuit = chosen == ::Circuit::Division        ? division_
                                 : chosen == ::Circuit::Multiplication1 ? mult1_
                                                                        : mult2_;
        // The set-up runs after the window is shown, so that the user sees
        // only its result.
        move(choice_, circuit.window);
        setUpCircuit(circuit);
    });
}

void WindowSet::connectCircuit(const CircuitWindows &circuit)
{
    CircuitForm *window = circuit.window;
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
