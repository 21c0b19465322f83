/*
 * Turns the sections of a report into blocks, each a height and a closure that paints it later,
 * and hands them to the page flow, which decides where they fall. Blocks passed in one call belong
 * together, so a title travels with what it heads. Parts and sheets are kept beside the flow as
 * the indexes of their first pages. placedPages() joins the two, and both pages() and pageMarks()
 * are built from it, so that a page and its footer stay in step. The static functions only write
 * rich text, which reaches the flow through the add functions.
 */
#include "report/reportlayout.h"

#include "circuits/circuitwindowregistry.h"
#include "common/circuitwindows.h"
#include "common/exercisemarks.h"
#include "common/polynomialtext.h"
#include "core/circuitregistry.h"
#include "core/clockedengine.h"
#include "core/exercise.h"
#include "core/resultcheck.h"
#include "core/runrecord.h"
#include "report/predictiontable.h"
#include "report/presstable.h"
#include "report/replayedrun.h"
#include "report/reporttext.h"
#include "report/resultchecktext.h"
#include "report/timingchart.h"
#include "widgets/appearance.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPageSize>
#include <QPainter>
#include <QPicture>
#include <QTextDocument>
#include <QtMath>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

namespace {

// In the page's pixels, like all lengths here: the gap above a section, and the one below the head
// of a sheet.
constexpr int kSectionGap = 18;
constexpr double kLargestScale = 1.3;

// A drawing of the given size, scaled to the width of the page where that
// makes it larger, but at most by kLargestScale.
PageFlow::Block scaledBlock(QSize size, int width, std::function<void(QPainter &)> draw)
{
    // The smaller factor wins, so a wide drawing is also shrunk to fit. On a width of 600, a
    // drawing 500 wide is scaled by 1.2, one 300 wide by 1.3 and not 2, and one 1200 wide by 0.5.
    const double scale = std::min(kLargestScale, double(width) / size.width());
    // The height is rounded up, so that the last fraction of a pixel does not run into the block
    // below.
    return {.height = qCeil(size.height() * scale), .paint = [scale, draw](QPainter &painter, QPoint at) {
                painter.save();
                painter.translate(at);
                painter.scale(scale, scale);
                draw(painter);
                painter.restore();
            }};
}

} // namespace

const QSize ReportLayout::kPage = QPageSize(QPageSize::A4).sizePixels(96);

// The flow gets the page less its margins in page coordinates, so its blocks start at (64, 56).
// pages() puts the head of a blank page at that same corner.
ReportLayout::ReportLayout()
    : flow_(QRect(QPoint(0, 0), kPage).marginsRemoved(kMargins))
{
}

// Has to equal the width of the rectangle given to the flow in the constructor, since texts are
// wrapped and drawings scaled to it.
int ReportLayout::width() const
{
    return kPage.width() - kMargins.left() - kMargins.right();
}

QFont ReportLayout::bodyFont()
{
    QFont font = Appearance::font(Appearance::Font::Dialog);
    // Pixels and not points, so that the size is in the units of the layout and does not depend on
    // the resolution of a device.
    font.setPixelSize(12);
    return font;
}

PageFlow::Block ReportLayout::textBlock(const QString &html) const
{
    // Shared, because the closure outlives this call and a block may be copied: the head of a
    // sheet is kept in its part as well as in the flow. All copies paint the one document.
    auto document = std::make_shared<QTextDocument>();
    document->setDefaultFont(bodyFont());
    // Without this the document's default margin would set texts in from the left edge of the
    // drawings and tables.
    document->setDocumentMargin(0);
    document->setHtml(html);
    // The width comes before the height is read below, because the height depends on where the
    // lines wrap.
    document->setTextWidth(width());
    return {.height = qCeil(document->size().height()), .paint = [document](QPainter &painter, QPoint at) {
                painter.save();
                painter.translate(at);
                document->drawContents(&painter);
                painter.restore();
            }};
}

void ReportLayout::addText(const QString &html)
{
    flow_.add({textBlock(html)}, kSectionGap);
}

