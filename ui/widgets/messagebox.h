#pragma once

#include <QString>

#include <functional>

class QWidget;

// The program's one kind of message: title "Information" (English among the
// Russian texts, kept as designed), the information icon and a single "OK". Every refusal goes through here.
// Besides, the one kind of question it asks.
namespace MessageBox {

void information(QWidget *parent, const QString &text);

// While a hook is set, messages go to it instead of on screen; tests use
// this so that no modal box waits for a click. Returns the previous hook.
using Hook = std::function<void(const QString &text)>;
Hook setHook(Hook hook);

// A question before something is lost: do what keeps it, go on without
// it, or leave everything as it is, which Escape and the close box choose
// too.
enum class Answer { Keep, Discard, Stay };
struct Question {
    QString title;
    QString text;
    // The captions of the answers; an empty one is not offered.
    QString keep;
    QString discard;
    QString stay;
};
Answer ask(QWidget *parent, const Question &question);

// While a question hook is set, questions go to it instead of on screen.
// Returns the previous hook.
using QuestionHook = std::function<Answer(const Question &question)>;
QuestionHook setQuestionHook(QuestionHook hook);

} // namespace MessageBox
