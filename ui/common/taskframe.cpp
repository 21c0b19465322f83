#include "common/taskframe.h"

#include "common/answerline.h"
#include "common/coefficientcolumn.h"
#include "common/polynomialtext.h"
#include "core/clockedengine.h"
#include "core/exercise.h"
#include "widgets/cachedlabel.h"
#include "widgets/controls.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr int kMargin = 8;
// Between a column and the circuit, whose drawing keeps a margin of its own.
constexpr int kColumnGap = 4;
constexpr int kLineHeight = 20;
constexpr int kTermGap = 24;

// A polynomial of degree n has n + 1 coefficients, hence one row more than the largest degree.
const CoefficientColumn::Design kInput{
    .name = "aColumn",
    .letter = "a",
    .rows = SharedState::kMaxDegree + 1,
    .side = CoefficientColumn::Side::LeftOfCircuit,
    .markedNote = QT_TRANSLATE_NOOP("Design", "подан на вход"),
    .unknownNote = "",
};

const CoefficientColumn::Design kOutput{
    .name = "bColumn",
    .letter = "b",
    .rows = CoefficientColumn::kMaxRows,
    .side = CoefficientColumn::Side::RightOfCircuit,
    .markedNote = QT_TRANSLATE_NOOP("Design", "только что с выхода"),
    .unknownNote = QT_TRANSLATE_NOOP("Design", "ещё не получен"),
};

QLabel *line(QWidget *parent, const char *name)
{
    auto *label = new CachedLabel(parent);
    Controls::place(label, {name, {0, 0, 1, kLineHeight}});
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::RichText);
    return label;
}

// A polynomial written out, and the same as a screen reader says it.
void showPolynomial(QLabel *label, const QString &name, const QString &rich, const QString &spoken)
{
    const QString text = QStringLiteral("%1 = %2").arg(name, rich);
    // The accessible name is renewed only together with the text, so the spoken form must not
    // change while the written one stays the same.
    if (label->text() == text)
        return;
    Controls::setCaption(label, text);
    label->setAccessibleName(QStringLiteral("%1 = %2").arg(name, spoken));
}

} // namespace

TaskFrame::TaskFrame(QWidget *client, const ClockedEngine &engine, const Exercise &exercise)
    : engine_(engine)
    , exercise_(exercise)
    , client_(client)
    , title_(line(this, "taskTitle"))
    , g_(line(this, "gPolynomial"))
    , a_(line(this, "aPolynomial"))
    , input_(new CoefficientColumn(this, kInput))
    , output_(new CoefficientColumn(this, kOutput))
    , result_(line(this, "bPolynomial"))
    , hint_(line(this, "exerciseHint"))
    , answer_(new AnswerLine(this, engine, exercise))
{
    client_->setParent(this);
    client_->show();
    // A title is the teacher's text, never markup.
    title_->setTextFormat(Qt::PlainText);
    takeDown();
}

void TaskFrame::setUp()
{
    const SharedState &task = engine_.entered();
    showPolynomial(g_, QStringLiteral("g(x)"), PolynomialText::entered(task.g, task.k),
                   PolynomialText::spokenEntered(task.g, task.k));
    showPolynomial(a_, QStringLiteral("a(x)"), PolynomialText::entered(task.a, task.n),
                   PolynomialText::spokenEntered(task.a, task.n));
    input_->setHighest(task.n);
    for (int e = 0; e <= task.n; ++e)
        input_->setCoefficient(e, task.a[e]);
    // A run of S steps gives the coefficients of x^(S-1) down to x^0.
    output_->setHighest(engine_.stepsOfRun() - 1);
    // These labels must be visible before showRun, which takes the visibility of g_ as the sign
    // that a task is set up.
    for (QLabel *label : {g_, a_, result_})
        label->show();
    showRun();
}

