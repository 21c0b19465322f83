// A polynomial over GF(2) written out from the exponents of its terms,
// highest first as given: with raised exponents, as the circuit windows and
// the report show it, and as a screen reader says it ("x^4 + x + 1").

const PolynomialText = {
    power(exponent: number): string {
        if (exponent === 0)
            return "1";
        return exponent === 1 ? "x" : `x<sup>${exponent}</sup>`;
    },

    spokenPower(exponent: number): string {
        if (exponent === 0)
            return "1";
        return exponent === 1 ? "x" : `x^${exponent}`;
    },

    // "0" for no term.
    rich(exponents: number[]): string {
        return exponents.length === 0 ? "0" : exponents.map(PolynomialText.power).join(" + ");
    },

    spoken(exponents: number[]): string {
        return exponents.length === 0 ? "0" : exponents.map(PolynomialText.spokenPower).join(" + ");
    },

    // The terms of a polynomial as entered, from its coefficients 0..degree.
    termsOf(coefficients: number[], degree: number): number[] {
        const terms: number[] = [];
        for (let e = degree; e >= 0; --e) {
            if (coefficients[e])
                terms.push(e);
        }
        return terms;
    },
};
