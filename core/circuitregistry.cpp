#include "core/circuitregistry.h"

#include "core/divisionengine.h"
#include "core/encoderengine.h"
#include "core/message.h"
#include "core/mult1engine.h"
#include "core/mult2engine.h"
#include "core/sharedstate.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

// Why the operation choice refuses a circuit.
Message refused(const char *source)
{
    return {.context = "CircuitRegistry", .source = source, .values = {}, .inner = {}};
}

template<typename Engine>
std::unique_ptr<ClockedEngine> make(const SharedState &state)
{
    return std::make_unique<Engine>(state);
}

// A run feeds a_n .. a_0; the multiplications then push the last product
// out through the k cells, and the encoder its k check bits.
int feedOnly(int, int n)
{
    return n + 1;
}

int feedAndEmpty(int k, int n)
{
    return n + k + 1;
}

// The order of the operation choice, from the top.
constexpr std::array<CircuitDescription, CircuitRegistry::kCount> kCircuits = {{
    {.id = Circuit::Multiplication1,
     .title = LSC_TR_NOOP("Design", "Схема умножения (вариант 1)"),
     .traceName = "mul1",
     .makeEngine = &make<Mult1Engine>,
     // g_k weighs the input, g_(k-i) the content of cell i.
     .ownCoefficient = [](int cell, int k) { return k - cell; },
     .secondCoefficient = [](int k) { return k; },
     .runLength = &feedAndEmpty,
     .needsLeadingOne = false,
     .needsConstantOne = false,
     .relation = {.operation = CircuitRelation::Operation::Multiply,
                  .contents = CircuitRelation::Contents::AboveInput},
     .line = {.name = "sum",
              .title = LSC_TR_NOOP("Trace", "сумма%1"),
              .eachCell = true,
              .drawnInDiagram = false}},
    {.id = Circuit::Multiplication2,
     .title = LSC_TR_NOOP("Design", "Схема умножения (вариант 2)"),
     .traceName = "mul2",
     .makeEngine = &make<Mult2Engine>,
     // g_0 weighs the input into cell 1, g_i the input into the adder after
     // cell i.
     .ownCoefficient = [](int cell, int) { return cell; },
     .secondCoefficient = [](int) { return 0; },
     .runLength = &feedAndEmpty,
     .needsLeadingOne = false,
     .needsConstantOne = false,
     .relation = {.operation = CircuitRelation::Operation::Multiply,
                  .contents = CircuitRelation::Contents::AddedToProduct},
     .line = {.name = "adder",
              .title = LSC_TR_NOOP("Trace", "сумматор%1"),
              .eachCell = true,
              .drawnInDiagram = false}},
    {.id = Circuit::Division,
     .title = LSC_TR_NOOP("Design", "Схема деления"),
     .traceName = "div",
     .makeEngine = &make<DivisionEngine>,
     // g_(i-1) weighs the feedback into cell i, g_k the feedback itself.
     .ownCoefficient = [](int cell, int) { return cell - 1; },
     .secondCoefficient = [](int k) { return k; },
     .runLength = &feedOnly,
     // The circuit feeds back only through a leading coefficient 1.
     .needsLeadingOne = true,
     .needsConstantOne = false,
     .relation = {.operation = CircuitRelation::Operation::Divide,
                  .contents = CircuitRelation::Contents::AboveInput},
     .line = {.name = "feedback",
              .title = LSC_TR_NOOP("Trace", "обр_связь"),
              .eachCell = false,
              .drawnInDiagram = false}},
    {.id = Circuit::Encoder,
     .title = LSC_TR_NOOP("Design", "Кодер циклического кода"),
     .traceName = "enc",
     .makeEngine = &make<EncoderEngine>,
     // As in the division: g_(i-1) weighs the feedback into cell i, g_k
     // the content of cell k on its way to the feedback.
     .ownCoefficient = [](int cell, int) { return cell - 1; },
     .secondCoefficient = [](int k) { return k; },
     .runLength = &feedAndEmpty,
     // It divides as the division does; and a cyclic code's generator
     // divides x^N - 1, so its constant term is 1.
     .needsLeadingOne = true,
     .needsConstantOne = true,
     .relation = {.operation = CircuitRelation::Operation::Encode,
                  .contents = CircuitRelation::Contents::AddedToDividend},
     // The control line of the gate and the switch; the text format titles
     // it as the view of the last cell names it.
     .line = {.name = "gate",
              .title = LSC_TR_NOOP("Trace", "ключ"),
              .eachCell = false,
              .drawnInDiagram = true}},
}};

constexpr bool everyCircuitInOrder()
{
    for (std::size_t i = 0; i < kCircuits.size(); ++i) {
        if (kCircuits[i].title == nullptr || kCircuits[i].id != CircuitRegistry::kOrder[i])
            return false;
    }
    return true;
}
static_assert(everyCircuitInOrder(), "every circuit has its description, in the order of kOrder");

} // namespace

bool CircuitDescription::leavesRemainder() const
{
    switch (relation.operation) {
    case CircuitRelation::Operation::Divide:
    case CircuitRelation::Operation::Encode:
        return true;
    case CircuitRelation::Operation::Multiply:
        return false;
    }
    return false;
}

int CircuitDescription::coefficientIndex(CellGate gate, int cell, int k) const
{
    return gate == CellGate::Own ? ownCoefficient(cell, k) : secondCoefficient(k);
}

std::optional<Message> CircuitDescription::refusal(const SharedState &state) const
{
    // Every circuit needs at least one memory cell.
    if (state.k < 1)
        return refused(LSC_TR_NOOP("CircuitRegistry", "Степень многочлена g(x) должна быть не меньше 1"));
    // The comma is the designed message's own.
    if (needsLeadingOne && state.g[state.k] != 1)
        return refused(
            LSC_TR_NOOP("CircuitRegistry", "Последний коэффициент многочлена g(x), должен быть установлен в 1"));
    if (needsConstantOne && state.g[0] != 1)
        return refused(LSC_TR_NOOP("CircuitRegistry", "Коэффициент g0 многочлена g(x) должен быть установлен в 1"));
    return std::nullopt;
}

namespace CircuitRegistry {

const CircuitDescription &of(Circuit id)
{
    const auto found = std::find_if(kCircuits.begin(), kCircuits.end(),
                                    [id](const CircuitDescription &c) { return c.id == id; });
    if (found == kCircuits.end())
        throw std::out_of_range("a circuit without a description");
    return *found;
}

std::span<const CircuitDescription> all()
{
    return kCircuits;
}

const CircuitDescription *byTraceName(std::string_view name)
{
    const auto found = std::find_if(kCircuits.begin(), kCircuits.end(),
                                    [name](const CircuitDescription &c) { return c.traceName == name; });
    return found == kCircuits.end() ? nullptr : &*found;
}

} // namespace CircuitRegistry

const char *CircuitRelation::operationName() const
{
    switch (operation) {
    case Operation::Divide:
        return "quotient";
    case Operation::Multiply:
        return "product";
    case Operation::Encode:
        return "codeword";
    }
    return "";
}

const char *CircuitRelation::contentsName() const
{
    switch (contents) {
    case Contents::AboveInput:
        return "aboveInput";
    case Contents::AddedToProduct:
        return "addedToProduct";
    case Contents::AddedToDividend:
        return "addedToShiftedInput";
    }
    return "";
}
