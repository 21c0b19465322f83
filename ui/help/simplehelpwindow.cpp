/*
 * Builds a raised white panel and lays over it a still text box, whose lines come from a help file
 * with the design's polynomial put in for g(x).
 */
#include "help/simplehelpwindow.h"

#include "help/helpresource.h"
#include "help/helptextbox.h"

#include <QFrame>

SimpleHelpWindow::SimpleHelpWindow(const Design &design)
    : HelpWindow(design.frame)
{
    auto *panel = new QFrame(client());
    Controls::place(panel, {.name = "Panel1", .geometry = design.panel});
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    // Without the fill, the white set for the Window role would not be painted.
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);

    QStringList lines = HelpTextBox::read(HelpResource::path(kText));
    lines.replaceInStrings(QStringLiteral("g(x)"), QString::fromLatin1(design.polynomial));
    // The box lies on the panel, at its designed place in the window.
    new HelpTextBox(client(), design.box, lines, HelpTextBox::Look::Still);
}

#include "moc_simplehelpwindow.cpp"
