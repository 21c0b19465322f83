// The description of each circuit: found by its id and by the trace's name
// of it, and the coefficient of g(x) that each gate of a cell weighs with.

#include "problem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Names {
    Circuit circuit;
    const char *title;
    const char *traceName;
};

const Names kNames[] = {
    {.circuit = Circuit::Multiplication1, .title = "Схема умножения (вариант 1)", .traceName = "mul1"},
    {.circuit = Circuit::Multiplication2, .title = "Схема умножения (вариант 2)", .traceName = "mul2"},
    {.circuit = Circuit::Division, .title = "Схема деления", .traceName = "div"},
    {.circuit = Circuit::Encoder, .title = "Кодер циклического кода", .traceName = "enc"},
};

TEST(CircuitRegistry, EachCircuitIsDescribedOnceUnderItsNames)
{
    std::vector<Circuit> described;
    for (const CircuitDescription &circuit : CircuitRegistry::all())
        described.push_back(circuit.id);
    EXPECT_EQ(described, (std::vector<Circuit>{Circuit::Multiplication1, Circuit::Multiplication2, Circuit::Division,
                                               Circuit::Encoder}));

    for (const Names &names : kNames) {
        const CircuitDescription &circuit = CircuitRegistry::of(names.circuit);
        EXPECT_EQ(circuit.id, names.circuit);
        EXPECT_STREQ(circuit.title, names.title);
        EXPECT_STREQ(circuit.traceName, names.traceName);
        EXPECT_EQ(CircuitRegistry::byTraceName(names.traceName), &circuit);
    }
}

TEST(CircuitRegistry, NoCircuitUnderAnotherName)
{
    for (const char *name : {"", "DIV", "mul", "mul3", "division", "div ", "ENC", "encoder"})
        EXPECT_EQ(CircuitRegistry::byTraceName(name), nullptr) << '"' << name << '"';
}

struct Weights {
    Circuit circuit;
    std::vector<int> own; // of cells 1..4
    int second;
};

// g(x) of degree 4: the division and the encoder weigh the feedback into
// cell i with g_(i-1), multiplication 1 the content of cell i with
// g_(4-i), and multiplication 2 the input into the adder after cell i with
// g_i.
const Weights kWeights[] = {
    {.circuit = Circuit::Division, .own = {0, 1, 2, 3}, .second = 4},
    {.circuit = Circuit::Encoder, .own = {0, 1, 2, 3}, .second = 4},
    {.circuit = Circuit::Multiplication1, .own = {3, 2, 1, 0}, .second = 4},
    {.circuit = Circuit::Multiplication2, .own = {1, 2, 3, 4}, .second = 0},
};

TEST(CircuitRegistry, EachGateWeighsWithItsCoefficient)
{
    constexpr int k = 4;
    for (const Weights &weights : kWeights) {
        const CircuitDescription &circuit = CircuitRegistry::of(weights.circuit);
        SCOPED_TRACE(circuit.traceName);
        std::vector<int> own;
        for (int cell = 1; cell <= k; ++cell)
            own.push_back(circuit.coefficientIndex(CellGate::Own, cell, k));
        EXPECT_EQ(own, weights.own);
        EXPECT_EQ(circuit.coefficientIndex(CellGate::Second, 1, k), weights.second);
        EXPECT_EQ(circuit.coefficientIndex(CellGate::Second, k, k), weights.second);
    }
}

} // namespace