void ReportLayout::addCircuit(const QString &caption, const ReplayedRun &run, Ground ground)
{
    // Recorded as drawing commands, not grabbed, so that lines and letters
    // stay vectors on every device: rendered straight onto a printer, a
    // widget comes out as a bitmap.
    QWidget &view = run.view();
    auto circuit = std::make_shared<QPicture>();
    {
        // The recorder lives in a block of its own, so that it is destroyed, and the recording
        // finished, before the picture is handed on to be played.
        QPainter recorder(circuit.get());
        switch (ground) {
        case Ground::Window:
            view.render(&recorder, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
            break;
        case Ground::None:
            // Without the background flag the window's own ground is not painted, and the paper
            // shows through; the child widgets are drawn either way.
            view.render(&recorder, QPoint(), QRegion(), QWidget::DrawChildren);
            break;
        }
    }
    flow_.add({textBlock(sectionTitle(caption)), scaledBlock(view.size(), width(), [circuit](QPainter &painter) {
                   // A picture scales itself from its resolution to the
                   // device's; the painter already maps the page onto it.
                   const QPaintDevice &device = *painter.device();
                   // Cancels the scaling that drawPicture() applies by itself. A picture recorded
                   // at 96 dots per inch would be enlarged 12.5 times on a device of 1200; the
                   // factor 96 / 1200 = 0.08 takes that back and leaves only the scale of the
                   // block.
                   painter.scale(double(circuit->logicalDpiX()) / device.logicalDpiX(),
                                 double(circuit->logicalDpiY()) / device.logicalDpiY());
                   painter.drawPicture(0, 0, *circuit);
               })},
              kSectionGap);
}

void ReportLayout::addBlock(const PageFlow::Block &block)
{
    flow_.add({block}, kSectionGap);
}

namespace {

// The rows under their title, the header kept with the first row and
// repeated at the top of every page the rows run on to.
void addBlocks(PageFlow &flow, const PageFlow::Block &title, const PageFlow::Block &header,
               const std::vector<PageFlow::Block> &rows)
{
    // The title and header go in only with the first row, so a table without rows adds nothing at
    // all, not even its title. A caller that has something to say in that case must add it as
    // text, as addExercise() does.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i == 0) {
            flow.add({title, header, rows[i]}, kSectionGap);
            // Set only once the first row is placed. Set earlier, it could put the header at the
            // top of a page begun for this very group, which already holds one.
            flow.repeatAtPageTop(header);
        } else {
            flow.add({rows[i]});
        }
    }
    // Ends the repeating, or the sections after the table would get its header on their pages too.
    flow.repeatAtPageTop(std::nullopt);
}

// Makes a block of the header and of each row. The row height is read here, so a caller that wants
// another has to call setRowHeight() first, as the blank tables do.
void addTable(PageFlow &flow, PageFlow::Block title, ReportTable table, const std::vector<ReportTable::Row> &rows)
{
    // The table moves into shared ownership because its blocks are painted long after this call
    // returns; each row's closure carries a copy of its own boxes.
    const auto shared = std::make_shared<const ReportTable>(std::move(table));
    const PageFlow::Block header = {.height = shared->headerHeight(), .paint = [shared](QPainter &painter, QPoint at) {
                                        shared->paintHeader(painter, at);
                                    }};
    std::vector<PageFlow::Block> blocks;
    for (const ReportTable::Row &row : rows)
        blocks.push_back({.height = shared->rowHeight(),
                          .paint = [shared, boxes = row](QPainter &painter, QPoint at) {
                              shared->paintRow(painter, at, boxes);
                          }});
    addBlocks(flow, title, header, blocks);
}

// The result as the student wrote it, line by line, and whether it was
// the run's; an answer after the first marked as a retake.
QString answerText(const Exercise::Answer &answer, const ClockedEngine &engine)
{
    // Writes one polynomial of the answer. The run's own value, made, is shown only after a wrong
    // one, where %1 stands twice and the letter is filled in at both places.
    const auto line = [retake = answer.retake](const char *name, const std::vector<int> &written, bool right,
                                               const std::vector<int> &made) {
        const QLatin1String letter(name);
        const QString rich = PolynomialText::rich(written);
        const QString html =
            right ? (retake ? QCoreApplication::translate("ReportLayout", "Ответ (повтор): %1 = %2 — верно")
                            : QCoreApplication::translate("ReportLayout", "Ответ: %1 = %2 — верно"))
                        .arg(letter, rich)
                  : (retake
                         ? QCoreApplication::translate("ReportLayout", "Ответ (повтор): %1 = %2 — неверно, %1 = %3")
                         : QCoreApplication::translate("ReportLayout", "Ответ: %1 = %2 — неверно, %1 = %3"))
                        .arg(letter, rich, PolynomialText::rich(made));
        return ReportLayout::paragraph(html);
    };
    QString html = line("b(x)", answer.product, answer.productRight, engine.resultTerms());
    if (engine.description().leavesRemainder()) {
        // The engine gives the remainder lowest exponent first. It is turned round to read from
        // the highest down, as b(x) does.
        const std::vector<int> r = engine.remainderTerms();
        html += line("r(x)", answer.remainder, answer.remainderRight, std::vector<int>(r.rbegin(), r.rend()));
    }
    return html;
}

} // namespace

