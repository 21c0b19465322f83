#pragma once

#include "core/circuit.h"
#include "report/reportdocument.h"
#include "report/studentdialog.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

class Exercise;
class QWidget;
struct SharedState;

// What the report menu of a circuit window does. Both items first ask for
// the student's name and group, remembered while the program runs; then
// "Сохранить в PDF…" asks for a file through the standard save dialog,
// offering the task's title and the student's name as its name ("Вариант
// 07 — Иванов Пётр.pdf"), and writes the report of the run, up to its
// present press, into it, and "Печать…" prints the same pages through the
// system's print dialog. What fails is told in a message naming the file or
// the printer and the reason; nothing is claimed that did not happen.
class ReportActions {
    Q_DECLARE_TR_FUNCTIONS(ReportActions)

public:
    // The exercise is the window's "Проверь себя", which the report records;
    // the task is the title of the task the run is of, or empty. save()
    // returns the file written, or nothing where none was.
    std::optional<QString> save(QWidget *window, Circuit circuit, const SharedState &entered, int presses,
                                const Exercise &exercise, const QString &task);
    void print(QWidget *window, Circuit circuit, const SharedState &entered, int presses, const Exercise &exercise,
               const QString &task);

private:
    // The heading of a report made now, or nothing where the user cancels.
    std::optional<ReportHeading> askHeading(QWidget *window, const QString &task);

    Student student_;
    QString folder_; // where the last report was saved
};
