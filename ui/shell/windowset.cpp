/*
 * Builds the program's windows on demand and moves the user between them. Each window has a slot
 * holding its designed name, a maker and a wiring function; window() runs the two at first use and
 * keeps the form. The constructor fills the slots, fixed windows first and then circuit by
 * circuit, and no slot is added afterwards, so Ids and references into slots_ and circuits_ stay
 * valid. The windows' signals end in move() or a similar show-and-hide step, and what the user
 * entered passes between them through state_. A circuit is shown, then set up, and leaveCircuit()
 * takes that set-up down again while k still has its value.
 */
#include "shell/windowset.h"

#include "circuits/circuitwindowregistry.h"
#include "common/circuitwindows.h"
#include "core/circuitregistry.h"
#include "core/clockedengine.h"
#include "files/filename.h"
#include "files/visiblepath.h"
#include "files/wholefile.h"
#include "help/helpwindows.h"
#include "input/operationchoicewindow.h"
#include "input/polynomialentrywindow.h"
#include "language/language.h"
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
QString taskFileName(const QString &title, const CircuitDescription &circuit)
{
    // Built even when the task has a title, because FileName::valid() takes it as its last
    // argument as well.
    const QString untitled =
        QCoreApplication::translate("WindowSet", "Задание — %1").arg(Controls::designed(circuit.title));
    return FileName::valid(title.isEmpty() ? untitled : title, QStringLiteral(".lsc"), untitled);
}

// The designed names of the fixed windows, in the order of WindowSet's
// Fixed.
QStringList fixedNames()
{
    // addFixedWindows() indexes this list by Fixed, so Start must stay at 0 and AHelp at 5. The
    // operation choice is laid out with no circuits here because just its frame name is wanted.
    return {QLatin1String(StartWindow::design().frame.name),      QLatin1String(GEntryWindow::layout().frame.name),
            QLatin1String(AEntryWindow::layout().frame.name), QLatin1String(OperationChoiceWindow::layout({}).frame.name),
            QLatin1String(GEntryHelpWindow::design().frame.name), QLatin1String(AEntryHelpWindow::design().frame.name)};
}

// A circuit's standard-cell views, each once, in the order of the cells
// they serve.
std::vector<const StandardCellView::Layout *> cellViewsOf(const CircuitWindows &circuit)
{
    std::vector<const StandardCellView::Layout *> views;
    for (const StandardCellView::Layout *view : {&circuit.cells.onlyCell, &circuit.cells.firstCell,
                                                 &circuit.cells.lastCell, &circuit.cells.otherCell}) {
        // Views are compared by address, not by content: cell roles that refer to one layout
        // object share one view, and so one slot.
        if (std::ranges::find(views, view) == views.end())
            views.push_back(view);
    }
    return views;
}

// The designed names of a circuit's windows: the circuit window, its cell
// views, the diagram, the initial-contents dialog and the help.
QStringList namesOf(const CircuitWindows &circuit)
{
    // addCircuit() must make a slot for each name listed here. The constructor's assertion
    // compares the two, so a new kind of circuit window has to be added in both places.
    QStringList names{QLatin1String(circuit.window.name)};
    for (const StandardCellView::Layout *view : cellViewsOf(circuit))
        names << QLatin1String(view->frame.name);
    names << QLatin1String(circuit.diagram.frame.name) << QLatin1String(circuit.initialContents.frame.name)
          << QLatin1String(circuit.help.frame.name);
    return names;
}

// The designed order of the windows: the start window, the program's main
// window, first, then the others by the number in their names.
void sortDesigned(QStringList &names)
{
    const QString start = QLatin1String(StartWindow::design().frame.name);
    const auto number = [](const QString &name) {
        // Steps back over the trailing digits: for "TForm24" it stops at 5, and mid(5) gives 24. A
        // name without trailing digits leaves an empty string, which toInt() turns into 0.
        // Comparing numbers puts "TForm9" before "TForm10", which comparing strings would not.
        qsizetype digits = name.size();
        while (digits > 0 && name[digits - 1].isDigit())
            --digits;
        return name.mid(digits).toInt();
    };
    // false sorts before true, so the start window comes first whatever its number. Names with
    // equal numbers keep the order they came in.
    std::ranges::stable_sort(names, {}, [&](const QString &name) { return std::pair(name != start, number(name)); });
}

} // namespace

