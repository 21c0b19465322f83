/*
 * Puts a report's questions to the user. Each of the functions that ask looks first for a hook
 * and, if one is set, returns its answer without building a dialog. Otherwise it runs a modal
 * dialog and turns anything but acceptance into nullopt or false. The hooks are one set shared by
 * the whole program.
 */
#include "report/reportprompts.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace ReportPrompts {

namespace {

Hooks &hooks()
{
    // Constructed at the first call with empty functions, so the questions go on screen until
    // setHooks is called.
    static Hooks current;
    return current;
}

} // namespace

std::optional<Student> askStudent(QWidget *parent, const Student &remembered)
{
    if (hooks().student)
        return hooks().student(remembered);
    StudentDialog dialog(parent, remembered);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.student();
}

std::optional<QString> askSaveFile(QWidget *parent, const QString &suggested)
{
    if (hooks().saveFile)
        return hooks().saveFile(suggested);
    QFileDialog dialog(parent, QCoreApplication::translate("ReportPrompts", "Сохранить отчёт в PDF"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QCoreApplication::translate("ReportPrompts", "Документы PDF (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(suggested);
    // Acceptance with no file selected counts as Cancel, which keeps constFirst() from reading an
    // empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

bool askPrint(QWidget *parent, QPrinter &printer)
{
    if (hooks().print)
        return hooks().print(printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QCoreApplication::translate("ReportPrompts", "Печать отчёта"));
    return dialog.exec() == QDialog::Accepted;
}

Hooks setHooks(Hooks next)
{
    // The set is replaced whole: passing one filled hook clears the other two. Handing the
    // returned set back restores the former state.
    return std::exchange(hooks(), std::move(next));
}

} // namespace ReportPrompts
