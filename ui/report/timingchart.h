#pragma once

#include <QSize>
#include <QString>

#include <vector>

class QPainter;
class SignalHistory;

// A timing diagram as the diagram window draws it, for a page or a picture:
// G1, G2 and the two flip-flops of cells 1..k, one column a press, each
// row's name at the right of its base line; where asked the circuit's input
// and output under them, as the window has them; the press numbers under
// the columns, further rows of levels where given, and a title line above
// where given.
class TimingChart {
public:
    // A further row: its name and its level at every press.
    struct Lane {
        QString name;
        std::vector<bool> levels;
    };
    enum class Rows { Cells, CellsInputAndOutput };

    TimingChart(const SignalHistory &history, int cells, Rows rows, std::vector<Lane> lanes = {});

    // Rich text, written above the diagram.
    void setTitle(const QString &title);

    QSize size() const;
    // Draws the chart with its top left corner at the painter's origin, on
    // the diagram window's background.
    void paint(QPainter &painter) const;

private:
    int rows() const;
    int columns() const;
    int lineEnd() const;
    QString rowName(int row) const;
    // The diagram's rows and their names, without the title.
    int diagramWidth() const;
    int titleWidth() const;
    int titleHeight() const;

    // The first row after the cells' (and the input and output's) rows.
    int laneRow() const;

    const SignalHistory &history_;
    int cells_;
    bool inputAndOutput_;
    std::vector<Lane> lanes_;
    QString title_;
};
