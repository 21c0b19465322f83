#include "report/reporttext.h"

#include "core/circuitregistry.h"
#include "language/language.h"

namespace ReportText {

QString circuitTitle(Circuit circuit)
{
    return Language::text(CircuitRegistry::of(circuit).titleMessage());
}

} // namespace ReportText
