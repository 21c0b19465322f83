/*
 * Turns a replayed run into finished pages and draws them on a paged device. The main constructor
 * adds the sections to a ReportLayout in reading order, then keeps its pages and footer marks; the
 * other takes both from a layout made elsewhere. print() draws the pages with their footers, and
 * pdf() runs print() on a writer into memory. The record of the run is turned into bytes at
 * construction and attached when pdf() is called.
 */
#include "report/reportdocument.h"

#include "common/exercisemarks.h"
#include "core/clockedengine.h"
#include "core/exercise.h"
#include "core/runrecord.h"
#include "report/replayedrun.h"
#include "report/reportlayout.h"
#include "report/reporttext.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace {

constexpr int kFooterBaseline = 40; // above the bottom edge

QString programName()
{
    return QCoreApplication::translate("ReportDocument", "Линейные переключательные схемы");
}

// Task, student and group are trimmed before the test, so one made of blanks gives no line at all.
// They are escaped because the paragraphs are HTML: a "<" in a typed name would otherwise be read
// as the start of a tag.
QString headingText(const ReportHeading &heading)
{
    QString html = ReportLayout::title(programName());
    const QString date = heading.saved.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    html += ReportLayout::paragraph(
        QCoreApplication::translate("ReportDocument", "Отчёт о работе схемы, %1").arg(date));
    if (const QString task = heading.task.trimmed(); !task.isEmpty())
        html += ReportLayout::paragraph(
            QCoreApplication::translate("ReportDocument", "Задание: %1").arg(task.toHtmlEscaped()));
    if (const QString student = heading.student.trimmed(); !student.isEmpty())
        html += ReportLayout::paragraph(
            QCoreApplication::translate("ReportDocument", "Студент: %1").arg(student.toHtmlEscaped()));
    if (const QString group = heading.group.trimmed(); !group.isEmpty())
        html += ReportLayout::paragraph(
            QCoreApplication::translate("ReportDocument", "Группа: %1").arg(group.toHtmlEscaped()));
    return html;
}

// The wording hangs on runEnded(), the same test by which the constructor adds the result section,
// so the two agree.
QString setUpText(const ReplayedRun &run)
{
    const int presses = run.engine().pressCount();
    return ReportLayout::task(run.circuit(), run.entered())
           + ReportLayout::paragraph(
               (run.engine().runEnded()
                    ? QCoreApplication::translate("ReportDocument", "Нажатий «Шаг»: %1, работа схемы закончена")
                    : QCoreApplication::translate(
                        "ReportDocument", "Нажатий «Шаг»: %1, работа схемы ещё не закончена, результата пока нет"))
                   .arg(presses));
}

// Qt writes the time of writing into the file's properties and offers no
// way to leave it out. Blanks in its place keep the file valid, since a
// dictionary may hold any white space, and every offset where it was.
void leaveOutCreationDate(QByteArray &pdf)
{
    // The value is taken to end at the first closing bracket after the key. Only the first match
    // is blanked, and where the key or the bracket is not found the bytes stay as they are.
    const QByteArray key = "/CreationDate (";
    const qsizetype start = pdf.indexOf(key);
    const qsizetype end = start < 0 ? -1 : pdf.indexOf(')', start + key.size());
    // The blanks number exactly what they replace: from 100 to a bracket at 138 that is 138 + 1 -
    // 100 = 39 bytes.
    if (end >= 0)
        pdf.replace(start, end + 1 - start, QByteArray(end + 1 - start, ' '));
}

// What the report records of the run: what the exercise kept of it, with
// who made it, when, and with which version of the program.
RunRecord recordOf(const ReplayedRun &run, const ReportHeading &heading, const Exercise *exercise)
{
    const Task task{.circuit = run.circuit(), .entries = run.entered(), .title = heading.task.toStdString()};
    const int presses = run.engine().pressCount();
    // Without an exercise the record starts empty. The fields below are set in both cases, so it
    // still tells the task, the presses and who made the run.
    RunRecord record = exercise != nullptr ? RunRecord::of(task, presses, *exercise) : RunRecord{};
    record.task = task;
    record.presses = presses;
    record.program = LSC_VERSION;
    // With the offset from UTC, which ISO 8601 writes only for a time given
    // by one.
    const QDateTime saved = heading.saved.toOffsetFromUtc(heading.saved.offsetFromUtc());
    // An offset of 10800 seconds ends the text in "+03:00".
    record.saved = saved.toString(Qt::ISODate).toStdString();
    record.student = heading.student.toStdString();
    record.group = heading.group.toStdString();
    return record;
}

} // namespace

