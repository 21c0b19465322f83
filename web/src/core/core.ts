// The core as the page uses it: loaded once from lsc-core.js, and the
// entries made from what the user typed.

const kMaxDegree = 10;

function loadCore(): Promise<LscCore> {
    return createLscCore();
}

// g(x) and a(x) as entered, with the cells starting empty.
function entriesOf(g: EnteredPolynomial, a: EnteredPolynomial): Entries {
    return {
        k: g.degree,
        n: a.degree,
        g: g.coefficients,
        a: a.coefficients,
        initialCells: new Array<number>(kMaxDegree + 1).fill(0),
    };
}
