/*
 * Keeps a row of ten flip buttons in step with the shared initial contents, writing a flip to the
 * state at once, so accepting the dialog has nothing left to copy. Buttons are created in tab
 * order but stored by cell number, which lets the other methods index them by cell - 1.
 * activated() hides all ten, so showCells() has to come after it.
 */
#include "common/initialcontentsdialog.h"

#include "core/sharedstate.h"
#include "widgets/controls.h"
#include "widgets/panel.h"

#include <QPushButton>

namespace {
constexpr ReturnForm::Item kAccept{"N1", QT_TRANSLATE_NOOP("Design", "Принять")};
} // namespace

ControlSpec InitialContentsDialog::bevel()
{
    return {"Panel1", {8, 0, 345, 41}};
}

std::vector<ControlSpec> InitialContentsDialog::buttons(const Layout &layout)
{
    static constexpr std::array<const char *, 10> kNames = {"Button1", "Button2", "Button3", "Button4", "Button5",
                                                            "Button6", "Button7", "Button8", "Button9", "Button10"};
    // Two of the dialogs start the tab order at the second button and end
    // it at the first.
    const int first = layout.tabOrder == TabOrder::FirstToLast ? 1 : 2;
    std::vector<ControlSpec> buttons;
    for (int i = 0; i < 10; ++i) {
        // Starting from 2, i = 8 gives cell 10 and i = 9 gives 10 % 10 + 1 = 1, so the first cell
        // closes the order.
        const int cell = (first - 1 + i) % 10 + 1;
        buttons.push_back({kNames[cell - 1], {24 + 32 * (cell - 1), 8, 25, 25}, "0"});
    }
    return buttons;
}

InitialContentsDialog::InitialContentsDialog(const Layout &layout, SharedState &state)
    : ReturnForm(layout.frame, kAccept)
    , state_(state)
{
    const ControlSpec frame = bevel();
    auto *frameBevel = new Panel(client(), frame.name, frame.geometry, Panel::Bevel::Lowered);
    frameBevel->lower();
    // The buttons are created in their tab order.
    for (const ControlSpec &button : buttons(layout)) {
        // The loop does not run in cell order, so the number is read from behind the six letters
        // of "Button".
        const int cell = QByteArray(button.name).mid(6).toInt();
        QPushButton *b = Controls::button(client(), button);
        connect(b, &QPushButton::clicked, this, [this, cell] { toggle(cell); });
        buttons_[cell - 1] = b;
        showBit(cell, 0);
    }
}

void InitialContentsDialog::activated()
{
    for (int cell = 1; cell <= 10; ++cell) {
        buttons_[cell - 1]->hide();
        showBit(cell, 0);
    }
    toggleCount_.fill(0);
    for (int i = 0; i < state_.k; ++i)
        state_.initialCells[i] = 0;
}

void InitialContentsDialog::showCells(int k)
{
    for (int cell = 1; cell <= k && cell <= 10; ++cell)
        buttons_[cell - 1]->show();
}

void InitialContentsDialog::toggle(int cell)
{
    // An odd count is a 1, so the counts must be cleared together with the shown bits.
    const int bit = ++toggleCount_[cell - 1] % 2;
    showBit(cell, bit);
    state_.initialCells[cell - 1] = bit;
}

void InitialContentsDialog::showBit(int cell, int bit)
{
    const QString text = QString::number(bit);
    buttons_[cell - 1]->setText(text);
    buttons_[cell - 1]->setAccessibleName(tr("Ячейка %1: %2").arg(cell).arg(text));
}

#include "moc_initialcontentsdialog.cpp"
