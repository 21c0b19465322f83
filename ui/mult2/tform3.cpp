/*
 * Supplies the base form with a fixed design table, a multiplication 2 engine made on the shared
 * state, and the result layout of that circuit.
 */
#include "mult2/tform3.h"

#include "core/mult2engine.h"

namespace {

const CircuitForm::Design kDesign{
    {"TForm3", "Состояние выходов (схема умножения 2)", {104, 94}, {453, 245}},
    {"N1", "N2", "N5", "N6", "N3", "N4"},
    {{"Panel1", "Panel2", "Panel7", "Panel5", "Panel8", "Panel10", "Panel11", "Panel12", "Panel13", "Panel3"}, {32, 48}},
    {200, 208},
};

} // namespace

TForm3::TForm3(SharedState &state)
    : CircuitForm(kDesign, state, std::make_unique<Mult2Engine>(state), ResultDisplay::mult2Layout())
{
}
