#include "tform4.h"

#include "mult1engine.h"

namespace {

constexpr FormFrame kFrame{"TForm4", "Состояние выходов (схема умножения 1)", {120, 114}, {447, 230}};
constexpr CircuitForm::Menu kMenu{"N1", "N2", "N5", "N6", "N3", "N4"};

} // namespace

TForm4::TForm4(SharedState &state)
    : CircuitForm(kFrame, kMenu, state, std::make_unique<Mult1Engine>(state), ResultDisplay::mult1Layout())
{
}
