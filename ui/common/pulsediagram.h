#pragma once

#include <QCoreApplication>
#include <QRect>
#include <QString>

class QPainter;
class SignalHistory;

// Draws a signal history as a timing diagram: one column per press of
// "Шаг", one row per signal: G1, G2, then TTc.1 and TTc.2 of every cell c,
// and where asked the input and the output of the circuit after them.
// A level "1" is a white box with a black border standing on the row's base
// line; neighbouring boxes share their vertical border. A "0" is no box.
// Under the last row the press numbers may stand, each under its column.
class PulseDiagram {
public:
    static constexpr int kRows = 22;
    static constexpr int kMaxColumns = 100;
    static constexpr int kNumberHeight = 12;

    // Rows are numbered from 0 at the top, columns from 1 at the left.
    static int baseLineY(int row) { return 16 * (row + 1); }
    // "G1", "G2", "TTc.1" or "TTc.2".
    static QString rowName(int row);
    // The box of a "1": 13 pixels wide, 15 high, its bottom on the base line.
    static QRect pulseBox(int row, int column);

    // The input's row for a circuit of so many cells; the output's is the
    // next.
    static int inputRow(int cells) { return 2 + 2 * cells; }
    static QString inputRowName() { return QCoreApplication::translate("PulseDiagram", "Вход"); }
    static QString outputRowName() { return QCoreApplication::translate("PulseDiagram", "Выход"); }

    // Draws the columns recorded so far for G1, G2 and cells 1..cells.
    static void paint(QPainter &painter, const SignalHistory &history, int cells);
    // The columns of the input and the output, in their rows under those of
    // so many cells.
    static void paintInputAndOutput(QPainter &painter, const SignalHistory &history, int cells);
    // All of them, over the press numbers: the diagram window's picture.
    static void paintWithInputAndOutput(QPainter &painter, const SignalHistory &history, int cells);
    // The numbers 1..columns, each centred under its column, their tops at
    // top; kNumberHeight high.
    static void paintPressNumbers(QPainter &painter, int columns, int top);
    // Draws one level in the box of that row and column.
    static void paintLevel(QPainter &painter, int row, int column, bool high);
};
