/*
 * Sets up the circuit 1 form from a constant design, a result layout and a new Mult1Engine, which
 * works on the same shared state as the form.
 */
#include "mult1/tform4.h"

#include "core/mult1engine.h"

namespace {

// The panels of cells 4 and 5 are Panel5 and Panel4.
const CircuitForm::Design kDesign{
    {"TForm4", "Состояние выходов (схема умножения 1)", {120, 114}, {447, 230}},
    {"N1", "N2", "N5", "N6", "N3", "N4"},
    {{"Panel1", "Panel2", "Panel3", "Panel5", "Panel4", "Panel6", "Panel7", "Panel8", "Panel9", "Panel10"}, {32, 96}},
    {192, 192},
};

} // namespace

TForm4::TForm4(SharedState &state)
    : CircuitForm(kDesign, state, std::make_unique<Mult1Engine>(state), ResultDisplay::mult1Layout())
{
}
