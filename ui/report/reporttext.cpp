#include "report/reporttext.h"

#include "core/circuitregistry.h"

namespace ReportText {

QString circuitTitle(Circuit circuit)
{
    return QString::fromUtf8(CircuitRegistry::of(circuit).title);
}

} // namespace ReportText
