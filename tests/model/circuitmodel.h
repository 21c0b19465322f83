#pragma once

// What each circuit must compute, from the GF(2)[x] model alone: the result
// of a whole run and the number of presses of "Шаг" it takes.

#include "gf2.h"

namespace gf2 {

// One run: g(x) of degree k, a(x) of degree n, the initial cell contents.
struct Problem {
    int k = 0;
    Poly g = 0;
    int n = 0;
    Poly a = 0;
    unsigned init = 0; // bit i-1: initial content of cell i
};

struct Expected {
    Poly b = 0;
    Poly r = 0; // division and encoder only
    int presses = 0;
};

// The initial contents c(x), cell i holding c_i, weigh as x^(n+1)·c(x):
// c_i like a coefficient of a(x) that lies i places above a_n.
inline Poly initialTerms(const Problem &p)
{
    return Poly{p.init} << (p.n + 1);
}

inline Expected divisionOracle(const Problem &p)
{
    const auto [q, r] = divide(initialTerms(p) ^ p.a, p.g);
    return {q, r, 2 * (p.n + 1)};
}

inline Expected mult1Oracle(const Problem &p)
{
    const int steps = p.k + p.n + 1;
    const Poly b = multiply(p.g, p.a ^ initialTerms(p)) & ((Poly{1} << steps) - 1);
    return {b, 0, 2 * steps};
}

inline Expected mult2Oracle(const Problem &p)
{
    return {multiply(p.a, p.g) ^ initialTerms(p), 0, 2 * (p.n + p.k + 1)};
}

// Systematic encoding of a cyclic code: the message a(x) moved up into the
// high terms, x^k·a(x), and below it the check bits r(x), the remainder of
// x^k·a(x) by g(x), so that g(x) divides the codeword. A register of
// remainders that starts from c(x) has made it x^(n+1)·c(x) modulo g(x)
// by the end of the n+1 steps of the message, with x^k·a(x) added; so g(x)
// divides b(x) + x^(n+1)·c(x).
inline Expected encoderOracle(const Problem &p)
{
    const Poly message = p.a << p.k;
    const Poly r = divide(message ^ initialTerms(p), p.g).second;
    return {message ^ r, r, 2 * (p.n + p.k + 1)};
}

} // namespace gf2