QStringList WindowSet::names()
{
    QStringList names = fixedNames();
    for (const CircuitWindows *circuit : CircuitWindowRegistry::all())
        names << namesOf(*circuit);
    // The sorted order serves callers that list the windows. Ids index slots_, which keeps the
    // order of adding, so a place in this list must not be used as an Id.
    sortDesigned(names);
    return names;
}

OperationChoiceWindow::Layout WindowSet::choiceLayout()
{
    std::vector<OperationChoiceWindow::Choice> choices;
    // The id stored with each choice is the key by which slotsOf() later finds the chosen
    // circuit's windows.
    for (const CircuitWindows *circuit : CircuitWindowRegistry::all())
        choices.push_back(
            {.circuit = circuit->circuit.id, .name = circuit->choiceName, .geometry = circuit->choiceGeometry});
    return OperationChoiceWindow::layout(std::move(choices));
}

WindowSet::WindowSet()
    : reports_(std::make_unique<ReportActions>())
{
    // The fixed windows go in first because the values of Fixed are used directly as Ids: Start
    // has to be slot 0, GEntry slot 1 and so on.
    addFixedWindows();
    for (const CircuitWindows *circuit : CircuitWindowRegistry::all())
        addCircuit(*circuit);
    // Compares the names regardless of order, since slots_ is in order of adding and names() is
    // sorted.
    Q_ASSERT(std::ranges::is_permutation(slots_, names(), {}, &Slot::name));
    // The slots and circuits_ must be complete before this first call, as making a window also
    // runs its wiring.
    window(Start);
}

WindowSet::~WindowSet() = default;

WindowSet::Id WindowSet::add(const QString &name, std::function<std::unique_ptr<Form>()> make,
                             std::function<void()> wire)
{
    // The new slot's index is its Id. Growing the vector may move the slots, so adding one while
    // window() holds a reference to its slot would leave that reference dangling.
    slots_.push_back({.name = name, .make = std::move(make), .wire = std::move(wire), .form = nullptr});
    return slots_.size() - 1;
}

void WindowSet::addFixedWindows()
{
    const QStringList names = fixedNames();
    // The Ids returned by these calls are dropped, so the calls themselves must follow the order
    // of Fixed.
    add(names[Start], [] { return std::make_unique<StartWindow>(); }, [this] { connectStart(); });
    add(names[GEntry], [this] { return std::make_unique<GEntryWindow>(state_); }, [this] { connectGEntry(); });
    add(names[AEntry], [this] { return std::make_unique<AEntryWindow>(state_); }, [this] { connectAEntry(); });
    add(names[Choice], [this] { return std::make_unique<OperationChoiceWindow>(choiceLayout(), state_); },
        [this] { connectChoice(); });
    add(names[GHelp], [] { return std::make_unique<GEntryHelpWindow>(); }, [this] { connectReturn(GHelp, GEntry); });
    add(names[AHelp], [] { return std::make_unique<AEntryHelpWindow>(); }, [this] { connectReturn(AHelp, AEntry); });
}

void WindowSet::addCircuit(const CircuitWindows &design)
{
    // The wiring functions find their circuit by index, and not before they run: its entry is
    // pushed at the end of this method, and later circuits may move the vector's elements.
    const std::size_t index = circuits_.size();
    const auto mine = [this, index]() -> const CircuitSlots & { return circuits_[index]; };
    const Id window = add(
        QLatin1String(design.window.name),
        [this, &design] { return std::make_unique<CircuitWindow>(design.window, design.circuit, state_); },
        [this, mine] { connectCircuit(mine()); });
    for (const StandardCellView::Layout *view : cellViewsOf(design)) {
        // The Id that the next add() will return, needed already for the lambda passed to it. With
        // six fixed slots, the first circuit's window is 6 and its first cell view 7.
        const Id id = slots_.size();
        add(QLatin1String(view->frame.name), [view] { return std::make_unique<StandardCellView>(*view); },
            [this, mine, id] { connectCellView(id, mine()); });
    }
    // Asking for the engine makes the circuit window if it is not there yet, so a diagram has an
    // engine to be built on whichever of the two is asked for first. The this-> is needed because
    // the local Id named window hides the method.
    const auto engineOf = [this, window]() -> const ClockedEngine & {
        return this->window<CircuitWindow>(window)->engine();
    };
    const Id diagram = add(
        QLatin1String(design.diagram.frame.name),
        [this, &design, engineOf] { return std::make_unique<TimingDiagramWindow>(design.diagram, state_, engineOf()); },
        [this, mine] { connectReturn(mine().diagram, mine().window); });
    const Id dialog = add(
        QLatin1String(design.initialContents.frame.name),
        [this, &design] { return std::make_unique<InitialContentsDialog>(design.initialContents, state_); },
        [this, mine] { connectReturn(mine().dialog, mine().window); });
    const Id help = add(
        QLatin1String(design.help.frame.name), [&design] { return std::make_unique<TabbedHelpWindow>(design.help); },
        [this, mine] { connectReturn(mine().help, mine().window); });
    // Completes what mine() reads, so no wiring of this circuit may run earlier. The design is
    // kept by reference and must outlive the set.
    circuits_.push_back({.design = design, .window = window, .diagram = diagram, .dialog = dialog, .help = help});
}

