#pragma once

#include <cstdint>
#include <span>
#include <vector>

// A polynomial over GF(2) of degree below 32, for checking a result apart
// from the engines: addition is exclusive or, multiplication shifts and
// adds, division shifts and subtracts. Bit i is the coefficient of x^i.
class Gf2Polynomial {
public:
    Gf2Polynomial() = default;
    static Gf2Polynomial fromBits(std::uint32_t bits);
    // Exponents in any order; an exponent given twice cancels.
    static Gf2Polynomial fromTerms(const std::vector<int> &exponents);
    // Coefficients 0..degree, entry i for x^i, each 0 or 1, as the user
    // enters them; zero for degree -1.
    static Gf2Polynomial fromCoefficients(std::span<const int> coefficients, int degree);
    static Gf2Polynomial monomial(int exponent);

    bool isZero() const { return bits_ == 0; }
    int degree() const; // -1 for zero
    // Exponents, highest first.
    std::vector<int> terms() const;

    Gf2Polynomial operator+(Gf2Polynomial other) const;
    Gf2Polynomial operator*(Gf2Polynomial other) const;
    // The terms below x^exponent.
    Gf2Polynomial below(int exponent) const;
    // The remainder of the division by a divisor that is not zero.
    Gf2Polynomial operator%(Gf2Polynomial divisor) const;
    bool operator==(const Gf2Polynomial &) const = default;

private:
    std::uint32_t bits_ = 0;
};
