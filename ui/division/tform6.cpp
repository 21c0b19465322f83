#include "tform6.h"

#include "divisionengine.h"

namespace {

constexpr FormFrame kFrame{"Tform6", "Coстояние выходов(схема деления)", {117, 99}, {461, 236}};
constexpr CircuitForm::Menu kMenu{"N11", "N16", "N41", "N51", "N21", "N31"};

} // namespace

Tform6::Tform6(SharedState &state)
    : CircuitForm(kFrame, kMenu, state, std::make_unique<DivisionEngine>(state), ResultDisplay::divisionLayout())
{
}

const DivisionEngine &Tform6::divisionEngine() const
{
    return static_cast<const DivisionEngine &>(engine());
}

void Tform6::showResult()
{
    CircuitForm::showResult();
    display().showRemainder(divisionEngine().remainderTerms());
}
