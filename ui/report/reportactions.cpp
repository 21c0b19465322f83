/*
 * Carries out the two report commands, saving and printing. Both ask for the heading first, then
 * for the file or the printer, and replay the run only once nothing has been cancelled. The
 * student entered is kept between calls and offered by both commands, while the folder is used by
 * save() alone.
 */
#include "report/reportactions.h"

#include "files/filename.h"
#include "files/visiblepath.h"
#include "files/wholefile.h"
#include "report/replayedrun.h"
#include "report/reportdocument.h"
#include "report/reportprompts.h"
#include "report/reporttext.h"
#include "widgets/messagebox.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>

std::optional<ReportHeading> ReportActions::askHeading(QWidget *window, const QString &task)
{
    const std::optional<Student> student = ReportPrompts::askStudent(window, student_);
    if (!student)
        return std::nullopt;
    // Stored only after the dialog is accepted, so cancelling keeps the earlier name and group.
    // The time is taken here too, before the file or the printer is chosen.
    student_ = *student;
    return ReportHeading{
        .student = student_.name, .group = student_.group, .saved = QDateTime::currentDateTime(), .task = task};
}

std::optional<QString> ReportActions::save(QWidget *window, Circuit circuit, const SharedState &entered, int presses,
                                           const Exercise &exercise, const QString &task)
{
    const std::optional<ReportHeading> heading = askHeading(window, task);
    if (!heading)
        return std::nullopt;
    // Until a folder has been remembered, the home folder is offered.
    const QString folder = folder_.isEmpty() ? QDir::homePath() : folder_;
    const QString name =
        FileName::valid(ReportText::reportName(circuit, task, heading->student), QStringLiteral(".pdf"), tr("Отчёт"));
    const std::optional<QString> path = ReportPrompts::askSaveFile(window, QDir(folder).filePath(name));
    if (!path)
        return std::nullopt;
    // Remembered once a file is chosen, before the writing, so the next dialog opens in this
    // folder even if the write fails.
    folder_ = QFileInfo(*path).absolutePath();

    const ReplayedRun run(circuit, entered, presses);
    const QByteArray pdf = ReportDocument(run, *heading, &exercise).pdf();
    // A value here is the reason of the failure and none means success, the reverse of what save()
    // itself returns.
    if (const std::optional<QString> failure = writeWholeFile(*path, pdf)) {
        MessageBox::information(window, tr("Не удалось сохранить отчёт в файл «%1»: %2.")
                                            .arg(visiblePath(*path), *failure));
        return std::nullopt;
    }
    return path;
}

void ReportActions::print(QWidget *window, Circuit circuit, const SharedState &entered, int presses,
                          const Exercise &exercise, const QString &task)
{
    const std::optional<ReportHeading> heading = askHeading(window, task);
    if (!heading)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    // The report keeps its own margins, drawn from the corner of the sheet.
    printer.setFullPage(true);
    printer.setDocName(ReportText::reportName(circuit, task, heading->student));
    // The dialog gets the printer with its layout and name already set, and works on the same
    // object that the report is then printed on.
    if (!ReportPrompts::askPrint(window, printer))
        return;

    const ReplayedRun run(circuit, entered, presses);
    if (!ReportDocument(run, *heading, &exercise).print(printer))
        MessageBox::information(window, tr("Не удалось напечатать отчёт: принтер «%1» не принял его.")
                                            .arg(printer.printerName()));
}