// With no presses there are no rows, and the section is left out, title included.
void ReportLayout::addPressTable(int cells, const std::vector<PressRecord> &presses)
{
    std::vector<ReportTable::Row> rows;
    for (const PressRecord &press : presses)
        rows.push_back(PressTable::row(press));
    addTable(flow_, textBlock(sectionTitle(tr("Таблица нажатий «Шаг»"))), PressTable::table(cells), rows);
}

void ReportLayout::addBlankPressTable(int cells, const std::vector<PressRecord> &presses)
{
    std::vector<ReportTable::Row> rows;
    for (const PressRecord &press : presses)
        rows.push_back(PressTable::blankRow(press));
    ReportTable table = PressTable::table(cells);
    // Has to come before addTable(), which takes the table over and fixes the height of the row
    // blocks.
    table.setRowHeight(ReportTable::kWritingRowHeight);
    addTable(flow_, textBlock(sectionTitle(tr("Таблица нажатий «Шаг»"))), std::move(table), rows);
}

void ReportLayout::addExercise(const Exercise &exercise, const ReplayedRun &run)
{
    // The title and the score make one block, so that the score stands between the title and the
    // table header and cannot be parted from either.
    const QString score = sectionTitle(tr("Проверь себя")) + paragraph(ExerciseMarks::score(exercise));
    std::vector<ReportTable::Row> rows;
    for (const Exercise::Check &check : exercise.attempts())
        rows.push_back(PredictionTable::row(check));
    const PredictionTable::Retakes retakes =
        exercise.retakes() > 0 ? PredictionTable::Retakes::Marked : PredictionTable::Retakes::None;
    // Without attempts addTable() would drop the title together with the score, so they are added
    // as plain text.
    if (rows.empty())
        addText(score);
    else
        addTable(flow_, textBlock(score), PredictionTable::table(run.entered().k, retakes), rows);
    QString answers;
    for (const Exercise::Answer &answer : exercise.answers())
        answers += answerText(answer, run.engine());
    // All answers form one block. With none, nothing is added, since even an empty text would take
    // a section gap.
    if (!answers.isEmpty())
        addText(answers);
}

// A count of steps below 1 gives no rows, and so no section.
void ReportLayout::addBlankPredictionTable(int cells, int steps)
{
    std::vector<ReportTable::Row> rows;
    for (int step = 1; step <= steps; ++step)
        rows.push_back(PredictionTable::blankRow(step));
    ReportTable table = PredictionTable::table(cells);
    table.setRowHeight(ReportTable::kWritingRowHeight);
    addTable(flow_, textBlock(sectionTitle(tr("Проверь себя"))), std::move(table), rows);
}

// The title is finished rich text and is not styled here, unlike the caption of addCircuit();
// callers pass it through sectionTitle() if it is to look like the others. Without rows nothing is
// added.
void ReportLayout::addRows(const QString &title, const PageFlow::Block &header,
                           const std::vector<PageFlow::Block> &rows)
{
    addBlocks(flow_, textBlock(title), header, rows);
}

void ReportLayout::addTimingChart(const ReplayedRun &run)
{
    const CircuitWindows &windows = CircuitWindowRegistry::of(run.circuit());
    const auto chart = std::make_shared<TimingChart>(run.engine().history(), run.entered().k,
                                                     TimingChart::Rows::CellsInputAndOutput,
                                                     TimingDiagramWindow::lineName(windows.diagram, windows.circuit));
    flow_.add({textBlock(sectionTitle(tr("Временная диаграмма"))),
               scaledBlock(chart->size(), width(), [chart](QPainter &painter) { chart->paint(painter); })},
              kSectionGap);
}

