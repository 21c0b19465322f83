/*
 * Replays each task's circuit and writes the outcome into a ReportLayout, part by part in reading
 * order, from which the document is then made. The answer key replays a task once and uses that
 * run both for the summary row and for the variant's own part. The worksheets replay it twice:
 * without a press for the circuit's picture, and to the end for the rows of the press table. Names
 * and titles are escaped where they enter rich text.
 */
#include "report/variantdocuments.h"

#include "core/circuitregistry.h"
#include "core/clockedengine.h"
#include "core/taskvariants.h"
#include "report/replayedrun.h"
#include "report/reportlayout.h"
#include "report/summarytable.h"

#include <QCoreApplication>

#include <memory>

namespace {

// For text put into rich text: "a < b" becomes "a &lt; b" instead of opening a tag.
QString escaped(const std::string &text)
{
    return QString::fromStdString(text).toHtmlEscaped();
}

// Between the name and the group, where both are written out.
const QString kApart = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");

// A line to write on by hand.
QString blank(int letters)
{
    return QString(letters, QLatin1Char('_'));
}

// The number of letters sets only the length of the blank; a longer name is not cut.
QString filledOrBlank(const QString &text, int letters)
{
    return text.isEmpty() ? blank(letters) : text.toHtmlEscaped();
}

// What the answer key opens with: how the group was made, so that it can
// be made again.
QString makingText(const std::vector<VariantDocuments::Variant> &variants, const VariantDocuments::Group &group)
{
    // The options are filled in last, so a "%1" inside them is not taken for a place to fill.
    return ReportLayout::title(QCoreApplication::translate("VariantDocuments", "Ответы к вариантам"))
           + ReportLayout::paragraph(QCoreApplication::translate("VariantDocuments", "Вариантов: %1. Начальное значение (--seed): %2. Параметры: %3.")
                                         .arg(variants.size())
                                         .arg(group.seed)
                                         .arg(group.options.toHtmlEscaped()))
           + ReportLayout::paragraph(QCoreApplication::translate("VariantDocuments", "Программа версии %1, правило составления вариантов %2.")
                                         .arg(group.programVersion.toHtmlEscaped())
                                         .arg(group.drawVersion));
}

} // namespace

namespace VariantDocuments {

ReportDocument answers(const std::vector<Variant> &variants, const Group &group)
{
    // The summary keeps plain pointers to these runs. Each run is allocated on its own, so the
    // pointers stay good while the vector grows.
    std::vector<std::unique_ptr<ReplayedRun>> runs;
    std::vector<SummaryTable::Variant> summary;
    for (std::size_t i = 0; i < variants.size(); ++i) {
        const Task &task = variants[i].task;
        runs.push_back(std::make_unique<ReplayedRun>(*task.circuit, task.entries));
        const int count = static_cast<int>(variants.size());
        // The number comes from the place in the list, counted from 1, and not from the task's
        // title.
        summary.push_back({.number = QString::fromStdString(TaskVariants::number(static_cast<int>(i) + 1, count)),
                           .student = variants[i].student,
                           .run = runs.back().get()});
    }

    ReportLayout layout;
    layout.startPart(QCoreApplication::translate("VariantDocuments", "Сводка"));
    layout.addText(makingText(variants, group));
    // The room is asked for after the text above has been added, so the table is scaled to what is
    // left of the page. The SummaryTable may be a temporary, since its block carries all that
    // painting needs.
    layout.addBlock(SummaryTable(summary, QSize(layout.width(), layout.roomLeft())).block());
    for (std::size_t i = 0; i < variants.size(); ++i) {
        const Task &task = variants[i].task;
        const ReplayedRun &run = *runs[i];
        layout.startPart(QString::fromStdString(task.title));
        layout.addText(ReportLayout::title(escaped(task.title)) + ReportLayout::paragraph(QCoreApplication::translate("VariantDocuments", "Ответ")));
        layout.addText(ReportLayout::task(run.circuit(), run.entered()));
        layout.addPressTable(run.entered().k, run.presses());
        layout.addText(ReportLayout::result(run));
    }
    return ReportDocument(QCoreApplication::translate("VariantDocuments", "Ответы к вариантам"), layout);
}

ReportDocument worksheets(const std::vector<Variant> &variants)
{
    ReportLayout layout;
    for (const Variant &variant : variants) {
        const Task &task = variant.task;
        // Zero presses leave the circuit as it stands before the first "Шаг", which is what the
        // student is shown. The whole run below serves only to give the press table its rows.
        const ReplayedRun start(*task.circuit, task.entries, 0);
        const ReplayedRun whole(*task.circuit, task.entries);
        layout.startSheet(QString::fromStdString(task.title),
                          ReportLayout::title(escaped(task.title))
                              + ReportLayout::paragraph(QCoreApplication::translate("VariantDocuments", "Студент: %1 Группа: %2")
                                                            .arg(filledOrBlank(variant.student, 40) + kApart,
                                                                 filledOrBlank(variant.group, 16))));
        layout.addText(ReportLayout::task(start.circuit(), start.entered()));
        layout.addCircuit(QCoreApplication::translate("VariantDocuments", "Схема до первого нажатия «Шаг»"), start, ReportLayout::Ground::None);
        layout.addBlankPressTable(start.entered().k, whole.presses());
        QString result = ReportLayout::sectionTitle(QCoreApplication::translate("VariantDocuments", "Результат"))
                         + ReportLayout::paragraph(QStringLiteral("b(x) = %1").arg(blank(60)));
        // A blank for r(x) stands only where the circuit leaves a remainder; otherwise it would
        // ask for an answer that does not exist.
        if (CircuitRegistry::of(start.circuit()).leavesRemainder())
            result += ReportLayout::paragraph(QStringLiteral("r(x) = %1").arg(blank(60)));
        layout.addText(result);
        // The number of steps is taken from the run without presses, as the engine can tell it
        // before the first one.
        layout.addBlankPredictionTable(start.entered().k, start.engine().stepsOfRun());
    }
    return ReportDocument(QCoreApplication::translate("VariantDocuments", "Рабочие листы вариантов"), layout);
}

} // namespace VariantDocuments
