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
    create<TForm3>(state_);
    create<TForm4>(state_);
    create<TForm5>();
    create<Tform6>(state_);
    choice_ = create<TForm7>(state_);
    create<TForm8>();
    create<TForm9>();
    create<TForm10>();
    create<TForm11>();
    create<TForm12>();
    create<TForm13>();
    create<TForm14>();
    create<TForm15>();
    create<TForm16>();
    create<TForm17>();
    create<TForm18>();
    create<TForm19>();
    create<TForm20>();
    create<TForm21>();
    create<TForm22>();
    create<TForm23>();
    create<TForm25>();
    create<TForm26>();
    create<TForm27>();

    division_ = {find<CircuitForm>("Tform6"), find<ReturnForm>("TForm14"), find<ReturnForm>("TForm27"),
                 find<ReturnForm>("TForm21")};
    mult1_ = {find<CircuitForm>("TForm4"), find<ReturnForm>("TForm18"), find<ReturnForm>("TForm25"),
              find<ReturnForm>("TForm23")};
    mult2_ = {find<CircuitForm>("TForm3"), find<ReturnForm>("TForm17"), find<ReturnForm>("TForm26"),
              find<ReturnForm>("TForm22")};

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
        circuit.window->setUp();
    });
}

void WindowSet::connectCircuit(const CircuitWindows &circuit)
{
    CircuitForm *window = circuit.window;
    connect(window, &CircuitForm::diagramRequested, this, [window, circuit] { move(window, circuit.diagram); });
    connect(window, &CircuitForm::userSetRequested, this, [window, circuit] {
        window->hideForm();
        circuit.dialog->showForm();
    });
    connect(window, &CircuitForm::helpRequested, this, [window, circuit] { move(window, circuit.help); });
    connect(window, &CircuitForm::exitRequested, this, [this, circuit] { exitCircuit(circuit); });
    for (ReturnForm *secondary : {circuit.diagram, circuit.dialog, circuit.help})
        connectReturn(secondary, window);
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
