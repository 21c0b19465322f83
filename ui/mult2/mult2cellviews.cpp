#include "mult2/mult2cellviews.h"

namespace {
constexpr auto kSizeable = FormFrame::Border::Sizeable;
} // namespace

TForm9::TForm9()
    : StandardCellForm({"TForm9", "Внешний вид стандартной ячейки", {282, 109}, {336, 268}, kSizeable,
                        FormFrame::SystemMenu | FormFrame::Minimize | FormFrame::Maximize | FormFrame::Help},
                       kReturnItem)
{
}

TForm10::TForm10()
    : StandardCellForm({"TForm10", "Внешний вид стандартной ясейки", {292, 103}, {341, 270}, kSizeable},
                       kReturnItem)
{
}

TForm11::TForm11()
    : StandardCellForm({"TForm11", "Внешний вид стандатрной ячейки ", {204, 102}, {355, 263}, kSizeable},
                       kReturnItem)
{
}

TForm15::TForm15()
    : StandardCellForm({"TForm15", "Внешний вид стандартной ячейки", {233, 131}, {413, 267}, kSizeable},
                       kReturnItem)
{
}
