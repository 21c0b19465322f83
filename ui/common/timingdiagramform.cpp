/*
 * Gives three timing-diagram windows their frames; they share the caption, the return item and a
 * sizeable border, and differ only in name, position and size, which each constructor passes to
 * the common base.
 */
#include "timingdiagramform.h"

namespace {
constexpr ReturnForm::Item kReturnItem{"N1", "Паказать принципиальную схему"};
constexpr const char *kCaption = "Временная диаграмма";
using Border = FormFrame::Border;
} // namespace

TimingDiagramForm::TimingDiagramForm(const FormFrame &frame)
    : ReturnForm(frame, kReturnItem)
{
}

TForm14::TForm14()
    : TimingDiagramForm({"TForm14", kCaption, {120, 29}, {463, 415}, Border::Sizeable})
{
}

TForm18::TForm18()
    : TimingDiagramForm({"TForm18", kCaption, {25, 20}, {591, 415}, Border::Sizeable})
{
}

TForm17::TForm17()
    : TimingDiagramForm({"TForm17", kCaption, {23, 66}, {592, 416}, Border::Sizeable})
{
}
