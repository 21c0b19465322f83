#include "input/operationchoicewindow.h"

#include "core/circuitregistry.h"
#include "core/sharedstate.h"
#include "language/language.h"
#include "widgets/controls.h"
#include "widgets/messagebox.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

constexpr FormFrame kFrame{.name = "TForm7", .caption = QT_TRANSLATE_NOOP("Design", "Выбор операции "),
                           .position = {266, 112}, .size = {206, 140},
                           .border = FormFrame::Border::Fixed,
                           .buttons = FormFrame::NoButtons,
                           .hasMenu = false};

// The radio buttons from the top, each captioned with its circuit's title.
const struct Choice {
    Circuit circuit;
    const char *name;
    QRect geometry;
} kChoices[] = {
    {.circuit = Circuit::Multiplication1, .name = "RadioButton1", .geometry = {16, 16, 169, 17}},
    {.circuit = Circuit::Multiplication2, .name = "RadioButton2", .geometry = {16, 40, 177, 17}},
    {.circuit = Circuit::Division, .name = "RadioButton3", .geometry = {16, 64, 113, 17}},
};

} // namespace

OperationChoiceWindow::OperationChoiceWindow(SharedState &state)
    : Form(kFrame)
    , state_(state)
{
    QWidget *c = client();
    for (const Choice &choice : kChoices) {
        const char *title = CircuitRegistry::of(choice.circuit).title;
        buttons_.push_back({.circuit = choice.circuit,
                            .button = Controls::radioButton(c, {choice.name, choice.geometry, title})});
    }
    auto *accept = Controls::button(c, {"Button2", {16, 104, 65, 25}, QT_TRANSLATE_NOOP("Design", "Принять"),
                                                   QT_TRANSLATE_NOOP("Design", "Утверждение выбранной операции")});
    auto *back = Controls::button(c, {"Button1", {120, 104, 65, 25}, QT_TRANSLATE_NOOP("Design", "Вернуться"),
                                                 QT_TRANSLATE_NOOP("Design", "Показать предыдущую панель")});
    connect(accept, &QPushButton::clicked, this, &OperationChoiceWindow::accept);
    connect(back, &QPushButton::clicked, this, &OperationChoiceWindow::returnRequested);
}

void OperationChoiceWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        Form::keyPressEvent(event);
        return;
    }
    // Before any circuit is chosen the arrows move the focus alone; Enter
    // takes the circuit it is on. On a button Enter presses it, as Space
    // does.
    QWidget *focus = focusWidget();
    if (auto *button = qobject_cast<QPushButton *>(focus)) {
        button->click();
    } else {
        if (auto *circuit = qobject_cast<QRadioButton *>(focus))
            circuit->setChecked(true);
        accept();
    }
    event->accept();
}

void OperationChoiceWindow::accept()
{
    // None chosen does nothing.
    const auto chosen = std::ranges::find_if(buttons_, [](const ChoiceButton &b) { return b.button->isChecked(); });
    if (chosen == buttons_.end())
        return;

    const Circuit circuit = chosen->circuit;
    if (const std::optional<Message> refusal = CircuitRegistry::of(circuit).refusal(state_)) {
        MessageBox::information(this, Language::text(*refusal));
        emit refused();
        return;
    }
    emit circuitChosen(circuit);
}

#include "moc_operationchoicewindow.cpp"
