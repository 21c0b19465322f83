#include "tform3.h"

#include "mult2engine.h"

namespace {

constexpr FormFrame kFrame{"TForm3", "Состояние выходов (схема умножения 2)", {104, 94}, {453, 245}};
constexpr CircuitForm::Menu kMenu{"N1", "N2", "N5", "N6", "N3", "N4"};

} // namespace

TForm3::TForm3(SharedState &state)
    : CircuitForm(kFrame, kMenu, state, std::make_unique<Mult2Engine>(state), ResultDisplay::mult2Layout())
{
}
