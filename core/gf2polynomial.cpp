/*
 * Each operation works on one 32-bit word of coefficients and returns a new value, leaving its
 * operands as they were. Exponents become shift counts, so they must lie in 0..31 unless a method
 * says otherwise.
 */
#include "core/gf2polynomial.h"

#include <bit>

Gf2Polynomial Gf2Polynomial::fromBits(std::uint32_t bits)
{
    Gf2Polynomial p;
    p.bits_ = bits;
    return p;
}

Gf2Polynomial Gf2Polynomial::fromTerms(const std::vector<int> &exponents)
{
    Gf2Polynomial p;
    for (int e : exponents)
        p.bits_ ^= std::uint32_t{1} << e;
    return p;
}

Gf2Polynomial Gf2Polynomial::fromCoefficients(std::span<const int> coefficients, int degree)
{
    Gf2Polynomial p;
    for (int e = 0; e <= degree; ++e) {
        if (coefficients[e] != 0)
            p.bits_ |= std::uint32_t{1} << e;
    }
    return p;
}

Gf2Polynomial Gf2Polynomial::monomial(int exponent)
{
    return fromBits(std::uint32_t{1} << exponent);
}

int Gf2Polynomial::degree() const
{
    // A zero word has 32 leading zeros, which gives -1; x^3 + 1, bits 1001, has 28, which gives 3.
    return 31 - std::countl_zero(bits_);
}

std::vector<int> Gf2Polynomial::terms() const
{
    std::vector<int> exponents;
    for (int e = degree(); e >= 0; --e) {
        if (bits_ >> e & 1)
            exponents.push_back(e);
    }
    return exponents;
}

Gf2Polynomial Gf2Polynomial::operator+(Gf2Polynomial other) const
{
    return fromBits(bits_ ^ other.bits_);
}

Gf2Polynomial Gf2Polynomial::operator*(Gf2Polynomial other) const
{
    std::uint32_t product = 0;
    std::uint32_t shifted = bits_;
    // Terms of the product from x^32 up are shifted out and lost, so the degrees of the factors
    // must add up to at most 31.
    for (std::uint32_t b = other.bits_; b != 0; b >>= 1, shifted <<= 1) {
        if (b & 1)
            product ^= shifted;
    }
    return fromBits(product);
}

Gf2Polynomial Gf2Polynomial::below(int exponent) const
{
    // Shifting a 32-bit word by 32 is undefined, hence the separate case.
    return exponent >= 32 ? *this : fromBits(bits_ & ((std::uint32_t{1} << exponent) - 1));
}

Gf2Polynomial Gf2Polynomial::operator%(Gf2Polynomial divisor) const
{
    std::uint32_t rest = bits_;
    const int d = divisor.degree();
    // Going down from the top term, each one still set is cancelled by the shifted divisor: 1011 %
    // 11 goes 0111, then 0001.
    for (int e = degree(); e >= d; --e) {
        if (rest >> e & 1)
            rest ^= divisor.bits_ << (e - d);
    }
    return fromBits(rest);
}
