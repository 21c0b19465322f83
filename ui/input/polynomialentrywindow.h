#pragma once

#include "core/sharedstate.h"
#include "input/polynomialfield.h"
#include "widgets/controls.h"
#include "widgets/form.h"

#include <array>

class Panel;
class QLabel;
class QPushButton;

// Entry of one polynomial over GF(2): its degree, stepped between 0 and 10,
// and a button per coefficient that flips it. Only the coefficients up to
// the degree can be clicked; lowering the degree keeps the values above it.
// Under them the whole polynomial can be typed on one line; the window
// grows to hold it.
class PolynomialEntryWindow : public Form {
    Q_OBJECT

public:
    static constexpr int kCoefficients = SharedState::kMaxDegree + 1;

    struct Layout {
        FormFrame frame;
        char letter; // 'g' or 'a'
        ControlSpec bevel;
        ControlSpec degreeCaption;
        ControlSpec degreeDisplay;
        ControlSpec degreeDown;
        ControlSpec degreeUp;
        ControlSpec accept;
        ControlSpec back;
        std::array<const char *, kCoefficients> labelNames;
        std::array<const char *, kCoefficients> buttonNames;
        const char *nothingSetMessage;
        PolynomialField::Layout typed;
    };

    // The label and the button of coefficient i, one row each from the top.
    static ControlSpec coefficientLabel(const Layout &layout, int i);
    static ControlSpec coefficientButton(const Layout &layout, int i);

    PolynomialEntryWindow(const Layout &layout, int &degree, SharedState::Coefficients &coefficients);

    // Degree 0, every coefficient button "0", only coefficient 0 enabled.
    void resetToInitialLook();
    // Shows the polynomial held in the shared state, as after it was typed:
    // for a task opened from a file.
    void showHeld();

signals:
    void accepted();
    void returnRequested();
    void helpRequested();
    void openTaskRequested();

protected:
    // Every coefficient's click count starts again from 0.
    void activated() override;

private:
    void degreeUp();
    void degreeDown();
    void toggle(int i);
    void accept();
    // A polynomial typed and entered: its degree and every coefficient,
    // those above the degree 0.
    void take(const EnteredPolynomial &polynomial);
    // The degree and a coefficient as shown, and as a screen reader says them.
    void showDegree(int degree);
    void showCoefficient(int i, int value);

    int &degree_;
    SharedState::Coefficients &coefficients_;
    const char *nothingSetMessage_;
    char letter_;
    std::array<int, kCoefficients> clickCount_{};
    std::array<QLabel *, kCoefficients> labels_{};
    std::array<QPushButton *, kCoefficients> buttons_{};
    Panel *degreeDisplay_;
    PolynomialField *field_;
};

// Entry of g(x) and its degree k.
class GEntryWindow : public PolynomialEntryWindow {
    Q_OBJECT
public:
    explicit GEntryWindow(SharedState &state);

    static const Layout &layout();
};

// Entry of a(x) and its degree n.
class AEntryWindow : public PolynomialEntryWindow {
    Q_OBJECT
public:
    explicit AEntryWindow(SharedState &state);

    static const Layout &layout();
};
