/*
 * Asks the student for a run's result and later shows the answer marked beside the circuit's own.
 * Two pages lie at the same place, one with the fields and one with the marks, and showAnswer
 * shows them as the exercise stands. The widget neither judges nor keeps the answer: check only
 * parses the fields and emits answered. Its receiver has to record the answer and call showAnswer
 * again for the marks to appear.
 */
#include "common/answerline.h"

#include "common/exercisemarks.h"
#include "common/polynomialtext.h"
#include "core/clockedengine.h"
#include "core/entrytext.h"
#include "core/exercise.h"
#include "language/language.h"
#include "widgets/cachedlabel.h"
#include "widgets/controls.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// Two of these rows make up AnswerLine::kHeight, so the two change together.
constexpr int kRow = 20;
constexpr int kGap = 4;
constexpr int kProductWidth = 150;
constexpr int kRemainderWidth = 110;
constexpr QSize kButton(75, kRow);

// A caption on the row at x, centred on its height; returns where the
// next control may start.
int caption(QWidget *parent, const char *name, const QString &text, int x)
{
    // The label starts 1 pixel wide; its text is set before its height and right edge are used to
    // place things.
    QLabel *label = Controls::label(parent, {name, {x, 0, 1, 13}});
    Controls::setCaption(label, text);
    label->move(x, (kRow - label->height()) / 2);
    // QRect::right() is the last pixel inside, hence the 1: a label at 0 that is 60 wide ends at
    // 59, and the next control starts at 64.
    return label->geometry().right() + 1 + kGap;
}

QLineEdit *field(QWidget *parent, const char *name, const char *letter, int x, int width)
{
    auto *line = new QLineEdit(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setGeometry(x, 0, width, kRow);
    line->setAccessibleName(QCoreApplication::translate("AnswerLine", "Ответ: %1(x)").arg(QLatin1String(letter)));
    return line;
}

QLabel *row(QWidget *parent, const char *name, int y)
{
    auto *label = new CachedLabel(parent);
    Controls::place(label, {name, {0, y, 1, kRow}});
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Text for these labels is read as markup, so plain text has to be escaped first, as
    // showMessage does.
    label->setTextFormat(Qt::RichText);
    return label;
}

// Exponents highest first, whatever order the engine gives them in.
std::vector<int> highestFirst(std::vector<int> terms)
{
    // Sorts its own copy, leaving the caller's list as it was: 0, 3, 1 becomes 3, 1, 0.
    std::ranges::sort(terms, std::greater<>());
    return terms;
}

// "b(x) = x + 1" as rich text and as a screen reader says it.
struct Written {
    QString rich;
    QString spoken;
};

Written written(const char *letter, const std::vector<int> &terms)
{
    const QString name = QStringLiteral("%1(x) = ").arg(QLatin1String(letter));
    return {name + PolynomialText::rich(terms), name + PolynomialText::spoken(terms)};
}

// The verdict is a word as well as a colour, so the spoken form, which has no colour, still
// carries it.
Written marked(const char *letter, const std::vector<int> &terms, bool right)
{
    const Written text = written(letter, terms);
    const QString mark = right ? QCoreApplication::translate("AnswerLine", "верно")
                               : QCoreApplication::translate("AnswerLine", "неверно");
    const QColor colour = right ? ExerciseMarks::kRight : ExerciseMarks::kWrong;
    return {QStringLiteral("%1 — <span style=\"color:%2\">%3</span>").arg(text.rich, colour.name(), mark),
            QStringLiteral("%1, %2").arg(text.spoken, mark)};
}

} // namespace

// The engine and the exercise are kept by reference and must outlive the widget.
AnswerLine::AnswerLine(QWidget *parent, const ClockedEngine &engine, const Exercise &exercise)
    : QWidget(parent)
    , engine_(engine)
    , exercise_(exercise)
    , due_(new QWidget(this))
    , given_(new QWidget(this))
{
    setObjectName(QStringLiteral("answerLine"));
    int x = caption(due_, "answerCaption", tr("Ответ: b(x) ="), 0);
    product_ = field(due_, "productAnswer", "b", x, kProductWidth);
    x = product_->geometry().right() + 1 + 2 * kGap;
    // The field in which Enter submits: r(x) where there is one, otherwise b(x).
    QLineEdit *last = product_;
    // Asked once, here. Without a remainder remainder_ stays null, and the other methods test that
    // pointer instead of asking the engine again.
    if (engine_.description().leavesRemainder()) {
        x = caption(due_, "remainderCaption", QStringLiteral("r(x) ="), x);
        remainder_ = field(due_, "remainderAnswer", "r", x, kRemainderWidth);
        x = remainder_->geometry().right() + 1 + 2 * kGap;
        last = remainder_;
        // Enter in b(x) goes on to r(x).
        connect(product_, &QLineEdit::returnPressed, remainder_, qOverload<>(&QWidget::setFocus));
    }
    connect(last, &QLineEdit::returnPressed, this, &AnswerLine::check);
    QPushButton *button =
        Controls::button(due_, {"checkAnswer", {QPoint(x, 0), kButton}, QT_TRANSLATE_NOOP("Design", "Проверить")});
    connect(button, &QPushButton::clicked, this, &AnswerLine::check);
    message_ = row(due_, "answerMessage", kRow);

    marks_ = row(given_, "answerMarks", 0);
    result_ = row(given_, "answerResult", kRow);
    hide();
}

