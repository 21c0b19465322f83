/*
 * Each variant becomes a row of strings, the columns are sized to those strings, and one to three
 * tables side by side are tried against the room to find the largest scale. The outcome is stored
 * as a block: a height and a function that paints it. That function holds its own copies of the
 * rows and a shared pointer to the table, so neither the SummaryTable nor the runs have to outlive
 * the constructor. Captions, cells and widths share one column order, the front columns and then
 * the group's.
 */
#include "report/summarytable.h"

#include "core/circuitregistry.h"
#include "core/clockedengine.h"
#include "report/replayedrun.h"
#include "report/reporttable.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <memory>

namespace {

constexpr int kPadding = 10; // beside the widest text of a column
constexpr int kTablesApart = 16;
constexpr int kMostTables = 3;

// The coefficients of a polynomial given by its exponents, the highest first.
QString bits(const std::vector<int> &exponents)
{
    // The zero polynomial has no exponents, and the maximum of an empty range may not be read.
    if (exponents.empty())
        return QStringLiteral("0");
    const int degree = *std::max_element(exponents.begin(), exponents.end());
    QString text(degree + 1, QLatin1Char('0'));
    // Exponents 3, 1, 0 give degree 3 and set places 0, 2 and 3: "1011". Their order does not
    // matter.
    for (const int e : exponents)
        text[degree - e] = QLatin1Char('1');
    return text;
}

// Keeps leading zeros, unlike the overload above: x + 1 entered at degree 3 reads "0011". The
// coefficients must reach up to the degree.
QString bits(int degree, const SharedState::Coefficients &coefficients)
{
    QString text;
    for (int e = degree; e >= 0; --e)
        text += QLatin1Char(coefficients[std::size_t(e)] != 0 ? '1' : '0');
    return text;
}

} // namespace

SummaryTable::SummaryTable(const std::vector<Variant> &variants, QSize room)
{
    // One named student gives every row the column, so that all rows keep the same length; a
    // variant without a name gets an empty cell.
    const bool students = std::any_of(variants.begin(), variants.end(), [](const Variant &v) { return !v.student.isEmpty(); });
    std::vector<QString> front = {tr("Вариант")};
    if (students)
        front.push_back(tr("Студент"));
    front.push_back(tr("Схема"));
    const std::vector<QString> group = {QStringLiteral("g(x)"), QStringLiteral("a(x)"), QStringLiteral("b(x)"),
                                        QStringLiteral("r(x)")};

    std::vector<ReportTable::Row> rows;
    for (const Variant &variant : variants) {
        const ClockedEngine &engine = variant.run->engine();
        const SharedState &s = variant.run->entered();
        ReportTable::Row row = {{.text = variant.number}};
        if (students)
            row.push_back({.text = variant.student});
        row.push_back({.text = QString::fromLatin1(engine.description().traceName)});
        row.push_back({.text = bits(s.k, s.g)});
        row.push_back({.text = bits(s.n, s.a)});
        row.push_back({.text = bits(engine.resultTerms())});
        // The dash tells a circuit that leaves no remainder from one whose remainder is zero,
        // written "0".
        row.push_back({.text = engine.description().leavesRemainder() ? bits(engine.remainderTerms())
                                                                       : QStringLiteral("—")});
        rows.push_back(row);
    }

    // Each column as wide as its widest text.
    const QFontMetrics metrics(ReportTable::font());
    std::vector<int> widths;
    for (std::size_t column = 0; column < front.size() + group.size(); ++column) {
        const QString caption = column < front.size() ? front[column] : group[column - front.size()];
        int widest = metrics.horizontalAdvance(caption);
        for (const ReportTable::Row &row : rows)
            widest = std::max(widest, metrics.horizontalAdvance(row[column].text));
        widths.push_back(widest + kPadding);
    }
    std::vector<ReportTable::Column> frontColumns;
    std::vector<ReportTable::Column> groupColumns;
    for (std::size_t column = 0; column < widths.size(); ++column) {
        if (column < front.size())
            frontColumns.push_back({.caption = front[column], .width = widths[column]});
        else
            groupColumns.push_back({.caption = group[column - front.size()], .width = widths[column]});
    }
    const auto table = std::make_shared<const ReportTable>(
        frontColumns, tr("Коэффициенты, старший первым"), groupColumns, std::vector<ReportTable::Column>{});

    int width = 0;
    for (const int w : widths)
        width += w;
    // A long group in two or three tables side by side, each under its own
    // header, where that lets the rows be drawn larger.
    const auto scaleOf = [&](int tables) {
        // Rounded up, so that no row is left over: 25 rows in two tables make 13 and 12.
        const int rowsEach = (int(rows.size()) + tables - 1) / tables;
        const int wide = tables * width + (tables - 1) * kTablesApart;
        const int high = table->headerHeight() + rowsEach * table->rowHeight();
        // Capped at 1, so a small group is not blown up to fill the room.
        return std::min({1.0, double(room.width()) / wide, double(room.height()) / high});
    };
    int tables = 1;
    for (int more = 2; more <= kMostTables; ++more) {
        // Strictly larger, so a tie keeps fewer tables; a group that fits at full size in one
        // table stays in one.
        if (scaleOf(more) > scaleOf(tables))
            tables = more;
    }
    const double scale = scaleOf(tables);
    const int rowsEach = (int(rows.size()) + tables - 1) / tables;
    const int height = table->headerHeight() + rowsEach * table->rowHeight();
    // Rounded down, so that the whole-number height does not exceed the scaled table.
    block_ = {.height = qFloor(height * scale),
              .paint = [table, rows, scale, rowsEach, left = width + kTablesApart](QPainter &painter, QPoint at) {
                  painter.save();
                  painter.translate(at);
                  painter.scale(scale, scale);
                  for (std::size_t i = 0; i < rows.size(); ++i) {
                      // The division comes first and gives the table's index: with 13 rows each,
                      // row 13 goes to table 1 and, being its first, brings the header along.
                      // Without variants rowsEach is 0, but then the loop does not run.
                      const int x = int(i) / rowsEach * left;
                      if (int(i) % rowsEach == 0)
                          table->paintHeader(painter, QPoint(x, 0));
                      const int y = table->headerHeight() + int(i) % rowsEach * table->rowHeight();
                      table->paintRow(painter, QPoint(x, y), rows[i]);
                  }
                  painter.restore();
              }};
}
