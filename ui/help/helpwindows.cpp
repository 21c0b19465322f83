/*
 * Two constant designs feed the shared base constructor, which builds the whole window from them,
 * so the two classes add no behaviour of their own. design() hands out the same constant the
 * constructor uses.
 */
#include "help/helpwindows.h"

namespace {

using Border = FormFrame::Border;

// The box is in the window's coordinates: it spans 24 to 401, inside the panel's 8 to 409.
const SimpleHelpWindow::Design kGHelp{
    .frame = {.name = "TForm19", .caption = HelpWindow::kCaption, .position = {171, 110}, .size = {431, 286},
              .border = Border::Sizeable},
    .panel = {8, 0, 401, 225},
    .box = {.name = "RichEdit1", .geometry = {24, 16, 377, 193}},
    .polynomial = "g(x)",
};

const SimpleHelpWindow::Design kAHelp{
    .frame = {.name = "TForm20", .caption = HelpWindow::kCaption, .position = {198, 139}, .size = {435, 287},
              .border = Border::Sizeable},
    .panel = {8, 0, 409, 225},
    .box = {.name = "RichEdit1", .geometry = {24, 16, 377, 201}},
    .polynomial = "a(x)",
};

} // namespace

const SimpleHelpWindow::Design &GEntryHelpWindow::design()
{
    return kGHelp;
}

const SimpleHelpWindow::Design &AEntryHelpWindow::design()
{
    return kAHelp;
}

GEntryHelpWindow::GEntryHelpWindow()
    : SimpleHelpWindow(kGHelp)
{
}

AEntryHelpWindow::AEntryHelpWindow()
    : SimpleHelpWindow(kAHelp)
{
}

#include "moc_helpwindows.cpp"