// Sections stand in the report in the order they are added here. The result needs an ended run,
// and the exercise part needs an exercise that holds checks; the record is added in any case.
ReportDocument::ReportDocument(const ReplayedRun &run, const ReportHeading &heading, const Exercise *exercise)
    : title_(ReportText::reportName(run.circuit(), heading.task, heading.student))
{
    const RunRecord record = recordOf(run, heading, exercise);
    record_ = QByteArray::fromStdString(RunRecordFile::write(record));
    ReportLayout layout;
    layout.addText(headingText(heading));
    layout.addText(setUpText(run));
    layout.addCircuit(tr("Схема после нажатия %1").arg(run.engine().pressCount()), run);
    layout.addPressTable(run.entered().k, run.presses());
    layout.addTimingChart(run);
    if (run.engine().runEnded())
        layout.addText(ReportLayout::result(run));
    if (exercise != nullptr && ExerciseMarks::holdsChecks(*exercise))
        layout.addExercise(*exercise, run);
    layout.addText(ReportLayout::record(record));
    // Taken after the last section is added, and kept in members because the layout ends with the
    // constructor while the paint functions of the pages run later, in print().
    pages_ = layout.pages();
    marks_ = layout.pageMarks();
}

// Leaves record_ empty, so pdf() attaches nothing.
ReportDocument::ReportDocument(const QString &title, const ReportLayout &layout)
    : title_(title)
    , pages_(layout.pages())
    , marks_(layout.pageMarks())
{
}

// Counts pages from 1, so print() passes its index plus one and the lookup takes one off; marks_
// must hold an entry for each page. The number and the count printed come from the mark, not from
// this argument, since numbering may follow a part instead of the whole document.
void ReportDocument::paintFooter(QPainter &painter, int page) const
{
    QFont font = ReportLayout::bodyFont();
    // A size in pixels follows the painter's scale, where one in points would depend on the
    // resolution of the device.
    font.setPixelSize(10);
    painter.setFont(font);
    painter.setPen(Qt::darkGray);
    const QMargins &margins = ReportLayout::kMargins;
    const QSize &sheet = ReportLayout::kPage;
    // The strip reaches from 40 to 24 units above the bottom edge, and both texts share it, one at
    // each end.
    const QRect line(margins.left(), sheet.height() - kFooterBaseline, sheet.width() - margins.left() - margins.right(),
                     16);
    const ReportLayout::PageMark &mark = marks_[std::size_t(page - 1)];
    const QString program = programName();
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                     mark.part.isEmpty() ? program : program + QStringLiteral(" — ") + mark.part);
    painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, tr("Страница %1 из %2").arg(mark.number).arg(mark.count));
}

bool ReportDocument::print(QPagedPaintDevice &device) const
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QSize &sheet = ReportLayout::kPage;
    // The smaller ratio keeps the proportions and fits the sheet both ways: a device 8000 by 12000
    // and a sheet 800 by 1000 would give min(10, 12) = 10.
    const double scale = std::min(double(device.width()) / sheet.width(), double(device.height()) / sheet.height());
    for (int page = 0; page < pageCount(); ++page) {
        // The device already stands on its first page after begin(), so a new one is asked for
        // only from the second on; otherwise the document would open with a blank sheet.
        if (page > 0 && !device.newPage())
            return false;
        // scale() multiplies what is already set, so without the save and restore a second page
        // would be drawn at the square of the scale. The restore also drops the footer's font and
        // pen.
        painter.save();
        painter.scale(scale, scale);
        for (const PageFlow::Placed &placed : pages_[page])
            placed.paint(painter, placed.at);
        paintFooter(painter, page + 1);
        painter.restore();
    }
    return painter.end();
}

QByteArray ReportDocument::pdf(CreationDate date) const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives in a block of its own, so that it is gone before the bytes are taken
        // from the buffer.
        QPdfWriter writer(&buffer);
        // Zero margins let the device span the whole sheet, which print() counts on, since the
        // placed blocks already stand clear of the edges.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        writer.setTitle(title_);
        writer.setCreator(programName());
        if (!record_.isEmpty())
            writer.addFileAttachment(QString::fromLatin1(RunRecordFile::kFileName.data(),
                                                         qsizetype(RunRecordFile::kFileName.size())),
                                     record_, QStringLiteral("text/plain"));
        print(writer);
    }
    QByteArray pdf = buffer.data();
    // Done on the finished bytes, after the writer has put its date in.
    if (date == CreationDate::LeftOut)
        leaveOutCreationDate(pdf);
    return pdf;
}