void ReportLayout::startPart(const QString &name)
{
    // The page is started first, so that the last index of the flow is that of the new page; the
    // other way round, the part would claim the page before it.
    flow_.startPage();
    parts_.push_back({.firstPage = flow_.pages().size() - 1, .name = name, .head = std::nullopt});
}

void ReportLayout::startSheet(const QString &name, const QString &headHtml)
{
    const PageFlow::Block head = textBlock(headHtml);
    // The gap is built into the head's height, because the first section on a page gets none of
    // its own. The part keeps the head without it, for the blank pages.
    flow_.startPage(PageFlow::Block{.height = head.height + kSectionGap, .paint = head.paint});
    parts_.push_back({.firstPage = flow_.pages().size() - 1, .name = name, .head = head});
}

int ReportLayout::roomLeft() const
{
    // Asks with the same gap that addBlock() uses, so that the answer is what a block may fill
    // once its gap is taken off.
    return flow_.roomLeft(kSectionGap);
}

// Walks the pages of the flow, noting the part each belongs to and slipping in the blank ones. A
// sheet on pages 0 to 2 followed by one on pages 3 and 4 gives 0, 1, 2, blank, 3, 4.
std::vector<ReportLayout::PlacedPage> ReportLayout::placedPages() const
{
    std::vector<PlacedPage> pages;
    std::optional<std::size_t> part; // none before the first
    // A sheet that ends on an odd page takes a blank one more.
    const auto evenOut = [&] {
        // Only a sheet has a head; pages before the first part, and parts begun by startPart(),
        // keep their length.
        if (!part || !parts_[*part].head)
            return;
        const auto length = std::count_if(pages.begin(), pages.end(), [&](const PlacedPage &p) { return p.part == part; });
        if (length % 2 != 0)
            pages.push_back({.flowPage = std::nullopt, .part = part});
    };
    std::size_t next = 0;
    for (std::size_t page = 0; page < flow_.pages().size(); ++page) {
        // A loop, because several parts may begin on the same page; the last of them gets it. One
        // left without pages has length 0, which is even, and takes no blank. The sheet before is
        // evened out while part still points to it.
        while (next < parts_.size() && parts_[next].firstPage == page) {
            evenOut();
            part = next++;
        }
        pages.push_back({.flowPage = page, .part = part});
    }
    // The last sheet has no part after it to set this off in the loop.
    evenOut();
    return pages;
}

std::vector<PageFlow::Page> ReportLayout::pages() const
{
    std::vector<PageFlow::Page> pages;
    for (const PlacedPage &page : placedPages()) {
        if (page.flowPage)
            pages.push_back(flow_.pages()[*page.flowPage]);
        else
            pages.push_back({{QPoint(kMargins.left(), kMargins.top()), parts_[*page.part].head->paint}});
    }
    return pages;
}

std::vector<ReportLayout::PageMark> ReportLayout::pageMarks() const
{
    const std::vector<PlacedPage> placed = placedPages();
    std::vector<PageMark> marks;
    // One mark for each placed page, in the order of pages(), so that the same index serves both.
    // Outside a sheet the numbers run over the whole document, blank pages included.
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const std::optional<std::size_t> part = placed[i].part;
        PageMark mark{.part = part ? parts_[*part].name : QString(), .number = int(i) + 1, .count = int(placed.size())};
        if (part && parts_[*part].head) {
            const auto inSheet = [&](const PlacedPage &p) { return p.part == part; };
            // The range takes in page i itself, so numbers start at 1. After a sheet of three
            // pages and its blank, the fifth page of the document is number 1 of its own sheet,
            // and the blank is 4 of 4.
            mark.number = int(std::count_if(placed.begin(), placed.begin() + std::ptrdiff_t(i) + 1, inSheet));
            mark.count = int(std::count_if(placed.begin(), placed.end(), inSheet));
        }
        marks.push_back(mark);
    }
    return marks;
}

// The argument goes in as markup, so plain text has to be escaped beforehand, as record() does
// with the program's version.
QString ReportLayout::paragraph(const QString &html)
{
    return QStringLiteral("<p style=\"margin:0 0 3px 0\">%1</p>").arg(html);
}