void TaskFrame::showRun()
{
    const int n = engine_.entered().n;
    const int made = engine_.stepCount();
    // Step s feeds a_(n+1-s); once a_0 is in, the multiplications feed 0.
    input_->setMarked(made >= 1 && made <= n + 1 ? n + 1 - made : -1);

    // The output bit of step s is the coefficient of x^(S-s) in b(x) of a
    // run of S steps; the engine counts the exponents from the latest step.
    const int notYetOut = engine_.stepsOfRun() - made;
    std::vector<int> terms = engine_.resultTerms();
    for (int &e : terms)
        e += notYetOut;
    for (int e = 0; e < engine_.stepsOfRun(); ++e) {
        const bool term = std::ranges::find(terms, e) != terms.end();
        output_->setCoefficient(e, e < notYetOut ? std::nullopt : std::optional(term ? 1 : 0));
    }
    output_->setMarked(made >= 1 ? notYetOut : -1);

    QString rich = PolynomialText::rich(terms);
    QString spoken = PolynomialText::spoken(terms);
    if (notYetOut > 0) {
        // What the steps still to come give out is not known yet.
        rich = terms.empty() ? QStringLiteral("…") : rich + QStringLiteral(" + …");
        spoken = terms.empty() ? QStringLiteral("…") : spoken + QStringLiteral(" + …");
    }
    showPolynomial(result_, QStringLiteral("b(x)"), rich, spoken);

    // A run that moved on is no longer the one saved.
    saved_.clear();
    // The answer takes the place of b(x), which would give it away.
    const bool answering = answer_->wanted();
    answer_->showAnswer();
    const bool setUp = g_->isVisibleTo(this);
    const bool predicting = exercise_.on() && !answering;
    output_->setVisible(!exercise_.on() || exercise_.answer().has_value());
    result_->setVisible(setUp && !answering && !predicting);
    hint_->setVisible(setUp && predicting);
    if (predicting) {
        const QString next = nextInExercise();
        Controls::setCaption(hint_, next);
        hint_->setAccessibleName(next);
    }
    place();
}

QString TaskFrame::nextInExercise() const
{
    if (exercise_.prediction())
        return tr("Предскажите ячейки и выход после шага (щелчок меняет бит) и нажмите «Шаг»");
    return tr("Нажмите «Шаг»: фаза 2 закончит шаг");
}

void TaskFrame::takeDown()
{
    input_->setHighest(-1);
    output_->setHighest(-1);
    for (QLabel *label : {g_, a_, result_, hint_})
        label->hide();
    saved_.clear();
    output_->show();
    answer_->takeDown();
    place();
}

void TaskFrame::setTitle(const QString &title)
{
    titleText_ = title.simplified();
    place();
}

void TaskFrame::showSaved(const QString &file)
{
    saved_ = file;
    place();
}

void TaskFrame::showTitleLine(int width)
{
    const QString alone = QCoreApplication::translate("TaskFrame", "Отчёт сохранён в файл «%1»");
    const QString beside = QCoreApplication::translate("TaskFrame", "%1 · отчёт сохранён в файл «%2»");
    const QString text = saved_.isEmpty()      ? titleText_
                         : titleText_.isEmpty() ? alone.arg(saved_)
                                                : beside.arg(titleText_, saved_);
    title_->setVisible(!text.isEmpty() && g_->isVisibleTo(this));
    title_->setAccessibleName(text);
    // Where the line is too long, the title gives way first, and the file's
    // name takes at most half of it, so that both stay in sight.
    const QFontMetrics metrics(title_->font());
    QString shown = metrics.elidedText(titleText_, Qt::ElideRight, width);
    if (!saved_.isEmpty()) {
        const QString file = metrics.elidedText(saved_, Qt::ElideMiddle, width / 2);
        const int rest = std::max(0, width - metrics.horizontalAdvance(beside.arg(QString(), file)));
        shown = titleText_.isEmpty() ? alone.arg(file)
                                     : beside.arg(metrics.elidedText(titleText_, Qt::ElideRight, rest), file);
    }
    Controls::setCaption(title_, shown);
}

void TaskFrame::place()
{
    const int titled = !(titleText_.isEmpty() && saved_.isEmpty()) && g_->isVisibleTo(this) ? kLineHeight : 0;
    g_->move(kMargin, titled + (kLineHeight - g_->height()) / 2);
    a_->move(g_->geometry().right() + 1 + kTermGap, g_->y());
    const int top = titled + kLineHeight;
    input_->move(kMargin, top);
    client_->move(input_->geometry().right() + 1 + kColumnGap, top);
    output_->move(client_->geometry().right() + 1 + kColumnGap, top);
    const int bottom =
        std::max({client_->geometry().bottom(), input_->geometry().bottom(), output_->geometry().bottom()});
    for (QLabel *label : {result_, hint_})
        label->move(kMargin, bottom + 1 + (kLineHeight - label->height()) / 2);
    answer_->move(kMargin, bottom + 1);
    const bool answering = answer_->isVisibleTo(this);
    // The b(x) column keeps its room while it waits for the answer, so that
    // the window keeps its size as the exercise mode is turned on and off.
    int right = output_->geometry().right();
    for (const QWidget *line : {static_cast<const QWidget *>(answer_), static_cast<const QWidget *>(hint_)}) {
        if (line->isVisibleTo(this))
            right = std::max(right, line->geometry().right());
    }
    showTitleLine(right + 1 - kMargin);
    title_->move(kMargin, (kLineHeight - title_->height()) / 2);
    setFixedSize(right + 1 + kMargin, bottom + 1 + (answering ? AnswerLine::kHeight : kLineHeight));
}
