#pragma once

// A small, independent model of GF(2)[x] for checking the engines: a
// polynomial is a bit mask, bit i the coefficient of x^i.

#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

namespace gf2 {

using Poly = std::uint64_t;

inline int degree(Poly p)
{
    return p == 0 ? -1 : 63 - std::countl_zero(p);
}

inline Poly multiply(Poly a, Poly b)
{
    Poly product = 0;
    for (; b != 0; b >>= 1, a <<= 1) {
        if (b & 1)
            product ^= a;
    }
    return product;
}

// Quotient and remainder of a divided by b (b not zero).
inline std::pair<Poly, Poly> divide(Poly a, Poly b)
{
    Poly quotient = 0;
    const int db = degree(b);
    for (int d = degree(a); d >= db; d = degree(a)) {
        quotient |= Poly{1} << (d - db);
        a ^= b << (d - db);
    }
    return {quotient, a};
}

// The exponents of p, highest first.
inline std::vector<int> exponents(Poly p)
{
    std::vector<int> list;
    for (int e = degree(p); e >= 0; --e) {
        if (p >> e & 1)
            list.push_back(e);
    }
    return list;
}

inline Poly fromExponents(const std::vector<int> &exponents)
{
    Poly p = 0;
    for (int e : exponents)
        p ^= Poly{1} << e;
    return p;
}

} // namespace gf2