namespace {

QString boldLine(const QString &text, int pixels)
{
    // The text is put in last, so that a percent sign and digit in it are not taken for a place to
    // fill.
    return QStringLiteral("<p style=\"margin:0 0 6px 0; font-size:%1px\"><b>%2</b></p>").arg(pixels).arg(text);
}

} // namespace

QString ReportLayout::title(const QString &text)
{
    return boldLine(text, 18);
}

QString ReportLayout::sectionTitle(const QString &text)
{
    return boldLine(text, 14);
}

QString ReportLayout::task(Circuit circuit, const SharedState &entered)
{
    const SharedState &s = entered;
    QString cells;
    // Reads the first k cells, so initialCells must hold at least k. Cells 1, 0, 1 give "1 0 1"
    // once the last space is trimmed.
    for (int i = 0; i < s.k; ++i)
        cells += QString::number(s.initialCells[i]) + QLatin1Char(' ');
    QString html = sectionTitle(ReportText::circuitTitle(circuit));
    html += paragraph(QStringLiteral("g(x) = %1, k = %2").arg(PolynomialText::entered(s.g, s.k)).arg(s.k));
    html += paragraph(QStringLiteral("a(x) = %1, n = %2").arg(PolynomialText::entered(s.a, s.n)).arg(s.n));
    html += paragraph(s.k == 1 ? tr("Начальное содержимое ячейки 1: %1").arg(cells.trimmed())
                               : tr("Начальное содержимое ячеек 1–%1: %2").arg(s.k).arg(cells.trimmed()));
    return html;
}

// Shows what the engine produced, then the two sides worked out by ResultCheck, each beside the
// wording ResultCheckText gives it. Both get the same circuit and entered values, so that formula
// and value speak of the same run.
QString ReportLayout::result(const ReplayedRun &run)
{
    const ClockedEngine &engine = run.engine();
    const CircuitDescription &circuit = engine.description();
    QString html = sectionTitle(tr("Результат"));
    const std::vector<int> b = engine.resultTerms();
    const std::vector<int> r = engine.remainderTerms();
    html += paragraph(QStringLiteral("b(x) = %1").arg(PolynomialText::rich(b)));
    if (circuit.leavesRemainder()) {
        std::vector<int> highestFirst(r.rbegin(), r.rend());
        html += paragraph(QStringLiteral("r(x) = %1").arg(PolynomialText::rich(highestFirst)));
    }
    // Takes r as the engine orders it; only the printed line above needs the highest exponent
    // first.
    const ResultCheck check = ResultCheck::of(circuit, run.entered(), b, r);
    const ResultCheckText text = ResultCheckText::of(circuit, run.entered(), check);
    html += paragraph(tr("Проверка по правилам арифметики GF(2), вычисленная независимо от схемы:"));
    html += paragraph(QStringLiteral("%1 = %2").arg(text.left, PolynomialText::rich(check.left.terms())));
    html += paragraph(QStringLiteral("%1 = %2").arg(text.right, PolynomialText::rich(check.right.terms())));
    const QString equality = check.holds() ? tr("<b>Равенство %1 = %2 выполняется.</b>")
                                           : tr("<b>Равенство %1 = %2 НЕ выполняется.</b>");
    html += paragraph(equality.arg(text.left, text.right));
    if (!text.note.isEmpty())
        html += paragraph(text.note);
    return html;
}

QString ReportLayout::record(const RunRecord &record)
{
    const QDateTime saved = QDateTime::fromString(QString::fromStdString(record.saved), Qt::ISODate);
    QString html = sectionTitle(tr("Запись работы"));
    // Both values are filled in by one call, so that a percent sign in the version cannot be taken
    // for the place of the date.
    html += paragraph(tr("Версия программы: %1. Сохранено: %2.")
                          .arg(QString::fromStdString(record.program).toHtmlEscaped(),
                               saved.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss t"))));
    // A run without checked predictions gets no line about them, rather than one of zeros.
    if (!record.checks.empty())
        html += paragraph(tr("Проверок прогнозов: %1, из них повторов: %2.")
                              .arg(record.checks.size())
                              .arg(record.score.retakes));
    return html;
}
