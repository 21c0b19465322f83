/*
 * Writes a recorded trace to a stream as a table, as JSON or WaveDrom text, or as a picture or PDF
 * made with Qt. writeTrace chooses the writer, and parseTraceFormat turns a name into the value it
 * switches on. Text and CSV share one table writer, whose header comes from columnsOf and whose
 * lines come from rowValues; the two are built separately and must keep the same order. JSON and
 * WaveDrom are put together by hand from the same small helpers. The PDF is the exception: it runs
 * the circuit again from the trace's starting state and does not use the recorded rows.
 */
#include "traceformat.h"

#include "core/circuitregistry.h"
#include "core/entrytext.h"
#include "core/gf2polynomial.h"
#include "report/replayedrun.h"
#include "report/reportdocument.h"
#include "trace.h"
#include "tracepicture.h"
#include "utf8.h"

#include <QCoreApplication>

#include <algorithm>
#include <ostream>
#include <string>

namespace {

// The degree goes with the polynomial: callers pass k for g and n for a. The result is the
// exponent list that formatPolynomial takes.
std::vector<int> exponentsOf(const SharedState::Coefficients &p, int degree)
{
    return Gf2Polynomial::fromCoefficients(p, degree).terms();
}

// The first cell is the leftmost digit: cells 1, 0, 0 with k = 3 give "100". Only the first k
// entries are read.
std::string cellBits(const SharedState::Coefficients &cells, int k)
{
    std::string bits;
    for (int i = 0; i < k; ++i)
        bits += cells[i] != 0 ? '1' : '0';
    return bits;
}

// The separator goes before each value but the first, so 3, 1, 0 with ", " gives "3, 1, 0". An
// empty list gives empty text, which writeJson relies on to write [] for a zero polynomial.
std::string joined(const std::vector<int> &values, const char *separator)
{
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i != 0)
            text += separator;
        text += std::to_string(values[i]);
    }
    return text;
}

// Every level of a row: the flip-flops and the circuit's wires, then the
// viewed cell's.
std::vector<Lane> levelsOf(const TraceRow &row)
{
    // A copy, since the row is const. The header, the table lines and the JSON levels take their
    // order from this one place.
    std::vector<Lane> levels = row.levels;
    levels.insert(levels.end(), row.viewLevels.begin(), row.viewLevels.end());
    return levels;
}

// A column of the press table: the key CSV writes, and the title the text
// format writes in the trace's language.
struct Column {
    std::string key;
    std::string title;
};

// The source reaches translate() as a variable, which Qt's text extraction cannot follow, so
// callers mark their literals with QT_TRANSLATE_NOOP under the same "TraceFormat" context.
std::string translated(const char *source)
{
    return QCoreApplication::translate("TraceFormat", source).toStdString();
}

// The order here must match rowValues value for value. With k = 3 there are four leading columns,
// three cells and the output, so the lanes start at the ninth column.
std::vector<Column> columnsOf(const Trace &trace)
{
    std::vector<Column> columns = {{"press", translated(QT_TRANSLATE_NOOP("TraceFormat", "нажатие"))},
                                   {"phase", translated(QT_TRANSLATE_NOOP("TraceFormat", "фаза"))},
                                   {"step", translated(QT_TRANSLATE_NOOP("TraceFormat", "шаг"))},
                                   {"input", translated(QT_TRANSLATE_NOOP("TraceFormat", "на_входе"))}};
    // Cells are numbered from 1 in the names. One column is made for each of the k cells, so a
    // row's cells must hold k values or the later columns shift.
    for (int cell = 1; cell <= trace.start.k; ++cell)
        columns.push_back({"cell" + std::to_string(cell),
                           QCoreApplication::translate("TraceFormat", "ячейка%1").arg(cell).toStdString()});
    columns.push_back({"output", translated(QT_TRANSLATE_NOOP("TraceFormat", "на_выходе"))});
    // Lane names are read from the first row and stand for the whole table, so the rows must carry
    // the same lanes in the same order. A trace without rows has no lanes to name, and its header
    // ends at the output.
    if (!trace.rows.empty()) {
        for (const Lane &lane : levelsOf(trace.rows.front()))
            columns.push_back({lane.name, lane.title});
    }
    return columns;
}

// Builds one table line in the order of columnsOf; a value added to one needs its column in the
// other.
std::vector<std::string> rowValues(const TraceRow &row)
{
    std::vector<std::string> values = {std::to_string(row.press), std::to_string(row.phase),
                                       std::to_string(row.step), std::to_string(row.input)};
    for (int cell : row.cells)
        values.push_back(std::to_string(cell));
    values.push_back(std::to_string(row.output));
    for (const Lane &lane : levelsOf(row))
        values.push_back(lane.level);
    return values;
}

