#pragma once

#include "core/circuit.h"
#include "report/pageflow.h"

#include <QCoreApplication>
#include <QFont>
#include <QMargins>
#include <QSize>
#include <QString>

#include <vector>

class Exercise;
class ReplayedRun;
struct PressRecord;
struct RunRecord;
struct SharedState;

// The sections of a report laid out down A4 pages, in the report's look:
// rich text, the circuit as its view draws it, the table of presses and
// the steps predicted in "Проверь себя", filled in or blank, and the timing
// diagram. The report of a run and the documents of a group's variants are
// written from these. A drawing is recorded when it is added; a timing
// diagram reads its run when the pages are drawn, so that run must outlive
// the pages.
class ReportLayout {
    Q_DECLARE_TR_FUNCTIONS(ReportLayout)

public:
    // The page in the units the report is laid out in: pixels of 1/96 inch.
    static const QSize kPage;
    static constexpr QMargins kMargins{64, 56, 64, 72};

    ReportLayout();

    // Each section but the first on a page keeps a gap from the one above.
    void addText(const QString &html);
    void addCircuit(const QString &caption, const ReplayedRun &run);
    void addPressTable(int cells, const std::vector<PressRecord> &presses);
    // Rows for presses 1..presses, numbered, their other boxes left blank to
    // be filled in by hand.
    void addBlankPressTable(int cells, int presses);
    void addTimingChart(const ReplayedRun &run);
    // "Проверь себя" in a run: the score, the steps predicted, each wrong
    // bit marked with the true one beside it, and the result the student
    // wrote, marked right or wrong.
    void addExercise(const Exercise &exercise, const ReplayedRun &run);
    // Rows for steps 1..steps, numbered, their other boxes left blank.
    void addBlankPredictionTable(int cells, int steps);
    // A table drawn elsewhere under its title, a block a row, the header
    // kept with the first row and repeated at the top of every page the
    // rows run on to.
    void addRows(const QString &title, const PageFlow::Block &header, const std::vector<PageFlow::Block> &rows);
    // The next section starts a page of its own, and so a part of the
    // document that its pages name in their footers.
    void startPart(const QString &name);

    const std::vector<PageFlow::Page> &pages() const { return flow_.pages(); }
    // The name of the part each page belongs to; empty before the first.
    std::vector<QString> pageParts() const;

    // Rich text in the report's font and styles.
    static QFont bodyFont();
    static QString title(const QString &text);
    static QString sectionTitle(const QString &text);
    static QString paragraph(const QString &html);
    // The circuit's name as a section title, then g(x), a(x) and the
    // initial contents.
    static QString task(Circuit circuit, const SharedState &entered);
    // The result of a run that has ended, with its check.
    static QString result(const ReplayedRun &run);
    // What the record of a run holds besides what the report shows above:
    // the program's version, the moment it was saved, and the checks and
    // retakes counted.
    static QString record(const RunRecord &record);

private:
    PageFlow::Block textBlock(const QString &html) const;
    int width() const;

    PageFlow flow_;
    struct Part {
        std::size_t firstPage;
        QString name;
    };
    std::vector<Part> parts_;
};
