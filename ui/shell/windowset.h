#pragma once

#include "language/language.h"

// How the program hangs together: the entry windows (GEntryWindow, AEntryWindow) and the
// operation choice (OperationChoiceWindow) write g(x), a(x) and their degrees into the one
// SharedState; the chosen circuit's CircuitWindow owns its engine, made from the circuit's
// description in the CircuitRegistry, which reads that state and keeps the cells, and shows
// its run in a CircuitView; the secondary windows of a circuit (standard cells, timing
// diagram, initial contents, help) read its engine and return to it. Every circuit's windows
// are made from its designs in the CircuitWindowRegistry. The report menu of a circuit window
// hands the entries and the press count to ReportActions, which replays the run with an
// engine and a CircuitView of its own and never touches the user's. The window set moves
// between the windows: exactly one is visible at a time.
//
// Only the start window is made at start-up. Every other window is made, and
// wired to the others, the first time it is needed, and kept from then on.

#include "core/circuit.h"
#include "core/sharedstate.h"
#include "core/taskfile.h"
#include "input/operationchoicewindow.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Form;
class ReportActions;
class StartWindow;
struct CircuitWindows;

class WindowSet : public QObject {
    Q_OBJECT

public:
    WindowSet();
    ~WindowSet() override;

    // The designed names of the windows, in the designed order: the start
    // window first, then by the numbers of the names.
    static QStringList names();
    // The operation choice, one radio button for each circuit.
    static OperationChoiceWindow::Layout choiceLayout();

    SharedState &state() { return state_; }
    // The window of that designed name ("TForm1", "TForm24", ...), made if
    // it is not yet; nullptr for a name that is not one of the set's.
    Form *form(const QString &name);
    // The windows made so far, in the order of names().
    std::vector<Form *> madeForms() const;
    StartWindow *startWindow();

    // A task file named on the command line, opened from the start window:
    // straight into its circuit, or into the operation choice where it
    // names none. A file that cannot be read is named in a message, and the
    // start window stays.
    void openTaskFile(const QString &path);

private:
    // A window of the set, by its place in names().
    using Id = std::size_t;

    // The windows that belong to no circuit, first in names().
    enum Fixed : Id { Start, GEntry, AEntry, Choice, GHelp, AHelp, FixedCount };

    // A circuit's windows in the set.
    struct CircuitSlots {
        const CircuitWindows &design;
        Id window;
        Id diagram;
        Id dialog;
        Id help;
    };

    struct Slot {
        QString name;
        std::function<std::unique_ptr<Form>()> make;
        std::function<void()> wire;
        std::unique_ptr<Form> form;
    };

    // The slots of the fixed windows, then of every circuit's.
    void addFixedWindows();
    void addCircuit(const CircuitWindows &design);
    Id add(const QString &name, std::function<std::unique_ptr<Form>()> make, std::function<void()> wire = {});
    // The slot of a designed name; one is always there for the designs the
    // set was built from.
    Id slotOf(const char *name) const;

    Form *window(Id id);
    template<typename T>
    T *window(Id id)
    {
        return static_cast<T *>(window(id));
    }

    // "close X, show Y", the step of most moves between windows.
    void move(Id from, Id to);
    void connectReturn(Id secondary, Id owner);
    void connectStart();
    void connectGEntry();
    void connectAEntry();
    void connectChoice();
    void connectCircuit(const CircuitSlots &circuit);
    void connectCellView(Id view, const CircuitSlots &circuit);
    // The slots of a circuit; every circuit of the core's registry has them.
    const CircuitSlots &slotsOf(::Circuit circuit) const;
    void setUpCircuit(const CircuitSlots &circuit);
    // Closes the circuit window and its diagram, shows next, and takes the
    // run down: the window and the diagram back to their look before the
    // set-up, the engine reset, the cells and initial contents cleared.
    void leaveCircuit(const CircuitSlots &circuit, Id next);
    // The exit item: the circuit left for the g(x) entry, and everything the
    // user entered cleared.
    void exitCircuit(const CircuitSlots &circuit);
    // "Другая схема…": the circuit left for the operation choice, with g(x),
    // a(x) and their entry windows kept.
    void chooseOtherCircuit(const CircuitSlots &circuit);

    // "Открыть задание…" in a window before any circuit: the file asked for
    // and opened from there.
    void askTask(Id from);
    // Reads the task and opens it from the window; nothing changes where it
    // cannot be read.
    void openTask(const QString &path, Id from);
    // The entries of the task in the shared state and the entry windows,
    // then its circuit set up, or the operation choice.
    void showTask(const Task &task, Id from);
    void saveTask(const CircuitSlots &circuit);
    // The title of the task opened last while the polynomials entered are
    // still its own; empty otherwise. The circuit windows show it, the
    // report and a task saved again take it.
    QString taskTitle() const;

    SharedState state_;
    std::optional<Task> openedTask_;
    // Where the last task was opened or saved; the home folder at first.
    QString taskFolder_;
    std::vector<Slot> slots_;
    std::vector<CircuitSlots> circuits_;
    std::unique_ptr<ReportActions> reports_;
};

// Start-up: the classic look, the language installed, the window set, the
// start window shown. The caller runs the event loop; closing the start
// window quits it.
std::unique_ptr<WindowSet> startProgram(Language::Choice language);
