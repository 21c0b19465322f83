/*
 * Hands its frame on to ReturnForm together with one fixed menu item.
 */
#include "help/helpform.h"

namespace {
constexpr ReturnForm::Item kReturnItem{"N1", "Убрать справку"};
} // namespace

HelpForm::HelpForm(const FormFrame &frame)
    : ReturnForm(frame, kReturnItem)
{
}
