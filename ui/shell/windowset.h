#pragma once

#include "language/language.h"

// How the program hangs together: the entry windows (GEntryWindow, AEntryWindow) and the
// operation choice (OperationChoiceWindow) write g(x), a(x) and their degrees into the one
// SharedState; the chosen circuit window (DivisionWindow, Mult1Window, Mult2Window) owns its
// engine, made from the circuit's description in the CircuitRegistry, which reads that
// state and keeps the cells, and shows its run in a CircuitView; the secondary windows of
// a circuit (standard cells, timing diagram, initial contents, help) read its engine and
// return to it. The report menu of a circuit window hands the entries and the press count
// to ReportActions, which replays the run with an engine and a CircuitView of its own and
// never touches the user's. The window set moves between the 27 windows: exactly one is
// visible at a time.
//
// Only the start window is made at start-up. Every other window is made, and
// wired to the others, the first time it is needed, and kept from then on.

#include "core/circuit.h"
#include "core/sharedstate.h"
#include "core/taskfile.h"

#include <QObject>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class Form;
class ReportActions;
class StartWindow;

class WindowSet : public QObject {
    Q_OBJECT

public:
    WindowSet();
    ~WindowSet() override;

    // The class names of the windows, in the designed order.
    static const std::array<const char *, 27> &names();

    SharedState &state() { return state_; }
    // The window of that class name ("TForm1", "Tform6", ...), made if it
    // is not yet; nullptr for a name that is not one of the set's.
    Form *form(const QString &name);
    // The windows made so far, in the designed order.
    std::vector<Form *> madeForms() const;
    StartWindow *startWindow();

    // A task file named on the command line, opened from the start window:
    // straight into its circuit, or into the operation choice where it
    // names none. A file that cannot be read is named in a message, and the
    // start window stays.
    void openTaskFile(const QString &path);

private:
    // The windows in the designed order; the value indexes names().
    enum Id : std::size_t {
        Start, GEntry, AEntry, Mult2, Mult1, Mult1First, Division, Choice, Mult1Other, Mult2First,
        Mult2Other, Mult2Last, DivisionOther, DivisionLast, DivisionDiagram, Mult2Only, Mult1Only,
        Mult2Diagram, Mult1Diagram, GHelp, AHelp, DivisionHelp, Mult2Help, Mult1Help, Mult1Dialog,
        Mult2Dialog, DivisionDialog, Count
    };

    // The standard-cell views of a circuit, by the cell they show.
    struct CellViews {
        Id onlyCell;  // cell 1 when k = 1
        Id firstCell; // cell 1 when k >= 2
        Id lastCell;  // cell k when k >= 2
        Id otherCell; // every other cell
    };

    // A circuit window with the windows it opens.
    struct CircuitWindows {
        ::Circuit kind;
        Id window;
        Id diagram;
        Id dialog;
        Id help;
        CellViews cells;
    };
    static const std::array<CircuitWindows, 3> kCircuits;

    Form *window(Id id);
    template<typename T>
    T *window(Id id)
    {
        return static_cast<T *>(window(id));
    }
    std::unique_ptr<Form> make(Id id);
    void wire(Id id);

    // "close X, show Y", the step of most moves between windows.
    void move(Id from, Id to);
    void connectReturn(Id secondary, Id owner);
    void connectStart();
    void connectGEntry();
    void connectAEntry();
    void connectChoice();
    void connectCircuit(const CircuitWindows &circuit);
    Id cellView(const CellViews &views, int cell) const;
    void setUpCircuit(const CircuitWindows &circuit);
    // Closes the circuit window and its diagram, shows next, and takes the
    // run down: the window and the diagram back to their look before the
    // set-up, the engine reset, the cells and initial contents cleared.
    void leaveCircuit(const CircuitWindows &circuit, Id next);
    // The exit item: the circuit left for the g(x) entry, and everything the
    // user entered cleared.
    void exitCircuit(const CircuitWindows &circuit);
    // "Другая схема…": the circuit left for the operation choice, with g(x),
    // a(x) and their entry windows kept.
    void chooseOtherCircuit(const CircuitWindows &circuit);

    // "Открыть задание…" in a window before any circuit: the file asked for
    // and opened from there.
    void askTask(Id from);
    // Reads the task and opens it from the window; nothing changes where it
    // cannot be read.
    void openTask(const QString &path, Id from);
    // The entries of the task in the shared state and the entry windows,
    // then its circuit set up, or the operation choice.
    void showTask(const Task &task, Id from);
    void saveTask(const CircuitWindows &circuit);
    // The title of the task opened last while the polynomials entered are
    // still its own; empty otherwise. The circuit windows show it, the
    // report and a task saved again take it.
    QString taskTitle() const;

    SharedState state_;
    std::optional<Task> openedTask_;
    // Where the last task was opened or saved; the home folder at first.
    QString taskFolder_;
    std::array<std::unique_ptr<Form>, Count> windows_;
    std::unique_ptr<ReportActions> reports_;
};

// Start-up: the classic look, the language installed, the window set, the
// start window shown. The caller runs the event loop; closing the start
// window quits it.
std::unique_ptr<WindowSet> startProgram(Language::Choice language);
