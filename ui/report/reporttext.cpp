/*
 * Takes a circuit's title from the registry and passes it through Controls::designed.
 */
#include "report/reporttext.h"

#include "core/circuitregistry.h"
#include "widgets/controls.h"

namespace ReportText {

QString circuitTitle(Circuit circuit)
{
    return Controls::designed(CircuitRegistry::of(circuit).title);
}

} // namespace ReportText
