/*
 * Runs the division circuit's window on a DivisionEngine and adds the remainder to the result the
 * base class shows.
 */
#include "division/tform6.h"

#include "core/divisionengine.h"

namespace {

const CircuitForm::Design kDesign{
    {"Tform6", "Coстояние выходов(схема деления)", {117, 99}, {461, 236}},
    {"N11", "N16", "N41", "N51", "N21", "N31"},
    {{"Panel1", "Panel2", "Panel3", "Panel4", "Panel5", "Panel6", "Panel7", "Panel8", "Panel9", "Panel10"}, {40, 104}},
    {192, 200},
};

} // namespace

Tform6::Tform6(SharedState &state)
    : CircuitForm(kDesign, state, std::make_unique<DivisionEngine>(state), ResultDisplay::divisionLayout())
{
}

const DivisionEngine &Tform6::divisionEngine() const
{
    // The cast is unchecked and relies on the constructor giving the base a DivisionEngine.
    return static_cast<const DivisionEngine &>(engine());
}

void Tform6::showResult()
{
    // The base shows its part of the result first, then the remainder follows.
    CircuitForm::showResult();
    display().showRemainder(divisionEngine().remainderTerms());
}
