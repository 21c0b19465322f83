/*
 * Three dialogs share one caption and one button item; each passes its own frame through
 * InitialConditionsForm to ReturnForm, which builds on the frame and that item.
 */
#include "initialconditionsform.h"

namespace {
constexpr ReturnForm::Item kAccept{"N1", "Принять"};
constexpr const char *kCaption = "Ненулевые начальные условия";
} // namespace

InitialConditionsForm::InitialConditionsForm(const FormFrame &frame)
    : ReturnForm(frame, kAccept)
{
}

TForm25::TForm25()
    : InitialConditionsForm({"TForm25", kCaption, {167, 146}, {359, 53}})
{
}

TForm26::TForm26()
    : InitialConditionsForm({"TForm26", kCaption, {170, 139}, {359, 53}})
{
}

TForm27::TForm27()
    : InitialConditionsForm({"TForm27", kCaption, {191, 153}, {364, 53}})
{
}
