#pragma once

#include "widgets/controls.h"
#include "widgets/returnform.h"

#include <array>
#include <vector>

class QPushButton;
struct SharedState;

// The dialog in which the user sets the initial content of each cell by
// clicking its button; each click flips it. Showing the dialog clears every
// cell; "Принять" returns to the circuit window with the contents set.
class InitialContentsDialog : public ReturnForm {
    Q_OBJECT

public:
    static constexpr const char *kCaption = QT_TRANSLATE_NOOP("Design", "Ненулевые начальные условия");

    enum class TabOrder { FirstToLast, FromSecond };

    // What differs between the three dialogs.
    struct Layout {
        FormFrame frame;
        TabOrder tabOrder;
    };

    // The bevel behind the buttons, and the buttons of cells 1..10 in their
    // tab order.
    static ControlSpec bevel();
    static std::vector<ControlSpec> buttons(const Layout &layout);

    InitialContentsDialog(const Layout &layout, SharedState &state);

    // Makes the buttons of cells 1..k visible, after the dialog is shown.
    void showCells(int k);

protected:
    // All buttons hidden and "0", the click counts and cells 1..k cleared.
    void activated() override;

private:
    void toggle(int cell);
    // The cell's initial content on its button, and as a screen reader says it.
    void showBit(int cell, int bit);

    SharedState &state_;
    std::array<QPushButton *, 10> buttons_{};
    std::array<int, 10> toggleCount_{};
};
