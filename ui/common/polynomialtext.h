#pragma once

#include "core/sharedstate.h"

#include <QString>

#include <span>

// A polynomial over GF(2) written out from the exponents of its terms,
// highest first as given: as rich text with raised exponents
// ("x<sup>4</sup> + x + 1"), as the reports and the circuit windows show it,
// and as a screen reader says it ("x^4 + x + 1").
namespace PolynomialText {

// x^e: "1" for e = 0, "x" for e = 1.
QString power(int exponent);
// "0" for no term.
QString rich(std::span<const int> exponents);
// A polynomial as entered, from its coefficients 0..degree.
QString entered(const SharedState::Coefficients &coefficients, int degree);

QString spoken(std::span<const int> exponents);
QString spokenEntered(const SharedState::Coefficients &coefficients, int degree);

} // namespace PolynomialText
