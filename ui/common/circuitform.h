#pragma once

#include "form.h"
#include "resultdisplay.h"

#include <memory>

class ClockedEngine;
struct SharedState;

// What the three circuit windows share: the engine they own, the result
// display, and the menu with the diagram, the initial-condition items, the
// help and the exit item.
class CircuitForm : public Form {
    Q_OBJECT

public:
    // The designed names of the menu items.
    struct Menu {
        const char *diagram;
        const char *modes;
        const char *allOnes;
        const char *userSet;
        const char *help;
        const char *exit;
    };

    CircuitForm(const FormFrame &frame, const Menu &menu, SharedState &state,
                std::unique_ptr<ClockedEngine> engine, const ResultDisplay::Layout &display);
    ~CircuitForm() override;

    const ClockedEngine &engine() const { return *engine_; }
    ResultDisplay &display() { return display_; }

    // Prepares the window for degree k, right after it has been shown.
    virtual void setUp();
    // The window's share of the exit item: everything the run changed goes
    // back to its initial look. Reads k, so it runs before k is reset.
    virtual void resetRun();

    // One press of "Шаг": the step's bits after an odd press, the result
    // at the press that ends the run.
    void step();

signals:
    void diagramRequested();
    void userSetRequested();
    void helpRequested();
    void exitRequested();

protected:
    // Shows the result of the run that has just ended.
    virtual void showResult();

    SharedState &state_;

private:
    void setAllOnes();
    void openUserSet();
    // Initial contents may change only before the first step.
    bool refuseOnceRunBegun();

    std::unique_ptr<ClockedEngine> engine_;
    ResultDisplay display_;
};
