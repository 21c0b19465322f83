#pragma once

#include "core/circuit.h"

#include <QString>

// The pieces of text a report is written from that are the report's own;
// polynomials are written by PolynomialText, as the circuit windows write them.
namespace ReportText {

// The circuit's name as the operation choice offers it.
QString circuitTitle(Circuit circuit);

} // namespace ReportText
