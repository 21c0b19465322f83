#include "input/operationchoicewindow.h"

#include "core/sharedstate.h"
#include "widgets/controls.h"
#include "widgets/messagebox.h"

#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr FormFrame kFrame{.name = "TForm7", .caption = "Выбор операции ",
                           .position = {266, 112}, .size = {206, 140},
                           .border = FormFrame::Border::Fixed,
                           .buttons = FormFrame::NoButtons,
                           .hasMenu = false};

} // namespace

OperationChoiceWindow::OperationChoiceWindow(SharedState &state)
    : Form(kFrame)
    , state_(state)
{
    QWidget *c = client();
    mult1_ = Controls::radioButton(c, {"RadioButton1", {16, 16, 169, 17}, "Схема умножения (вариант 1)"});
    mult2_ = Controls::radioButton(c, {"RadioButton2", {16, 40, 177, 17}, "Схема умножения (вариант 2)"});
    division_ = Controls::radioButton(c, {"RadioButton3", {16, 64, 113, 17}, "Схема деления"});
    auto *accept = Controls::button(c, {"Button2", {16, 104, 65, 25}, "Принять", "Утверждение выбранной операции"});
    auto *back = Controls::button(c, {"Button1", {120, 104, 65, 25}, "Вернуться", "Показать предыдущую панель"});
    connect(accept, &QPushButton::clicked, this, &OperationChoiceWindow::accept);
    connect(back, &QPushButton::clicked, this, &OperationChoiceWindow::returnRequested);
}

void OperationChoiceWindow::accept()
{
    // The radio buttons are tested in this order; none chosen does nothing.
    Circuit circuit;
    if (division_->isChecked())
        circuit = Circuit::Division;
    else if (mult1_->isChecked())
        circuit = Circuit::Multiplication1;
    else if (mult2_->isChecked())
        circuit = Circuit::Multiplication2;
    else
        return;

    if (const std::optional<std::string> refusal = circuitRefusal(state_, circuit)) {
        MessageBox::information(this, QString::fromStdString(*refusal));
        emit refused();
        return;
    }
    emit circuitChosen(circuit);
}
