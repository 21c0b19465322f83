#pragma once

#include "widgets/controls.h"

#include <QPoint>
#include <QString>

#include <array>
#include <optional>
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
    // One line of X letters with its exponent labels, in term order; the
    // eleventh label is for a line that must carry an eleventh term. Each
    // exponent stands where the line's own font ends its X, so the labels
    // have no left of their own.
    struct Line {
        const char *name;
        QPoint position;
        const char *designCaption;
        int exponentTop;
        std::array<const char *, 11> exponents;
    };
    // A polynomial on one line, or on two lines.
    using Polynomial = std::vector<Line>;

    // A polynomial with what stands before it on its row: a caption that
    // says what it is, and its name, "b(x)=". Where a translation makes the
    // caption wider than its designed slot, the name and the lines move
    // right by as much; a caption that fits leaves them where designed.
    struct Result {
        ControlSpec caption;
        ControlSpec name;
        Polynomial lines;
    };

    struct Layout {
        std::array<const char *, 10> outputNames; // after cells 1..10
        QPoint firstOutput;                        // after cell 1; 40 pixels a cell
        ControlSpec input;
        Result product;                   // b(x)
        std::optional<Result> remainder = {}; // r(x), division only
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

    // The caption, the name and the lines of a result; none without one.
    static PolynomialLabels createResult(QWidget *parent, const std::optional<Result> &layout);
    static PolynomialLabels createPolynomial(QWidget *parent, const Polynomial &layout, int shift);
    // Moves the exponent labels of the first `terms` X letters of a line to
    // the top right of their X.
    static void placeExponents(const LineLabels &line, int terms);
    // `name` is how a screen reader announces it: "b(x)" or "r(x)".
    static void showPolynomial(const PolynomialLabels &labels, const QString &name, const std::vector<int> &terms);
    static void hide(const PolynomialLabels &labels);

    std::array<QLabel *, 10> outputs_{};
    QLabel *input_;
    PolynomialLabels product_;
    PolynomialLabels remainder_;
};

// What the circuits' layouts share: the design caption of a line, and the
// exponent labels of the first and of the second line, which the division's
// remainder line uses too. Label47 serves an eleventh X of a one-line
// display, Label60 the eleventh "+ X" of a full second line.
namespace ResultRows {

inline constexpr const char *kLineCaption = "X + X + X + X + X + X + X + X + X + X + X   ";
inline constexpr const char *kSecondLineCaption = "+ X + X + X + X + X + X + X + X + X + X + X   ";
inline constexpr std::array<const char *, 11> kProductRow = {
    "label48", "label38", "Label39", "Label40", "Label41", "Label42", "Label43", "Label44", "Label45", "Label46",
    "Label47",
};
inline constexpr std::array<const char *, 11> kSecondRow = {
    "Label61", "Label55", "Label53", "Label52", "Label51", "Label50", "Label56", "Label57", "Label58", "Label59",
    "Label60",
};

} // namespace ResultRows
