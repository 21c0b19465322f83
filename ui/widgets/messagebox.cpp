/*
 * Shows the program's modal message and question boxes, or hands each to a hook when one is set.
 * Both hooks start empty and live in function-local statics, which the setters swap and the
 * showing functions test at each call.
 */
#include "widgets/messagebox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace MessageBox {

namespace {

// Returns a reference, so that setHook can exchange the stored function in place.
Hook &hook()
{
    static Hook current;
    return current;
}

QuestionHook &questionHook()
{
    static QuestionHook current;
    return current;
}

} // namespace

void information(QWidget *parent, const QString &text)
{
    if (hook()) {
        hook()(text);
        return;
    }
    // The English title "Information" among the Russian texts is kept as designed.
    QMessageBox box(QMessageBox::Information, QCoreApplication::translate("MessageBox", "Information"), text,
                    QMessageBox::Ok, parent);
    box.exec();
}

Hook setHook(Hook next)
{
    return std::exchange(hook(), std::move(next));
}

Answer ask(QWidget *parent, const Question &question)
{
    if (questionHook())
        return questionHook()(question);
    QMessageBox box(QMessageBox::Question, question.title, question.text, QMessageBox::NoButton, parent);
    // With an empty caption keep stays null, and the default button below falls to stay.
    QPushButton *keep = question.keep.isEmpty() ? nullptr : box.addButton(question.keep, QMessageBox::AcceptRole);
    QPushButton *discard = box.addButton(question.discard, QMessageBox::DestructiveRole);
    QPushButton *stay = box.addButton(question.stay, QMessageBox::RejectRole);
    box.setDefaultButton(keep != nullptr ? keep : stay);
    box.setEscapeButton(stay);
    box.exec();
    if (keep != nullptr && box.clickedButton() == keep)
        return Answer::Keep;
    // Whatever is not a click on discard ends as Stay, so nothing is lost by default.
    return box.clickedButton() == discard ? Answer::Discard : Answer::Stay;
}

QuestionHook setQuestionHook(QuestionHook next)
{
    return std::exchange(questionHook(), std::move(next));
}

} // namespace MessageBox
