#pragma once

#include "core/circuit.h"
#include "report/pageflow.h"

#include <QCoreApplication>
#include <QFont>
#include <QMargins>
#include <QSize>
#include <QString>

#include <optional>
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

    // What a circuit is drawn on: the grey of its window, or nothing, so
    // that a sheet to print costs no toner for it.
    enum class Ground { Window, None };
    // A page's place in its part, as its footer numbers it: in the whole
    // document, or in a sheet.
    struct PageMark {
        QString part; // empty before the first part
        int number;
        int count;
    };

    // Each section but the first on a page keeps a gap from the one above.
    void addText(const QString &html);
    void addCircuit(const QString &caption, const ReplayedRun &run, Ground ground = Ground::Window);
    // A block drawn elsewhere, at most roomLeft() high to stay on this page.
    void addBlock(const PageFlow::Block &block);
    void addPressTable(int cells, const std::vector<PressRecord> &presses);
    // The rows of the presses to be filled in by hand, as high as
    // handwriting needs: the press, its step and its phase, the other boxes
    // blank.
    void addBlankPressTable(int cells, const std::vector<PressRecord> &presses);
    void addTimingChart(const ReplayedRun &run);
    // "Проверь себя" in a run: the score, the steps predicted, each wrong
    // bit marked with the true one beside it, and the result the student
    // wrote, marked right or wrong.
    void addExercise(const Exercise &exercise, const ReplayedRun &run);
    // Rows for steps 1..steps, numbered, their other boxes left blank, as
    // high as handwriting needs.
    void addBlankPredictionTable(int cells, int steps);
    // A table drawn elsewhere under its title, a block a row, the header
    // kept with the first row and repeated at the top of every page the
    // rows run on to.
    void addRows(const QString &title, const PageFlow::Block &header, const std::vector<PageFlow::Block> &rows);
    // The next section starts a page of its own, and so a part of the
    // document that its pages name in their footers.
    void startPart(const QString &name);
    // The same, for a sheet that one reader takes away: every page of it
    // begins with the head, is numbered within the sheet, and the sheet
    // takes an even number of pages, so that printed on both sides no
    // sheet of paper holds two of them.
    void startSheet(const QString &name, const QString &headHtml);

    // The width of the page that the blocks fill, and the height left on
    // the present page for a section added next.
    int width() const;
    int roomLeft() const;

    // The pages, a sheet's last one added where it would end on an odd
    // page, and what each one's footer numbers.
    std::vector<PageFlow::Page> pages() const;
    std::vector<PageMark> pageMarks() const;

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
    // A page of the document: a page of the flow, or a blank one that evens
    // a sheet out; and the part it belongs to.
    struct PlacedPage {
        std::optional<std::size_t> flowPage;
        std::optional<std::size_t> part;
    };

    PageFlow::Block textBlock(const QString &html) const;
    std::vector<PlacedPage> placedPages() const;

    PageFlow flow_;
    struct Part {
        std::size_t firstPage;
        QString name;
        std::optional<PageFlow::Block> head; // a sheet's
    };
    std::vector<Part> parts_;
};
