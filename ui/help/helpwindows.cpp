/*
 * Holds the layouts of the five help windows as constant tables, and window classes that each hand
 * one table to their base class. The two entry helps fill a SimpleHelpWindow, the three circuit
 * helps a TabbedHelpWindow, and the base constructors build the widgets from them. A change of
 * text, picture or place is therefore made in a table, while behaviour of its own is found only in
 * the division help.
 */
#include "help/helpwindows.h"

namespace {

using Border = FormFrame::Border;
// The macro only marks the text for the translators under "Design" and leaves it as it is; the
// translation has to be looked up where the text is shown.
constexpr const char *kCaption = QT_TRANSLATE_NOOP("Design", "Справка");

// Panel and box are both placed in window coordinates: the panel spans 8 to 409 across, and the
// box, from 24 to 401, falls inside it.
const SimpleHelpWindow::Design kGHelp{
    .frame = {.name = "TForm19", .caption = kCaption, .position = {171, 110}, .size = {431, 286},
              .border = Border::Sizeable},
    .panel = {8, 0, 401, 225},
    .box = {.name = "RichEdit1", .geometry = {24, 16, 377, 193}},
    .polynomial = "g(x)",
};

const SimpleHelpWindow::Design kAHelp{
    .frame = {.name = "TForm20", .caption = kCaption, .position = {198, 139}, .size = {435, 287},
              .border = Border::Sizeable},
    .panel = {8, 0, 409, 225},
    .box = {.name = "RichEdit1", .geometry = {24, 16, 377, 201}},
    .polynomial = "a(x)",
};

// Shared by the two multiplication helps; the division help shows the same picture in a frame of
// its own.
constexpr TabbedHelpWindow::Figure kFigure1{.picture = "figure-1.svg", .geometry = {40, 24, 497, 97}};

const TabbedHelpWindow::Design kDivisionHelp{
    .frame = {.name = "TForm21", .caption = kCaption, .position = {35, 22}, .size = {579, 362}},
    .pageControl = {0, 0},
    .description = {.name = "RichEdit3", .text = "text-b.txt", .geometry = {24, 24, 521, 273}},
    .circuitCaption = QT_TRANSLATE_NOOP("Design", "Схема деления"),
    .circuit = {.name = "RichEdit2", .text = "text-c.txt", .geometry = {24, 32, 521, 273}},
    .figure1 = {.picture = "figure-1.svg", .geometry = {24, 8, 500, 97}},
    .figure2 = {.picture = "division-2.svg", .geometry = {24, 120, 494, 193}},
    .figure3Caption = QT_TRANSLATE_NOOP("Design", "Рисунок 3"),
    .figure3 = {.picture = "division-3.svg", .geometry = {8, 32, 556, 258}},
};

const TabbedHelpWindow::Design kMult2Help{
    .frame = {.name = "TForm22", .caption = kCaption, .position = {26, 20}, .size = {585, 408},
              .border = Border::Sizeable},
    .pageControl = {-1, 0},
    .description = {.name = "RichEdit1", .text = "text-f.txt", .geometry = {24, 24, 521, 273}},
    .circuitCaption = QT_TRANSLATE_NOOP("Design", "Схема умножения"),
    .circuit = {.name = "RichEdit2", .text = "text-g.txt", .geometry = {16, 40, 537, 261}},
    .figure1 = kFigure1,
    .figure2 = {.picture = "mult2-2.svg", .geometry = {32, 144, 521, 137}},
    .figure3Caption = QT_TRANSLATE_NOOP("Design", "Рисунок 3"),
    .figure3 = {.picture = "mult2-3.svg", .geometry = {8, 32, 545, 209}},
};

const TabbedHelpWindow::Design kMult1Help{
    .frame = {.name = "TForm23", .caption = kCaption, .position = {43, 28}, .size = {584, 407},
              .border = Border::Sizeable},
    .pageControl = {-1, 0},
    .description = {.name = "RichEdit1", .text = "text-d.txt", .geometry = {24, 24, 513, 273}},
    .circuitCaption = QT_TRANSLATE_NOOP("Design", "Схема умножения"),
    .circuit = {.name = "RichEdit2", .text = "text-e.txt", .geometry = {24, 32, 521, 273}},
    .figure1 = kFigure1,
    .figure2 = {.picture = "mult1-2.svg", .geometry = {16, 144, 529, 153}},
    .figure3Caption = QT_TRANSLATE_NOOP("Design", "Рисунок3"),
    .figure3 = {.picture = "mult1-3.svg", .geometry = {8, 16, 545, 241}},
};

} // namespace

GEntryHelpWindow::GEntryHelpWindow()
    : SimpleHelpWindow(kGHelp)
{
}

AEntryHelpWindow::AEntryHelpWindow()
    : SimpleHelpWindow(kAHelp)
{
}

DivisionHelpWindow::DivisionHelpWindow()
    : TabbedHelpWindow(kDivisionHelp)
{
}

// Replaces the page chosen by the base constructor or left by the user; the multiplication helps
// have no such override.
void DivisionHelpWindow::activated()
{
    showPage(Page::Circuit);
}

Mult2HelpWindow::Mult2HelpWindow()
    : TabbedHelpWindow(kMult2Help)
{
}

Mult1HelpWindow::Mult1HelpWindow()
    : TabbedHelpWindow(kMult1Help)
{
}

#include "moc_helpwindows.cpp"
