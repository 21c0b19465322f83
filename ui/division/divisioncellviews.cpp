#include "division/divisioncellviews.h"

namespace {
constexpr const char *kCaption = "Внешний вид стандартной ячейки";
constexpr auto kSizeable = FormFrame::Border::Sizeable;
constexpr int kButtons = FormFrame::SystemMenu | FormFrame::Minimize;
} // namespace

TForm12::TForm12()
    : StandardCellForm({"TForm12", kCaption, {183, 95}, {338, 269}, kSizeable, kButtons}, kReturnItem)
{
}

TForm13::TForm13()
    : StandardCellForm({"TForm13", kCaption, {210, 105}, {327, 268}, kSizeable, kButtons}, kReturnItem)
{
}
