#pragma once

#include "core/sharedstate.h"

#include <string>
#include <string_view>
#include <vector>

// A polynomial as the trace command reads it: algebraic ("x^3 + x + 1") or a
// bit string with the highest coefficient first ("1011"), whose length fixes
// the degree even when its first bit is 0.
struct Polynomial {
    int degree = 0;
    SharedState::Coefficients coefficients{};
};

struct PolynomialParse {
    Polynomial polynomial;
    std::string error; // empty when the text was read
};

PolynomialParse parsePolynomial(std::string_view text);

// "x^4 + x^3 + x + 1", highest term first; "0" when there is none.
std::string formatPolynomial(const std::vector<int> &exponents);
