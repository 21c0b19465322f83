#include "mult1/mult1cellviews.h"

namespace {
constexpr const char *kCaption = "Внешний вид стандартной ячейки";
constexpr auto kSizeable = FormFrame::Border::Sizeable;
constexpr auto kFixed = FormFrame::Border::Fixed;
} // namespace

TForm5::TForm5()
    : StandardCellForm({.frame = {"TForm5", kCaption, {266, 103}, {326, 236}, kFixed}, .returnItem = kReturnItemTwoBlanks})
{
}

TForm8::TForm8()
    : StandardCellForm({.frame = {"TForm8", kCaption, {304, 111}, {334, 292}, kSizeable,
                        FormFrame::SystemMenu | FormFrame::Minimize}, .returnItem = {"G1", "Показать принципиальную схему"}})
{
}

TForm16::TForm16()
    : StandardCellForm({.frame = {"TForm16", kCaption, {286, 108}, {334, 282}, kSizeable}, .returnItem = kReturnItemTwoBlanks})
{
}
