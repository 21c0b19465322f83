#pragma once

#include "widgets/controls.h"

#include <QPoint>
#include <QString>

#include <array>
#include <vector>

class QLabel;
class QWidget;

// Where a circuit window shows its bits and its result: the output bit after
// the last cell, the input bit, and at the end of the run the result
// polynomial as a line of X letters, each with its exponent in a small label
// raised to its right. A line holds ten terms; a two-line display continues
// on a second line.
class ResultDisplay {
public:
    struct ExponentSlot {
        const char *name;
        int left;
        int rightEdge = 0; // set for right-justified labels
    };
    // One line of X letters with its exponent labels; the eleventh slot is
    // for a line that must carry an eleventh term.
    struct Line {
        const char *name;
        QPoint position;
        const char *designCaption;
        int exponentTop;
        std::array<ExponentSlot, 11> exponents;
    };
    // A polynomial on one line, or on two lines.
    using Polynomial = std::vector<Line>;

    struct Layout {
        std::array<const char *, 10> outputNames; // after cells 1..10
        QPoint firstOutput;                        // after cell 1; 40 pixels a cell
        ControlSpec input;
        std::vector<ControlSpec> captions;
        Polynomial product;   // b(x)
        Polynomial remainder = {}; // r(x), division only
    };

    ResultDisplay(QWidget *parent, const Layout &layout);

    // Only the output label after cell k is visible; none for k = 0.
    void setLastCell(int k);
    // Every output label shows the output bit, the input label the input bit.
    void showStepBits(int outputBit, int inputBit);
    // Exponents in the order shown; nothing is shown for no term.
    void showProduct(const std::vector<int> &terms);
    void showRemainder(const std::vector<int> &terms);
    // Hides both polynomials; their captions stay.
    void hidePolynomial();

    QLabel *outputLabel(int cell) const { return outputs_[cell - 1]; }

private:
    struct LineLabels {
        QLabel *text;
        std::array<QLabel *, 11> exponents;
    };
    using PolynomialLabels = std::vector<LineLabels>;

    static PolynomialLabels createPolynomial(QWidget *parent, const Polynomial &layout);
    // `name` is how a screen reader announces it: "b(x)" or "r(x)".
    static void showPolynomial(const PolynomialLabels &labels, const QString &name, const std::vector<int> &terms);
    static void hide(const PolynomialLabels &labels);

    std::array<QLabel *, 10> outputs_{};
    QLabel *input_;
    PolynomialLabels product_;
    PolynomialLabels remainder_;
};

// What the circuits' layouts share: the design caption of a line, and the
// exponent labels of the first and of the second line. The eleventh slot of
// the first row stands where an eleventh X of a one-line display ends;
// Label60 follows in the next slot under the eleventh "+ X" of a full second
// line.
namespace ResultRows {

inline constexpr const char *kLineCaption = "X + X + X + X + X + X + X + X + X + X + X   ";
inline constexpr const char *kSecondLineCaption = "+ X + X + X + X + X + X + X + X + X + X + X   ";
inline constexpr std::array<ResultDisplay::ExponentSlot, 11> kProductRow = {{
    {"label48", 176}, {"label38", 192}, {"Label39", 216}, {"Label40", 232}, {"Label41", 256}, {"Label42", 272},
    {"Label43", 296}, {"Label44", 312}, {"Label45", 336}, {"Label46", 352}, {"Label47", 376},
}};
inline constexpr std::array<ResultDisplay::ExponentSlot, 11> kSecondRow = {{
    {"Label61", 184}, {"Label55", 200}, {"Label53", 224}, {"Label52", 248}, {"Label51", 264}, {"Label50", 288},
    {"Label56", 304}, {"Label57", 328}, {"Label58", 344}, {"Label59", 360}, {"Label60", 384},
}};

} // namespace ResultRows