WindowSet::Id WindowSet::slotOf(const char *name) const
{
    const auto found = std::ranges::find(slots_, QLatin1String(name), &Slot::name);
    // Without assertions, an unknown name would give slots_.size(), which window() rejects through
    // at() with an exception.
    Q_ASSERT(found != slots_.end());
    return Id(found - slots_.begin());
}

Form *WindowSet::form(const QString &name)
{
    const auto found = std::ranges::find(slots_, name, &Slot::name);
    return found == slots_.end() ? nullptr : window(Id(found - slots_.begin()));
}

std::vector<Form *> WindowSet::madeForms() const
{
    std::vector<Form *> made;
    for (const QString &name : names()) {
        // Looks at the slot directly instead of calling window(), which would make the missing
        // forms. The search needs no check for failure because the constructor has matched the
        // slots with names().
        const Slot &slot = *std::ranges::find(slots_, name, &Slot::name);
        if (slot.form)
            made.push_back(slot.form.get());
    }
    return made;
}

StartWindow *WindowSet::startWindow()
{
    return window<StartWindow>(Start);
}

// A window is wired when it is made; the windows it leads to are made when
// it first leads there.
Form *WindowSet::window(Id id)
{
    Slot &slot = slots_.at(id);
    if (!slot.form) {
        // The form is stored before the wiring runs, because the connect methods ask window() for
        // this same Id. With the slot still empty, they would make the form again without end.
        slot.form = slot.make();
        Q_ASSERT(slot.form->objectName() == slot.name);
        if (slot.wire)
            slot.wire();
    }
    return slot.form.get();
}

void WindowSet::move(Id from, Id to)
{
    // The callers never pass Start as the window to leave, since its closed signal quits the
    // program; moves away from it hide it instead.
    window(from)->closeForm();
    window(to)->showForm();
}

void WindowSet::connectReturn(Id secondary, Id owner)
{
    // The cast to ReturnForm is unchecked, so this may be used just for slots whose maker builds a
    // form derived from it. The owner is not made here but when the user first returns to it.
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
    // Closing the window is enough to exit: startProgram() ties its closed signal to the
    // application's quit.
    connect(start, &StartWindow::exitRequested, start, &StartWindow::closeForm);
    connect(start, &StartWindow::openTaskRequested, this, [this] { askTask(Start); });
}

void WindowSet::connectGEntry()
{
    auto *g = window<PolynomialEntryWindow>(GEntry);
    connect(g, &PolynomialEntryWindow::accepted, this, [this] { move(GEntry, AEntry); });
    connect(g, &PolynomialEntryWindow::returnRequested, this, [this] { move(GEntry, Start); });
    // The g(x) entry is hidden while its help is open, whereas the a(x) entry goes through move()
    // and is closed. Both come back through connectReturn().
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
    // A refusal leads past the a(x) entry straight back to g(x), while the return button goes back
    // one step.
    connect(choice, &OperationChoiceWindow::refused, this, [this] { move(Choice, GEntry); });
    connect(choice, &OperationChoiceWindow::circuitChosen, this, [this](::Circuit chosen) {
        const CircuitSlots &circuit = slotsOf(chosen);
        // The set-up runs after the window is shown, so that the user sees
        // only its result.
        move(Choice, circuit.window);
        setUpCircuit(circuit);
    });
}

