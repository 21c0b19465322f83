#pragma once

#include "core/gf2polynomial.h"

#include <vector>

struct CircuitDescription;
struct SharedState;

// The result of a run that has ended, checked with plain GF(2) arithmetic
// apart from the engine, by the relation the circuit's description states.
//
// With zero initial contents that is the circuit's own: b(x)·g(x) + r(x) =
// a(x) for the division, b(x) = a(x)·g(x) for the multiplications, and for
// the encoder b(x) = x^k·a(x) + r(x) with g(x) dividing b(x). Initial
// contents c(x) = c1 + c2·x + ... + ck·x^(k-1), cell i holding the
// coefficient of x^(i-1), act in the division and in multiplication 1 as
// coefficients of a(x) above a_n: the division divides a(x) + x^(n+1)·c(x),
// and multiplication 1 multiplies a(x) + x^(n+1)·c(x) by g(x) and gives out
// the n+k+1 lowest terms. Multiplication 2 adds x^(n+1)·c(x) to the
// product. In the encoder they are a remainder the register already holds:
// it divides x^k·a(x) + x^(n+1)·c(x), and g(x) divides b(x) + x^(n+1)·c(x).
struct ResultCheck {
    // The two sides: b(x)·g(x) + r(x) and what the division takes in; or
    // b(x) and the product; or b(x) and x^k·a(x) + r(x).
    Gf2Polynomial left;
    Gf2Polynomial right;
    Gf2Polynomial contents; // c(x)
    // Multiplication: the terms of the product the run gives out, and
    // whether the product may reach beyond them, so that b(x) is its
    // keptTerms lowest terms.
    int keptTerms = 0;
    bool truncated = false;
    // Encoder: the check bits worked out here, the remainder of what the
    // register divides by g(x); and the remainder of b(x) less the contents'
    // share by g(x), 0 for a codeword.
    Gf2Polynomial checkBits;
    Gf2Polynomial codewordRest;

    bool holds() const { return left == right && codewordRest.isZero(); }

    // b(x) highest exponent first, r(x) in any order.
    static ResultCheck of(const CircuitDescription &circuit, const SharedState &entered, const std::vector<int> &b,
                          const std::vector<int> &r);
};
