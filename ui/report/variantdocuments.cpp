/*
 * Builds two documents from a group's variants, one part a task: the answers, and worksheets to
 * fill in by hand. Both replay each task and take the circuit and entered values from the run.
 * Answers use the presses and result of that run; worksheets use its starting state and the number
 * of steps to size blank tables. Each part is started before its sections are added, so that they
 * fall on its pages.
 */
#include "report/variantdocuments.h"

#include "core/circuitregistry.h"
#include "core/clockedengine.h"
#include "core/taskfile.h"
#include "report/replayedrun.h"
#include "report/reportlayout.h"

#include <QCoreApplication>

namespace {

// The title is plain text and is escaped, so a "<" in it is not read as markup. The line goes in
// as it is and must already be valid rich text.
QString heading(const Task &task, const QString &line)
{
    return ReportLayout::title(QString::fromStdString(task.title).toHtmlEscaped()) + ReportLayout::paragraph(line);
}

// A line to write on by hand.
QString blank(int letters)
{
    return QString(letters, QLatin1Char('_'));
}

} // namespace

namespace VariantDocuments {

ReportDocument answers(const std::vector<Task> &tasks)
{
    ReportLayout layout;
    for (const Task &task : tasks) {
        // Every task must have its circuit set, as it is dereferenced unchecked. The run ends with
        // this turn of the loop, so a timing diagram, which reads its run when pages are drawn,
        // could not be added here without keeping the runs longer.
        const ReplayedRun run(*task.circuit, task.entries);
        layout.startPart(QString::fromStdString(task.title));
        layout.addText(heading(task, QCoreApplication::translate("VariantDocuments", "Ответ")));
        layout.addText(ReportLayout::task(run.circuit(), run.entered()));
        layout.addPressTable(run.entered().k, run.presses());
        layout.addText(ReportLayout::result(run));
    }
    return ReportDocument(QCoreApplication::translate("VariantDocuments", "Ответы к вариантам"), layout);
}

ReportDocument worksheets(const std::vector<Task> &tasks)
{
    ReportLayout layout;
    for (const Task &task : tasks) {
        // Replayed with 0 presses, so the drawing shows the circuit with the entered values before
        // the first one.
        const ReplayedRun start(*task.circuit, task.entries, 0);
        layout.startPart(QString::fromStdString(task.title));
        layout.addText(heading(
            task, QCoreApplication::translate("VariantDocuments", "Студент: %1 Группа: %2").arg(blank(40), blank(16))));
        layout.addText(ReportLayout::task(start.circuit(), start.entered()));
        layout.addCircuit(QCoreApplication::translate("VariantDocuments", "Схема до первого нажатия «Шаг»"), start);
        // A step takes two presses: a run of 7 steps gets 14 rows here and 7 in the prediction
        // table below.
        layout.addBlankPressTable(start.entered().k, 2 * start.engine().stepsOfRun());
        QString result = ReportLayout::sectionTitle(QCoreApplication::translate("VariantDocuments", "Результат"))
                         + ReportLayout::paragraph(QStringLiteral("b(x) = %1").arg(blank(60)));
        // The line for r(x) appears only where the circuit leaves a remainder.
        if (CircuitRegistry::of(start.circuit()).leavesRemainder())
            result += ReportLayout::paragraph(QStringLiteral("r(x) = %1").arg(blank(60)));
        layout.addText(result);
        layout.addBlankPredictionTable(start.entered().k, start.engine().stepsOfRun());
    }
    return ReportDocument(QCoreApplication::translate("VariantDocuments", "Рабочие листы вариантов"), layout);
}

} // namespace VariantDocuments