const WindowSet::CircuitSlots &WindowSet::slotsOf(::Circuit circuit) const
{
    const auto found = std::ranges::find(circuits_, circuit, [](const CircuitSlots &c) { return c.design.circuit.id; });
    Q_ASSERT(found != circuits_.end());
    return *found;
}

void WindowSet::connectCellView(Id view, const CircuitSlots &circuit)
{
    connectReturn(view, circuit.window);
    // The close box of a view returns too, since the circuit window is
    // hidden.
    auto *form = window<ReturnForm>(view);
    // One signal feeds the other, so the close box ends in the same move that connectReturn() has
    // set up for the return button.
    connect(form, &Form::closeBoxPressed, form, &ReturnForm::returnRequested);
}

void WindowSet::connectCircuit(const CircuitSlots &circuit)
{
    // The lambdas below keep references to circuit and the window pointer. Both hold because
    // circuits_ no longer grows once wiring starts and a form, once made, stays in its slot.
    auto *circuitWindow = window<CircuitWindow>(circuit.window);
    connect(circuitWindow, &CircuitWindow::cellRequested, this, [this, circuitWindow, &circuit](int cell) {
        // One view serves several cells: it is filled for the cell on every
        // opening.
        const Id view = slotOf(circuit.design.cells.of(cell, state_.k).frame.name);
        // Filled before move() shows it, so the view never appears with the cell of its previous
        // opening.
        window<StandardCellView>(view)->showCell(circuitWindow->engine().cellView(cell));
        move(circuit.window, view);
    });
    connect(circuitWindow, &CircuitWindow::diagramRequested, this,
            [this, &circuit] { move(circuit.window, circuit.diagram); });
    connect(circuitWindow, &CircuitWindow::userSetRequested, this, [this, &circuit] {
        // This does not use move(): the circuit window is hidden, not closed, and the dialog gets
        // its cells for the current k after it is shown.
        window(circuit.window)->hideForm();
        auto *dialog = window<InitialContentsDialog>(circuit.dialog);
        dialog->showForm();
        dialog->showCells(state_.k);
    });
    connect(circuitWindow, &CircuitWindow::helpRequested, this, [this, &circuit] { move(circuit.window, circuit.help); });
    connect(circuitWindow, &CircuitWindow::exitRequested, this, [this, &circuit] { exitCircuit(circuit); });
    connect(circuitWindow, &CircuitWindow::otherCircuitRequested, this,
            [this, &circuit] { chooseOtherCircuit(circuit); });
    // The press count and the exercise are read at the moment of the request. When save() returns
    // no path the window is told nothing; otherwise it gets the file's name without the folder.
    connect(circuitWindow, &CircuitWindow::reportSaveRequested, this, [this, circuitWindow, &circuit] {
        if (const std::optional<QString> saved = reports_->save(circuitWindow, circuit.design.circuit.id, state_,
                                                                circuitWindow->engine().pressCount(),
                                                                circuitWindow->exercise(), taskTitle()))
            circuitWindow->reportSaved(QFileInfo(*saved).fileName());
    });
    connect(circuitWindow, &CircuitWindow::reportPrintRequested, this, [this, circuitWindow, &circuit] {
        reports_->print(circuitWindow, circuit.design.circuit.id, state_, circuitWindow->engine().pressCount(),
                        circuitWindow->exercise(), taskTitle());
    });
    connect(circuitWindow, &CircuitWindow::saveTaskRequested, this, [this, &circuit] { saveTask(circuit); });
}

void WindowSet::setUpCircuit(const CircuitSlots &circuit)
{
    window<CircuitWindow>(circuit.window)->setTaskTitle(taskTitle());
    window<CircuitWindow>(circuit.window)->setUp();
    // The diagram is set up along with the circuit, and made here if need be, even if the user
    // never opens it. leaveCircuit() undoes this with the same k.
    window<TimingDiagramWindow>(circuit.diagram)->setUp(state_.k);
}

void WindowSet::leaveCircuit(const CircuitSlots &circuit, Id next)
{
    auto *circuitWindow = window<CircuitWindow>(circuit.window);
    auto *diagram = window<TimingDiagramWindow>(circuit.diagram);
    // Both are closed before their contents are taken down, so the user does not watch them being
    // emptied.
    circuitWindow->closeForm();
    diagram->closeForm();
    window(next)->showForm();
    // The window and the diagram read k to take down what they showed for
    // the degree.
    circuitWindow->resetRun();
    diagram->undoSetUp(state_.k);
    // The polynomials and degrees stay in state_; this is what lets chooseOtherCircuit() offer
    // another circuit for the same entries.
    state_.clearInitialCells();
}

