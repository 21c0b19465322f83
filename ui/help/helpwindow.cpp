/*
 * Passes the frame on to ReturnForm with a menu caption marked for translation.
 */
#include "help/helpwindow.h"

namespace {
constexpr ReturnForm::Item kReturnItem{"N1", QT_TRANSLATE_NOOP("Design", "Убрать справку")};
} // namespace

HelpWindow::HelpWindow(const FormFrame &frame)
    : ReturnForm(frame, kReturnItem)
{
}

#include "moc_helpwindow.cpp"
