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
// "Сохранить в PDF…" asks for a file through the standard save dialog and
// writes the report of the run, up to its present press, into it, and
// "Печать…" prints the same pages through the system's print dialog. What
// fails is told in a message naming the file or the printer and the
// reason; nothing is claimed that did not happen.
class ReportActions {
    Q_DECLARE_TR_FUNCTIONS(ReportActions)

public:
    // The exercise is the window's "Проверь себя", which the report records.
    // Returns whether the report was written.
    bool save(QWidget *window, Circuit circuit, const SharedState &entered, int presses, const Exercise &exercise);
    void print(QWidget *window, Circuit circuit, const SharedState &entered, int presses, const Exercise &exercise);

private:
    // The heading of a report for today, or nothing where the user cancels.
    std::optional<ReportHeading> askHeading(QWidget *window);

    Student student_;
    QString folder_; // where the last report was saved
};