void WindowSet::exitCircuit(const CircuitSlots &circuit)
{
    leaveCircuit(circuit, GEntry);
    window<PolynomialEntryWindow>(GEntry)->resetToInitialLook();
    window<PolynomialEntryWindow>(AEntry)->resetToInitialLook();
    // k last, after everything that read it.
    state_.reset();
    // With no opened task, taskTitle() is empty from here on. taskFolder_ is kept, so the next
    // save still starts in the folder used last.
    openedTask_.reset();
}

void WindowSet::chooseOtherCircuit(const CircuitSlots &circuit)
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
    // The reader takes a std::string, so the path is first put into the encoding Qt uses for file
    // names on this system.
    const std::variant<Task, TaskFileRefusal> read = TaskFile::read(QFile::encodeName(path).toStdString());
    if (const auto *refusal = std::get_if<TaskFileRefusal>(&read)) {
        MessageBox::information(window(from), Language::text(refusal->message()));
        return;
    }
    showTask(std::get<Task>(read), from);
}

void WindowSet::showTask(const Task &task, Id from)
{
    // The state is replaced before any window is touched, because showHeld() and the circuit's
    // set-up work from it. The copy in openedTask_ lets taskTitle() notice later changes.
    state_ = task.entries;
    openedTask_ = task;
    // Both entry windows are refreshed even though neither is shown now: the user can go back to
    // them from the operation choice.
    window<PolynomialEntryWindow>(GEntry)->showHeld();
    window<PolynomialEntryWindow>(AEntry)->showHeld();
    const CircuitSlots *circuit = task.circuit ? &slotsOf(*task.circuit) : nullptr;
    window(circuit ? circuit->window : Choice)->showForm();
    // The start window only hides: closing it ends the program.
    if (from == Start)
        window(Start)->hideForm();
    else
        window(from)->closeForm();
    // Comes after the window is shown, in the same order as when a circuit is picked in the
    // operation choice.
    if (circuit)
        setUpCircuit(*circuit);
}

void WindowSet::saveTask(const CircuitSlots &circuit)
{
    const QString folder = taskFolder_.isEmpty() ? QDir::homePath() : taskFolder_;
    auto *circuitWindow = window(circuit.window);
    const std::optional<QString> path =
        TaskPrompts::askSaveFile(circuitWindow, QDir(folder).filePath(taskFileName(taskTitle(), circuit.design.circuit)));
    if (!path)
        return;
    taskFolder_ = QFileInfo(*path).absolutePath();
    const Task task{.circuit = circuit.design.circuit.id, .entries = state_, .title = taskTitle().toStdString()};
    // The optional holds the reason for a failure, so an empty one means that the file was
    // written.
    if (const std::optional<QString> failure = writeWholeFile(*path, QByteArray::fromStdString(TaskFile::write(task))))
        MessageBox::information(circuitWindow, tr("Не удалось сохранить задание в файл «%1»: %2.")
                                                   .arg(visiblePath(*path), *failure));
}

QString WindowSet::taskTitle() const
{
    if (!openedTask_)
        return {};
    const SharedState &task = openedTask_->entries;
    // Only the degrees and polynomials count, not the initial cells. Changing g(x) after opening a
    // task empties the title, and entering the old g(x) again brings it back.
    const bool same = task.k == state_.k && task.n == state_.n && task.g == state_.g && task.a == state_.a;
    return same ? QString::fromStdString(openedTask_->title) : QString();
}

std::unique_ptr<WindowSet> startProgram(Language::Choice language)
{
    // The look and the language come before the window set, whose constructor already makes the
    // start window.
    Appearance::apply(*qApp);
    Language::install(language);
    auto windows = std::make_unique<WindowSet>();
    // Queued, so that quit runs from the event loop after the close has been dealt with, and not
    // in the middle of it.
    QObject::connect(windows->startWindow(), &StartWindow::closed, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    windows->startWindow()->showForm();
    return windows;
}

#include "moc_windowset.cpp"
