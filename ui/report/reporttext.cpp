/*
 * Builds the names a report goes by: the circuit's title, and from it or the task's title, with
 * the student's name, that of the whole report.
 */
#include "report/reporttext.h"

#include "core/circuitregistry.h"
#include "core/studentname.h"
#include "widgets/controls.h"

#include <QCoreApplication>

namespace ReportText {

QString circuitTitle(Circuit circuit)
{
    return Controls::designed(CircuitRegistry::of(circuit).title);
}

QString reportName(Circuit circuit, const QString &task, const QString &student)
{
    // A task title of nothing but spaces counts as none.
    const QString what = task.trimmed().isEmpty()
                             ? QCoreApplication::translate("ReportText", "Отчёт — %1").arg(circuitTitle(circuit))
                             : task.trimmed();
    const QString who = student.trimmed();
    // An empty name is caught first, so no dash is left hanging.
    if (who.isEmpty() || StudentName::heldIn(what.toStdString(), who.toStdString()))
        return what;
    return QCoreApplication::translate("ReportText", "%1 — %2").arg(what, who);
}

} // namespace ReportText
