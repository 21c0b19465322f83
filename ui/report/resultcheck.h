#pragma once

#include "core/circuit.h"
#include "report/gf2polynomial.h"

#include <QString>

#include <vector>

struct SharedState;

// The result of a run that has ended, checked with plain GF(2) arithmetic
// apart from the engine.
//
// With zero initial contents the relation is the circuit's own:
// b(x)·g(x) + r(x) = a(x) for the division, b(x) = a(x)·g(x) for the
// multiplications. Initial contents c(x) = c1 + c2·x + ... + ck·x^(k-1),
// cell i holding the coefficient of x^(i-1), act in the division and in
// multiplication 1 as coefficients of a(x) above a_n: the division divides
// a(x) + x^(n+1)·c(x), and multiplication 1 multiplies a(x) + x^(n+1)·c(x)
// by g(x) and gives out the n+k+1 lowest terms. Multiplication 2 adds
// x^(n+1)·c(x) to the product.
struct ResultCheck {
    // The two sides as written, in rich text, and their values.
    QString left;
    QString right;
    Gf2Polynomial leftValue;
    Gf2Polynomial rightValue;
    // Initial contents: what c(x) is; empty otherwise.
    QString note;

    bool holds() const { return leftValue == rightValue; }

    // b(x) highest exponent first, r(x) in any order.
    static ResultCheck of(Circuit circuit, const SharedState &entered, const std::vector<int> &b,
                          const std::vector<int> &r);
};
