#pragma once

#include "core/message.h"
#include "core/sharedstate.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The entries as a user types them, in a field of the entry windows, on the
// trace's command line or in a task file, and as the program writes them
// back. Every message says what is wrong.

// A polynomial as entered: its degree, which a leading coefficient 0 does
// not lower, and coefficients 0..degree, those above it 0.
struct EnteredPolynomial {
    int degree = 0;
    SharedState::Coefficients coefficients{};
};

struct PolynomialParse {
    EnteredPolynomial polynomial;
    std::optional<Message> error; // none when the text was read
};

// Reads a polynomial written algebraically, as a sum of terms 1, x, x^N or
// xN ("x^3 + x + 1", "x3+x+1"; the Cyrillic х is taken for x, since a
// Russian layout has no Latin one), or as a bit string with the highest
// coefficient first ("1011"), whose length fixes the degree even when its
// first bit is 0. Blanks anywhere are ignored. At least one coefficient
// must be 1, and the degree at most 10.
PolynomialParse parsePolynomial(std::string_view text);

// A result as a student writes it, b(x) or r(x): the grammar of
// parsePolynomial(), where 0 is a polynomial too and the degree may reach
// that of a product, 20. The exponents are highest first.
inline constexpr int kMaxResultDegree = 2 * SharedState::kMaxDegree;
struct ResultParse {
    std::vector<int> terms;
    std::optional<Message> error; // none when the text was read
};
ResultParse parseResult(std::string_view text);

// "x^4 + x^3 + x + 1", exponents in any order, highest term first; "0" when
// there is none.
std::string formatPolynomial(const std::vector<int> &exponents);

// The text that parsePolynomial() reads back as this degree and these
// coefficients: algebraic where the leading coefficient is 1, a bit string
// where it is 0, since only a bit string keeps such a degree.
std::string polynomialText(int degree, const SharedState::Coefficients &coefficients);

// Reads the initial contents of cells 1..k: k bits, cell 1 first, or "ones"
// for all ones; sets them in state.initialCells. The message that refuses
// the text, or nothing.
std::optional<Message> parseInitialCells(std::string_view text, SharedState &state);

// The bits of cells 1..k, cell 1 first, as parseInitialCells() reads them.
std::string initialCellsText(const SharedState &state);

// "g: степень 11 больше 10": why the entry under a key, the name of a
// polynomial or of a task file's line, was refused.
Message keyedRefusal(std::string_view key, Message reason);
