#pragma once

// How the program hangs together: the entry windows (TForm1, TForm2) and the
// operation choice (TForm7) write g(x), a(x) and their degrees into the one
// SharedState; the chosen circuit window (Tform6, TForm4, TForm3) owns its
// engine, which steps on that state; the secondary windows of a circuit
// (standard cells, timing diagram, initial contents, help) read its engine
// and return to it. The window set creates all 27 windows once, keeps them
// for the life of the program, and moves between them: exactly one is
// visible at a time.

#include "core/sharedstate.h"

#include <QObject>

#include <memory>
#include <vector>

class CircuitForm;
class Form;
class InitialConditionsForm;
class ReturnForm;
class StandardCellForm;
class TimingDiagramForm;
class TForm1;
class TForm2;
class TForm7;
class TForm24;

class WindowSet : public QObject {
    Q_OBJECT

public:
    // Creates every window hidden, in the designed order.
    WindowSet();
    ~WindowSet() override;

    SharedState &state() { return state_; }
    // The window of that class name ("TForm1", "Tform6", ...), or nullptr.
    Form *form(const QString &name) const;
    const std::vector<Form *> &forms() const { return order_; }
    TForm24 *startWindow() const { return startWindow_; }

private:
    // The standard-cell views of a circuit, by the cell they show.
    struct CellViews {
        StandardCellForm *onlyCell;  // cell 1 when k = 1
        StandardCellForm *firstCell; // cell 1 when k >= 2
        StandardCellForm *lastCell;  // cell k when k >= 2
        StandardCellForm *otherCell; // every other cell
    };

    // A circuit window with the windows it opens.
    struct CircuitWindows {
        CircuitForm *window;
        TimingDiagramForm *diagram;
        InitialConditionsForm *dialog;
        ReturnForm *help;
        CellViews cells;
    };

    template<typename T, typename... Args>
    T *create(Args &&...args);

    void connectInput();
    void connectCircuit(const CircuitWindows &circuit);
    void setUpCircuit(const CircuitWindows &circuit);
    void connectReturn(ReturnForm *window, Form *owner);
    StandardCellForm *cellView(const CellViews &views, int cell) const;
    void exitCircuit(const CircuitWindows &circuit);

    SharedState state_;
    std::vector<std::unique_ptr<Form>> windows_;
    std::vector<Form *> order_;
    TForm24 *startWindow_ = nullptr;
    TForm1 *gEntry_ = nullptr;
    TForm2 *aEntry_ = nullptr;
    TForm7 *choice_ = nullptr;
    ReturnForm *gHelp_ = nullptr;
    ReturnForm *aHelp_ = nullptr;
    CircuitWindows division_{};
    CircuitWindows mult1_{};
    CircuitWindows mult2_{};
};

// Start-up: the classic look, the window set, the start window shown. The
// caller runs the event loop; closing the start window quits it.
std::unique_ptr<WindowSet> startProgram();
