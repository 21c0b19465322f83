#include "mult2/mult2cellviews.h"

namespace {
constexpr auto kSizeable = FormFrame::Border::Sizeable;
} // namespace

TForm9::TForm9()
    : StandardCellForm({.frame = {"TForm9", "Внешний вид стандартной ячейки", {282, 109}, {336, 268}, kSizeable,
                        FormFrame::SystemMenu | FormFrame::Minimize | FormFrame::Maximize | FormFrame::Help}, .returnItem = kReturnItem})
{
}

TForm10::TForm10()
    : StandardCellForm({.frame = {"TForm10", "Внешний вид стандартной ясейки", {292, 103}, {341, 270}, kSizeable}, .returnItem = kReturnItem})
{
}

TForm11::TForm11()
    : StandardCellForm({.frame = {"TForm11", "Внешний вид стандатрной ячейки ", {204, 102}, {355, 263}, kSizeable}, .returnItem = kReturnItem})
{
}

TForm15::TForm15()
    : StandardCellForm({.frame = {"TForm15", "Внешний вид стандартной ячейки", {233, 131}, {413, 267}, kSizeable}, .returnItem = kReturnItem})
{
}
