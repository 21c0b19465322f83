#pragma once

#include "core/circuit.h"

#include <QString>

// The pieces of text a report is written from that are the report's own;
// polynomials are written by PolynomialText, as the circuit windows write them.
namespace ReportText {

// The circuit's name as the operation choice offers it.
QString circuitTitle(Circuit circuit);

// Who and what a report is for: the task's title, or "Отчёт — " and the
// circuit's title for a task without one, and the student where the title
// does not name them already, as StudentName reads names: "Вариант 07 —
// Иванов Пётр", and no more for "иванов петр". The title of its PDF
// file, the name it is offered to be saved under, and its name on the
// printer.
QString reportName(Circuit circuit, const QString &task, const QString &student);

} // namespace ReportText
