#pragma once

#include "core/circuit.h"
#include "widgets/controls.h"
#include "widgets/form.h"

#include <vector>

class QRadioButton;
struct SharedState;

// The choice of the circuit. "Принять" checks what the chosen circuit needs
// of g(x); the window set then shows the circuit, or the g(x) entry after a
// refusal. The arrow keys move between the circuits and Enter accepts the
// one they are on.
class OperationChoiceWindow : public Form {
    Q_OBJECT

public:
    // A circuit's radio button, captioned with the circuit's title.
    struct Choice {
        Circuit circuit;
        const char *name;
        QRect geometry;
    };

    // The window as built: the choices from the top, "Принять" and
    // "Вернуться" under the lowest of them.
    struct Layout {
        FormFrame frame;
        std::vector<Choice> choices;
        ControlSpec accept;
        ControlSpec back;
    };

    // The designed window for the choices given; the buttons and the
    // window's bottom move down as far as choices below the designed three
    // need.
    static Layout layout(std::vector<Choice> choices);

    OperationChoiceWindow(const Layout &layout, SharedState &state);

signals:
    void circuitChosen(Circuit circuit);
    void refused();
    void returnRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void accept();

    struct ChoiceButton {
        Circuit circuit;
        QRadioButton *button;
    };

    SharedState &state_;
    std::vector<ChoiceButton> buttons_;
};