// The press table: a header of column names, then one line a press. Text
// pads every value to the width of its column name; CSV separates by commas.
void writeTable(std::ostream &out, const Trace &trace, TraceFormat format)
{
    const bool padded = format == TraceFormat::Text;
    const char *separator = padded ? " " : ",";
    std::vector<std::string> names;
    // The columns are a temporary that lives until the loop ends, so their strings can be moved
    // out; this needs the non-const reference.
    for (Column &column : columnsOf(trace))
        names.push_back(std::move(padded ? column.title : column.key));
    auto writeLine = [&](const std::vector<std::string> &values) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            out << (i ? separator : "");
            // Spaces go before the value, which aligns it to the right. Widths count letters
            // because a Cyrillic letter takes two bytes in UTF-8: under "нажатие", 7 letters in 14
            // bytes, the value 12 gets 5 spaces. A value must not be longer than its column name,
            // as the difference is unsigned.
            if (padded)
                out << std::string(letters(names[i]) - letters(values[i]), ' ');
            out << values[i];
        }
        out << '\n';
    };
    // The header takes the same path as the rows; there each name is measured against itself, so
    // it gets no padding.
    writeLine(names);
    for (const TraceRow &row : trace.rows)
        writeLine(rowValues(row));
}

void writeText(std::ostream &out, const Trace &trace)
{
    const SharedState &s = trace.start;
    // The single arg() call fills the six places at once, so a value put in is not searched for
    // further place markers. That overload takes strings only, hence the numbers turned into
    // QString.
    out << QCoreApplication::translate(
               "TraceFormat", "схема %1, g(x) = %2 (k = %3), a(x) = %4 (n = %5), начальное содержимое ячеек %6")
               .arg(QString::fromUtf8(CircuitRegistry::of(trace.circuit).traceName),
                    QString::fromStdString(formatPolynomial(exponentsOf(s.g, s.k))), QString::number(s.k),
                    QString::fromStdString(formatPolynomial(exponentsOf(s.a, s.n))), QString::number(s.n),
                    QString::fromStdString(cellBits(s.initialCells, s.k)))
               .toStdString()
        << "\n\n";
    writeTable(out, trace, TraceFormat::Text);
    const std::string exponents = translated(QT_TRANSLATE_NOOP("TraceFormat", "показатели:"));
    out << "\nb(x) = " << formatPolynomial(trace.b) << "    " << exponents << ' ' << joined(trace.b, " ") << '\n';
    // The remainder line is left out, not written as zero, for a circuit that leaves none.
    if (CircuitRegistry::of(trace.circuit).leavesRemainder())
        out << "r(x) = " << formatPolynomial(trace.r) << "    " << exponents << ' ' << joined(trace.r, " ") << '\n';
}

// Every name and value written is a fixed identifier, a wire's name or a
// number, none with a quote or a backslash, so no JSON string needs
// escaping.
void writeJson(std::ostream &out, const Trace &trace)
{
    const SharedState &s = trace.start;
    out << "{\n  \"circuit\": \"" << CircuitRegistry::of(trace.circuit).traceName << "\",\n"
        << "  \"k\": " << s.k << ",\n  \"n\": " << s.n << ",\n"
        << "  \"g\": \"" << formatPolynomial(exponentsOf(s.g, s.k)) << "\",\n"
        << "  \"a\": \"" << formatPolynomial(exponentsOf(s.a, s.n)) << "\",\n"
        << "  \"init\": \"" << cellBits(s.initialCells, s.k) << "\",\n"
        << "  \"presses\": [\n";
    // JSON allows no comma after the last element, so each comma depends on whether another row
    // follows. The levels below do it the other way round, with the comma before each but the
    // first.
    for (std::size_t i = 0; i < trace.rows.size(); ++i) {
        const TraceRow &row = trace.rows[i];
        out << "    {\"press\": " << row.press << ", \"phase\": " << row.phase
            << ", \"step\": " << row.step << ", \"input\": " << row.input << ", \"cells\": ["
            << joined(row.cells, ", ") << "], \"output\": " << row.output << ", \"levels\": {";
        // Keys are the lanes' names and not their translated titles, so they stay the same in
        // every language. Levels are written as strings, while the cells are numbers.
        const std::vector<Lane> levels = levelsOf(row);
        for (std::size_t j = 0; j < levels.size(); ++j)
            out << (j ? ", " : "") << '"' << levels[j].name << "\": \"" << levels[j].level << '"';
        out << "}}" << (i + 1 < trace.rows.size() ? "," : "") << '\n';
    }
    out << "  ],\n  \"result\": {\"b\": [" << joined(trace.b, ", ") << "], \"bText\": \""
        << formatPolynomial(trace.b) << '"';
    // The result object is still open here. The keys r and rText are absent for a circuit without
    // a remainder, so a reader must not expect them.
    if (CircuitRegistry::of(trace.circuit).leavesRemainder())
        out << ", \"r\": [" << joined(trace.r, ", ") << "], \"rText\": \""
            << formatPolynomial(trace.r) << '"';
    out << "}\n}\n";
}

// One WaveDrom lane; a repeated level is written as '.', as WaveDrom draws
// a steady level.
std::string wave(const std::vector<std::string> &levels)
{
    std::string text;
    // The first level is always written out, since there is nothing before it to repeat: 0, 0, 1,
    // 1, 1, 0 becomes "0.1..0".
    for (std::size_t i = 0; i < levels.size(); ++i)
        text += i > 0 && levels[i] == levels[i - 1] ? std::string(".") : levels[i];
    return text;
}

