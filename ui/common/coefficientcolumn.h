#pragma once

#include <QCoreApplication>
#include <QPixmap>
#include <QWidget>

#include <optional>
#include <vector>

class QLabel;

// The coefficients of a polynomial over GF(2) in a column under its name,
// beside the circuit, the highest power at the top: on each row the
// coefficient in blue, as the circuit writes its bits, or nothing while it
// is not known, and on its far side from the circuit its power, x with the
// exponent raised as the result lines raise theirs. One row may be marked
// with the circuit's arrow head, on the coefficient's near side, pointing
// right, the way the circuit's bits flow. A column holds up to eleven rows;
// more are shared evenly with a second column to its right.
class CoefficientColumn : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(CoefficientColumn)

public:
    static constexpr int kRowsPerColumn = 11;
    // The result of the longest run, of 21 steps, has 21 coefficients.
    static constexpr int kMaxRows = 21;

    // Where the column stands: its arrow head points into the circuit on
    // its right, or out of the circuit on its left.
    enum class Side { LeftOfCircuit, RightOfCircuit };

    struct Design {
        const char *name; // the column's objectName
        // "a" for a(x): the column is headed "a(x)", and a screen reader
        // says its rows as "Коэффициент a4: 1"; each coefficient's label
        // is named "aCoefficient4".
        const char *letter;
        int rows; // the most it shows, up to kMaxRows
        Side side;
        // What a screen reader says after the marked coefficient, and for
        // one that is not known yet; marked and translated as the designed
        // captions are.
        const char *markedNote;
        const char *unknownNote;
    };

    CoefficientColumn(QWidget *parent, const Design &design);

    // Rows for x^highest down to x^0, all unknown and none marked, and the
    // column sized for them; none for -1.
    void setHighest(int highest);
    void setCoefficient(int exponent, std::optional<int> bit);
    // The row of x^exponent marked; none for -1.
    void setMarked(int exponent);

protected:
    // The powers and the arrow head; the coefficients are labels, which a
    // screen reader reads.
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Row {
        QLabel *coefficient;
        std::optional<int> bit;
    };

    // The row of x^exponent: its top left corner in the column.
    QPoint rowAt(int exponent) const;
    void speak(int exponent);
    void paintPowers(QPainter &painter) const;

    Design design_;
    QLabel *title_;
    std::vector<Row> rows_;
    int highest_ = -1;
    int perColumn_ = 1;
    int marked_ = -1;
    QPixmap powers_;
};
