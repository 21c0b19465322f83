#pragma once

#include "core/circuit.h"
#include "core/message.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class ClockedEngine;
struct SharedState;

// The AND gates of a cell that weigh with a coefficient of g(x): the cell's
// own, and the second one that cell 1 or the last cell has.
enum class CellGate { Own, Second };

// A line of the circuit's own, written by the trace at every press beside
// the flip-flops: one for the whole circuit, or one for each cell.
// Its level is the engine's lineLevel().
struct CircuitLine {
    const char *name;  // for each cell followed by its number: "sum3"
    // As the text format titles it, marked LSC_TR_NOOP("Trace", ...), with
    // %1 for the number of the cell: "сумма%1".
    const char *title;
    bool eachCell;
    // Whether the timing diagram draws the line, one of the whole circuit,
    // as a row of its own under the flip-flops, from the signal history.
    bool drawnInDiagram;
};

// What a run computes from g(x), a(x) of degree n and the initial contents
// c(x) = c1 + c2·x + ... + ck·x^(k-1) of the cells, as the check of a result
// works it out apart from the engine.
struct CircuitRelation {
    enum class Operation {
        // b(x)·g(x) + r(x) is what the circuit takes in.
        Divide,
        // b(x) is the product of what it takes in and g(x), to the terms
        // the steps of the run give out.
        Multiply,
        // b(x) = x^k·a(x) + r(x), the message in its high terms and the
        // check bits r(x) in its k low ones, where r(x) is the remainder of
        // what the register divides by g(x); so g(x) divides b(x) less the
        // contents' share.
        Encode,
    };
    enum class Contents {
        // The contents enter as coefficients of a(x) above a_n: the circuit
        // takes in a(x) + x^(n+1)·c(x).
        AboveInput,
        // The cells hold sums of the product, so x^(n+1)·c(x) adds to it.
        AddedToProduct,
        // The cells hold a remainder: the register divides x^k·a(x), the
        // message fed at its high end, and x^(n+1)·c(x) adds to that.
        AddedToDividend,
    };
    Operation operation;
    Contents contents;

    // The operation by a name of its own, the same in every language, as
    // the web edition's binding gives it: "quotient", "product" or
    // "codeword".
    const char *operationName() const;
    // The contents likewise: "aboveInput", "addedToProduct" or
    // "addedToShiftedInput".
    const char *contentsName() const;
};

// Everything the program knows of one circuit apart from its engine's steps
// and its windows' designs. Every part of the program that treats the
// circuits alike reads it here.
struct CircuitDescription {
    Circuit id;
    const char *title;     // as the operation choice offers it, a caption of its design
    const char *traceName; // as lsc-trace's --circuit names it
    std::unique_ptr<ClockedEngine> (*makeEngine)(const SharedState &state);
    // The index j of the coefficient g_j at a gate of cell 1..k, for g(x) of
    // degree k.
    int (*ownCoefficient)(int cell, int k);
    int (*secondCoefficient)(int k);
    // The steps of a run of g(x) of degree k on a(x) of degree n.
    int (*runLength)(int k, int n);
    // Whether the circuit runs only on g(x) with g_k = 1, and only on g(x)
    // with g_0 = 1.
    bool needsLeadingOne;
    bool needsConstantOne;
    CircuitRelation relation;
    CircuitLine line;

    // Whether the result has a remainder r(x) beside b(x): the division's
    // cells hold it at the end of the run, the encoder gives it out last,
    // as the check bits.
    bool leavesRemainder() const;
    int coefficientIndex(CellGate gate, int cell, int k) const;
    // What the operation choice checks before the circuit runs on the
    // entered g(x): the message that refuses it, or nothing when it may run.
    std::optional<Message> refusal(const SharedState &state) const;
};

namespace CircuitRegistry {

// Every circuit, in the order the operation choice offers them. Every table
// of the circuits is sized from this and kept in this order.
inline constexpr std::array kOrder = {Circuit::Multiplication1, Circuit::Multiplication2, Circuit::Division,
                                     Circuit::Encoder};
inline constexpr std::size_t kCount = kOrder.size();

// The description of every circuit of kOrder; throws std::out_of_range for
// any other value.
const CircuitDescription &of(Circuit id);
// Every circuit, in the order the operation choice offers them.
std::span<const CircuitDescription> all();
// The circuit lsc-trace names so; nullptr for a name of none.
const CircuitDescription *byTraceName(std::string_view name);

} // namespace CircuitRegistry
