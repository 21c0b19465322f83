/*
 * Builds a tab control in the constructor, with texts and figures read from the help files the
 * design names, and afterwards turns its pages by number. The pages must be added in the order of
 * the Page enum, because showPage() and currentPage() cast straight between the enum and the tab
 * index.
 */
#include "help/tabbedhelpwindow.h"

#include "help/aboutpage.h"
#include "help/helpresource.h"
#include "help/helptextbox.h"
#include "help/svgpicture.h"
#include "widgets/controls.h"

#include <QTabWidget>

namespace {

constexpr QSize kPageControl{577, 361};

template<typename Sheet = QWidget>
Sheet *page(QTabWidget *pages, const QString &caption)
{
    auto *sheet = new Sheet;
    // The count is taken before the sheet is added, so the first page becomes TabSheet1. The sheet
    // starts without a parent; addTab() makes the tab widget its owner.
    sheet->setObjectName(QStringLiteral("TabSheet%1").arg(pages->count() + 1));
    pages->addTab(sheet, caption);
    return sheet;
}

void addText(QWidget *page, const TabbedHelpWindow::TextBox &box)
{
    new HelpTextBox(page, {.name = box.name, .geometry = box.geometry},
                    HelpTextBox::read(HelpResource::path(box.text)), HelpTextBox::Look::Scrolling);
}

void addFigure(QWidget *page, const char *name, const TabbedHelpWindow::Figure &figure)
{
    new SvgPicture(page, {.name = name, .geometry = figure.geometry}, HelpResource::path(figure.picture));
}

} // namespace

TabbedHelpWindow::TabbedHelpWindow(const Design &design)
    : HelpWindow(design.frame)
    , pages_(new QTabWidget(client()))
    , opensOn_(design.opensOn)
{
    Controls::place(pages_, {.name = "PageControl1", .geometry = {design.pageControl, kPageControl}});

    addText(page(pages_, tr("Описание")), design.description);
    addText(page(pages_, Controls::designed(design.circuitCaption)), design.circuit);
    QWidget *figures = page(pages_, tr("Рисунки 1-2"));
    addFigure(figures, "Figure1", design.figure1);
    addFigure(figures, "Figure2", design.figure2);
    addFigure(page(pages_, Controls::designed(design.figure3Caption)), "Figure3", design.figure3);
    page<AboutPage>(pages_, tr("О программе"));
    // What the program does beyond its first design, after the designed pages.
    QWidget *extras = page(pages_, tr("Дополнительно"));
    // Replaces the name TabSheet6 that page() gave.
    extras->setObjectName(QStringLiteral("extrasPage"));
    addText(extras, {.name = "extrasText", .text = kExtrasText, .geometry = design.description.geometry});

    showPage(Page::About);
}

void TabbedHelpWindow::activated()
{
    // With no page set, the tab control is left alone and so keeps the page last chosen.
    if (opensOn_)
        showPage(*opensOn_);
}

void TabbedHelpWindow::showPage(Page page)
{
    pages_->setCurrentIndex(static_cast<int>(page));
}

TabbedHelpWindow::Page TabbedHelpWindow::currentPage() const
{
    return static_cast<Page>(pages_->currentIndex());
}

#include "moc_tabbedhelpwindow.cpp"
