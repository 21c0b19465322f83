/*
 * Offers the circuits as radio buttons and reports the outcome by signals. layout() computes a
 * window description from the choices, which the constructor turns into widgets. A click on
 * "Принять" and Enter on a choice both end in accept(), which asks the registry whether the shared
 * state suits the circuit and emits either circuitChosen or refused.
 */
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

// The buttons stand this far under the designed lowest choice, and the
// window's bottom this far under them.
constexpr int kButtonsUnderChoices = 23;
// With the buttons at 104 this gives the designed height, 104 + 36 = 140.
constexpr int kBottomUnderButtons = 36;
constexpr QRect kAccept{16, 104, 65, 25};
constexpr QRect kBack{120, 104, 65, 25};

} // namespace

OperationChoiceWindow::Layout OperationChoiceWindow::layout(std::vector<Choice> choices)
{
    // QRect::bottom() is the last row inside the rectangle, so 1 is added to get the edge below
    // it.
    int lowest = 0;
    for (const Choice &choice : choices)
        lowest = std::max(lowest, choice.geometry.bottom() + 1);
    // Choices ending at 81 or higher leave the buttons in place; an edge at 105 gives 105 + 23 -
    // 104 = 24, so the buttons move to 128 and the height becomes 164.
    const int down = std::max(0, lowest + kButtonsUnderChoices - kAccept.top());
    FormFrame frame = kFrame;
    frame.size.setHeight(kAccept.top() + down + kBottomUnderButtons);
    return {.frame = frame,
            .choices = std::move(choices),
            .accept = {"Button2", kAccept.translated(0, down), QT_TRANSLATE_NOOP("Design", "Принять"),
                       QT_TRANSLATE_NOOP("Design", "Утверждение выбранной операции")},
            .back = {"Button1", kBack.translated(0, down), QT_TRANSLATE_NOOP("Design", "Вернуться"),
                     QT_TRANSLATE_NOOP("Design", "Показать предыдущую панель")}};
}

// The state is kept by reference and read at each acceptance, so it must outlive the window.
OperationChoiceWindow::OperationChoiceWindow(const Layout &layout, SharedState &state)
    : Form(layout.frame)
    , state_(state)
{
    QWidget *c = client();
    for (const Choice &choice : layout.choices) {
        const char *title = CircuitRegistry::of(choice.circuit).title;
        buttons_.push_back({.circuit = choice.circuit,
                            .button = Controls::radioButton(c, {choice.name, choice.geometry, title})});
    }
    auto *accept = Controls::button(c, layout.accept);
    auto *back = Controls::button(c, layout.back);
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
        // click() goes through the connections made in the constructor, so Enter on "Вернуться"
        // goes back instead of accepting.
        button->click();
    } else {
        // The focused choice must be checked first, since accept() looks at the checked button and
        // not at the focus.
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
    // An empty result means the circuit can be used; otherwise the reason is shown before refused
    // is emitted, and circuitChosen is not.
    if (const std::optional<Message> refusal = CircuitRegistry::of(circuit).refusal(state_)) {
        MessageBox::information(this, Language::text(*refusal));
        emit refused();
        return;
    }
    emit circuitChosen(circuit);
}

#include "moc_operationchoicewindow.cpp"
