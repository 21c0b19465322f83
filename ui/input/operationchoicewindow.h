#pragma once

#include "core/circuit.h"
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
    explicit OperationChoiceWindow(SharedState &state);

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