bool AnswerLine::wanted() const
{
    return exercise_.answerDue() || exercise_.answer();
}

void AnswerLine::showAnswer()
{
    // Must be worked out before asking_ is updated. Only the first call for an answer due counts
    // as fresh; a repeated call leaves alone what the student has typed.
    const bool fresh = exercise_.answerDue() && !asking_;
    asking_ = exercise_.answerDue();
    setVisible(wanted());
    due_->setVisible(exercise_.answerDue());
    given_->setVisible(exercise_.answer().has_value());
    if (exercise_.answer()) {
        showGiven();
    } else if (fresh) {
        product_->clear();
        if (remainder_)
            remainder_->clear();
        showMessage(tr("Запишите результат, например x^3 + x + 1, 1011 или 0, и нажмите Enter"), false);
        product_->setFocus();
    }
    // Comes last because the captions set above change the widths it measures.
    fit();
}

void AnswerLine::takeDown()
{
    hide();
    // Without this the next answer due would not count as fresh, and the old text would stay in
    // the fields.
    asking_ = false;
}

void AnswerLine::fit()
{
    int width = 0;
    // Both pages are measured, shown or not. Only direct children count, since the position of a
    // deeper widget is relative to its own parent and not to the page.
    for (const QWidget *page : {due_, given_}) {
        for (const QWidget *child : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            width = std::max(width, child->geometry().right() + 1);
    }
    // The list needs one common type, hence the cast of this.
    for (QWidget *widget : {static_cast<QWidget *>(this), due_, given_})
        widget->setFixedSize(width, kHeight);
}

// Stops at the first field that cannot be read, puts the reason under the fields and the focus in
// that field; nothing is emitted until both parse.
void AnswerLine::check()
{
    const ResultParse product = parseResult(product_->text().toStdString());
    if (product.error) {
        showMessage(QStringLiteral("b(x): %1").arg(Language::text(*product.error)), true);
        product_->setFocus();
        return;
    }
    // Stays as constructed for a circuit without a remainder, so answered carries an empty list
    // for it.
    ResultParse remainder;
    if (remainder_) {
        remainder = parseResult(remainder_->text().toStdString());
        if (remainder.error) {
            showMessage(QStringLiteral("r(x): %1").arg(Language::text(*remainder.error)), true);
            remainder_->setFocus();
            return;
        }
    }
    emit answered(product.terms, remainder.terms);
}

void AnswerLine::showGiven()
{
    // Needs an answer to be present; showAnswer tests for one before calling.
    const Exercise::Answer &answer = *exercise_.answer();
    Written marks = marked("b", answer.product, answer.productRight);
    Written result = written("b", highestFirst(engine_.resultTerms()));
    if (remainder_) {
        const Written remainder = marked("r", answer.remainder, answer.remainderRight);
        // The right side is built in full before it is assigned, so the old text of marks can be
        // part of the new.
        marks = {marks.rich + QStringLiteral("; ") + remainder.rich, marks.spoken + QStringLiteral("; ") + remainder.spoken};
        const Written made = written("r", highestFirst(engine_.remainderTerms()));
        result = {result.rich + QStringLiteral(", ") + made.rich, result.spoken + QStringLiteral(", ") + made.spoken};
    }
    // An answer after the first is kept, but only the first counts.
    const QString answerText = answer.retake ? tr("Ответ (повтор): %1") : tr("Ответ: %1");
    Controls::setCaption(marks_, answerText.arg(marks.rich));
    // A screen reader gets the spoken form in place of the markup shown.
    marks_->setAccessibleName(answerText.arg(marks.spoken));
    const QString resultText = tr("Результат схемы: %1");
    Controls::setCaption(result_, resultText.arg(result.rich));
    result_->setAccessibleName(resultText.arg(result.spoken));
}

void AnswerLine::showMessage(const QString &text, bool refusal)
{
    // The label takes rich text, so a "<" in the message would otherwise be read as a tag. The
    // accessible name is plain and needs no escaping.
    Controls::setCaption(message_, text.toHtmlEscaped());
    message_->setAccessibleName(text);
    Controls::setTextColour(message_, refusal ? QColor(ExerciseMarks::kWrong) : QColor(Qt::darkGray));
}

#include "moc_answerline.cpp"