// Turns the rows, one per press, into lanes, one per signal. The lanes stand in a fixed order that
// the indices below depend on: the two clock lanes, two lanes for each cell, then the viewed
// cell's.
void writeWaveDrom(std::ostream &out, const Trace &trace)
{
    std::vector<std::pair<std::string, std::vector<std::string>>> lanes = {{"G1", {}}, {"G2", {}}};
    for (int cell = 1; cell <= trace.start.k; ++cell) {
        lanes.push_back({"TT" + std::to_string(cell) + ".1", {}});
        lanes.push_back({"TT" + std::to_string(cell) + ".2", {}});
    }
    // Must be counted before the viewed cell's lanes are added. With k = 3 there are 8 lanes by
    // now, so this is 6 and the viewed cell's lanes start at index 8.
    const std::size_t flipFlops = lanes.size() - 2;
    if (!trace.rows.empty()) {
        for (const Lane &lane : trace.rows.front().viewLevels)
            lanes.push_back({lane.name, {}});
    }
    // Each row adds one level to each lane, which keeps the waves equally long. A row's levels may
    // go on past the flip-flops with the circuit's wires; these get no lane here.
    for (const TraceRow &row : trace.rows) {
        lanes[0].second.push_back(row.phase == 1 ? "1" : "0");
        lanes[1].second.push_back(row.phase == 2 ? "1" : "0");
        // The flip-flop levels come first in every row, in lane order; the
        // viewed cell's follow the flip-flops' lanes.
        for (std::size_t lane = 0; lane < flipFlops; ++lane)
            lanes[2 + lane].second.push_back(row.levels[lane].level);
        // The lanes were made from the first row, so a later row may not have more view levels
        // than that one.
        for (std::size_t lane = 0; lane < row.viewLevels.size(); ++lane)
            lanes[2 + flipFlops + lane].second.push_back(row.viewLevels[lane].level);
    }
    out << "{\"signal\": [\n";
    for (std::size_t i = 0; i < lanes.size(); ++i)
        out << "  {\"name\": \"" << lanes[i].first << "\", \"wave\": \"" << wave(lanes[i].second)
            << "\"}" << (i + 1 < lanes.size() ? "," : "") << '\n';
    out << "],\n \"head\": {\"text\": \"" << CircuitRegistry::of(trace.circuit).traceName << ", g(x) = "
        << formatPolynomial(exponentsOf(trace.start.g, trace.start.k)) << ", a(x) = "
        << formatPolynomial(exponentsOf(trace.start.a, trace.start.n)) << "\"}}\n";
}

} // namespace

// The match is exact and case-sensitive. On false, format keeps the value it had.
bool parseTraceFormat(std::string_view name, TraceFormat &format)
{
    if (name == "text")
        format = TraceFormat::Text;
    else if (name == "csv")
        format = TraceFormat::Csv;
    else if (name == "json")
        format = TraceFormat::Json;
    else if (name == "wavedrom")
        format = TraceFormat::WaveDrom;
    else if (name == "svg")
        format = TraceFormat::Svg;
    else if (name == "png")
        format = TraceFormat::Png;
    else if (name == "pdf")
        format = TraceFormat::Pdf;
    else
        return false;
    return true;
}

// Must name the same formats that writeTrace hands to tracePicture or ReportDocument, or a caller
// may start without the application object they need.
bool isDrawn(TraceFormat format)
{
    return format == TraceFormat::Svg || format == TraceFormat::Png || format == TraceFormat::Pdf;
}

void writeTrace(std::ostream &out, const Trace &trace, TraceFormat format)
{
    // There is no default case, so a compiler can warn when a new format is not handled here.
    switch (format) {
    case TraceFormat::Text:
        writeText(out, trace);
        break;
    case TraceFormat::Csv:
        writeTable(out, trace, format);
        break;
    case TraceFormat::Json:
        writeJson(out, trace);
        break;
    case TraceFormat::WaveDrom:
        writeWaveDrom(out, trace);
        break;
    case TraceFormat::Svg:
    case TraceFormat::Png: {
        const QByteArray picture =
            tracePicture(trace, format == TraceFormat::Svg ? PictureFormat::Svg : PictureFormat::Png);
        // Written by length, because picture data may hold zero bytes, at which the << operator
        // would stop.
        out.write(picture.constData(), picture.size());
        break;
    }
    case TraceFormat::Pdf: {
        // The report needs a run it can examine, so one is made from the circuit and the starting
        // state.
        const ReplayedRun run(trace.circuit, trace.start);
        // A trace belongs to no student, group or task, so these stay empty; the time is that of
        // writing.
        const ReportHeading heading{
            .student = {}, .group = {}, .saved = QDateTime::currentDateTime(), .task = {}};
        const QByteArray pdf = ReportDocument(run, heading, nullptr).pdf();
        out.write(pdf.constData(), pdf.size());
        break;
    }
    }
}
