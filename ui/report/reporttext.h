#pragma once

#include "core/circuit.h"
#include "core/sharedstate.h"

#include <QString>

#include <vector>

// The pieces of text a report is written from, as rich text: polynomials
// with raised exponents, as the circuit windows write their results.
namespace ReportText {

// The circuit's name as the operation choice offers it.
QString circuitTitle(Circuit circuit);

// "x<sup>4</sup> + x + 1" from the exponents, highest first as given;
// "0" for none.
QString polynomial(const std::vector<int> &exponents);
// x^e: "1" for e = 0, "x" for e = 1.
QString power(int exponent);
// A polynomial as entered, from its coefficients 0..degree.
QString entered(const SharedState::Coefficients &coefficients, int degree);

} // namespace ReportText
