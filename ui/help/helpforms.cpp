/*
 * Builds five help windows by passing HelpForm a literal frame each. The constructors do nothing
 * else, and the windows share one caption and one menu item.
 */
#include "help/helpforms.h"

namespace {
constexpr ReturnForm::Item kReturnItem{"N1", "Убрать справку"};
constexpr const char *kCaption = "Справка";
using Border = FormFrame::Border;
} // namespace

HelpForm::HelpForm(const FormFrame &frame)
    : ReturnForm(frame, kReturnItem)
{
}

TForm19::TForm19()
    : HelpForm({"TForm19", kCaption, {171, 110}, {431, 286}, Border::Sizeable})
{
}

TForm20::TForm20()
    : HelpForm({"TForm20", kCaption, {198, 139}, {435, 287}, Border::Sizeable})
{
}

// No border is named here, so FormFrame's default applies.
TForm21::TForm21()
    : HelpForm({"TForm21", kCaption, {35, 22}, {579, 362}})
{
}

TForm22::TForm22()
    : HelpForm({"TForm22", kCaption, {26, 20}, {585, 408}, Border::Sizeable})
{
}

TForm23::TForm23()
    : HelpForm({"TForm23", kCaption, {43, 28}, {584, 407}, Border::Sizeable})
{
}
