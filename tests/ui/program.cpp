/*
 * Finds the program's controls by name, sends them clicks and keys, and reads back labels,
 * drawings and pixels. While a Program lives, its hooks stand in for the message, question, report
 * and task dialogs: they record what was asked and return the answers the test has set. click(),
 * choose() and type() fail the test on a control that cannot be used, while form() and several of
 * the reading methods abort through qFatal. openCircuit() goes through the start window, both
 * entry windows and the operation choice in that order, since each click needs its window visible
 * already.
 */
#include "program.h"

#include "circuits/circuitwindowregistry.h"
#include "common/circuitwindows.h"
#include "core/circuitregistry.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <utility>

const std::vector<Program::Circuit> &Program::circuits()
{
    // Built on the first call and kept until the process ends, so the references that of() and
    // circuitOf() return, and pointers to them in test tables, stay valid.
    static const std::vector<Circuit> kCircuits = [] {
        std::vector<Circuit> circuits;
        for (const CircuitWindows *c : CircuitWindowRegistry::all()) {
            const CircuitView::Design &view = c->window.view;
            // Designated initializers have to follow the order in which Circuit declares its
            // fields.
            circuits.push_back({.name = c->circuit.traceName,
                                .id = c->circuit.id,
                                .radio = c->choiceName,
                                .window = c->window.name,
                                .diagram = c->diagram.frame.name,
                                .dialog = c->initialContents.frame.name,
                                .help = c->help.frame.name,
                                .menu = c->window.menu,
                                .panels = view.cells.panels,
                                .contents = view.cells.contents,
                                // Right of the result, under the drawing.
                                .background = QPoint(view.size.width() - 41, view.size.height() - 16)});
        }
        return circuits;
    }();
    return kCircuits;
}

const Program::Circuit &Program::of(::Circuit id)
{
    const auto found = std::ranges::find(circuits(), id, &Circuit::id);
    if (found == circuits().end())
        qFatal("no circuit %d", static_cast<int>(id));
    return *found;
}

const Program::Circuit &Program::circuitOf(const QString &window)
{
    for (const Circuit &c : circuits()) {
        if (window == QLatin1String(c.window))
            return c;
    }
    // qFatal does not return, so the function needs no value after the loop.
    qFatal("no circuit window %s", qPrintable(window));
}

void Program::addCircuitRows()
{
    QTest::addColumn<Circuit>("circuit");
    for (const Circuit &c : circuits())
        QTest::newRow(c.name) << c;
}

// Members are initialized in the order the class declares them: the public lists and answers
// first, then the windows, then the hooks. The lambdas capture this and read the answers when
// called, so a test may change an answer at any time before the question comes up.
Program::Program(Language::Choice language)
    : windows_(startProgram(language))
    , previousHook_(MessageBox::setHook([this](const QString &text) { messages << text; }))
    , previousQuestionHook_(MessageBox::setQuestionHook([this](const MessageBox::Question &question) {
        QStringList offered;
        // An empty caption means that the answer is not offered. With only discard and stay
        // captioned, the record ends in "[DISCARD / STAY]".
        for (const QString &answer : {question.keep, question.discard, question.stay}) {
            if (!answer.isEmpty())
                offered << answer;
        }
        prompts << QStringLiteral("question %1 [%2]").arg(question.text, offered.join(QStringLiteral(" / ")));
        if (questionAnswer == MessageBox::Answer::Keep && question.keep.isEmpty())
            qFatal("the answer chosen is not offered: %s", qPrintable(prompts.constLast()));
        return questionAnswer;
    }))
    , previousPrompts_(ReportPrompts::setHooks({
          .student =
              [this](const Student &remembered) {
                  prompts << QStringLiteral("student %1 / %2").arg(remembered.name, remembered.group);
                  return reportAnswers.student;
              },
          .saveFile =
              [this](const QString &suggested) {
                  prompts << QStringLiteral("file %1").arg(suggested);
                  return reportAnswers.file;
              },
          .print =
              [this](QPrinter &printer) {
                  prompts << QStringLiteral("print");
                  // With no print function set, the empty std::function tests false, which counts
                  // as a cancelled dialog.
                  return reportAnswers.print && reportAnswers.print(printer);
              },
      }))
    , previousTaskPrompts_(TaskPrompts::setHooks({
          .openFile =
              [this] {
                  prompts << QStringLiteral("open task");
                  return taskAnswers.open;
              },
          .saveFile =
              [this](const QString &suggested) {
                  prompts << QStringLiteral("save task %1").arg(suggested);
                  return taskAnswers.save;
              },
      }))
{
}

Program::~Program()
{
    // The hooks go back before the members are destroyed, so none that captures this outlives the
    // object, and closing windows no longer reach its lists. Programs whose lives overlap must end
    // in reverse order of creation, or the later one would put back hooks of one already gone.
    ReportPrompts::setHooks(previousPrompts_);
    TaskPrompts::setHooks(previousTaskPrompts_);
    MessageBox::setQuestionHook(previousQuestionHook_);
    MessageBox::setHook(previousHook_);
}

Form *Program::form(const char *name) const
{
    Form *f = windows_->form(QString::fromLatin1(name));
    if (!f)
        qFatal("no window %s", name);
    return f;
}

QStringList Program::visible() const
{
    QStringList names;
    for (Form *f : windows_->madeForms()) {
        if (f->isVisible())
            names << f->objectName();
    }
    return names;
}

bool Program::shows(const char *formName, const char *name) const
{
    auto *w = control<QWidget>(formName, name);
    if (w == nullptr)
        qFatal("no control %s in %s", name, formName);
    // Visibility is asked relative to the form, so a control can count as shown while its window
    // is hidden.
    return w->isVisibleTo(form(formName));
}

QString Program::text(const char *formName, const char *name) const
{
    auto *label = control<QLabel>(formName, name);
    if (label == nullptr)
        qFatal("no label %s in %s", name, formName);
    return label->text();
}

void Program::click(const char *formName, const char *name)
{
    auto *w = control<QWidget>(formName, name);
    // A failed check returns from this helper only; the caller goes on, so a sequence of clicks
    // continues after the first failure.
    QVERIFY2(w, name);
    QVERIFY2(w->isEnabled(), name);
    QVERIFY2(w->isVisible(), name);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

void Program::press(const char *circuit, int times)
{
    for (int i = 0; i < times; ++i)
        click(circuit, "Button1");
}

int Program::pressToTheEnd(const char *circuit)
{
    // The longest run, k = n = 10, takes 42 presses.
    constexpr int kMost = 50;
    auto *step = control<QPushButton>(circuit, "Button1");
    int presses = 0;
    // The cap ends the loop even if the button never becomes disabled or a click fails to reach
    // it.
    while (step->isEnabled() && presses < kMost) {
        press(circuit);
        ++presses;
    }
    // QFAIL contains a return without a value, which a function returning int cannot use, so the
    // failure is recorded by a direct call.
    if (step->isEnabled())
        QTest::qFail(qPrintable(QStringLiteral("\"Шаг\" is still enabled after %1 presses").arg(kMost)), __FILE__,
                     __LINE__);
    return presses;
}

void Program::choose(const char *formName, const char *item)
{
    auto *action = control<QAction>(formName, item);
    QVERIFY2(action, item);
    // Checked first, so that a disabled item fails the test instead of passing as chosen.
    QVERIFY2(action->isEnabled(), item);
    action->trigger();
}

void Program::type(const char *formName, const char *line, const QString &text, bool enter)
{
    auto *edit = control<QLineEdit>(formName, line);
    QVERIFY2(edit, line);
    QVERIFY2(edit->isEnabled(), line);
    QVERIFY2(edit->isVisible(), line);
    QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
    // Select all and Backspace empty the line, so the new text replaces the old instead of being
    // inserted into it.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    // Qt's key codes for Latin letters are those of the capitals, so "x" is sent as Key_X, while
    // the event's text keeps the letter as given.
    for (const QChar letter : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key(letter.toUpper().unicode()), QString(letter), {});
    if (enter)
        QTest::keyClick(edit, Qt::Key_Return);
}

Drawing &Program::drawing(const char *circuit) const
{
    // The cast is unchecked: the name must be that of a circuit window.
    return *static_cast<CircuitWindow *>(form(circuit))->view().circuitDrawing().drawing();
}

const Drawing::Element &Program::element(const char *circuit, const char *name) const
{
    const Drawing::Element *e = drawing(circuit).element(QString::fromLatin1(name));
    if (e == nullptr)
        qFatal("no element %s in %s", name, circuit);
    return *e;
}

QMap<QString, QString> Program::cellView(const char *view) const
{
    Form *window = form(view);
    QMap<QString, QString> texts;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        // Unnamed labels are left out because the map is keyed by name; of two labels with one
        // name, the later found would replace the earlier.
        if (!label->objectName().isEmpty() && label->isVisibleTo(window))
            texts.insert(label->objectName(), label->text());
    }
    return texts;
}

// The index is the exponent, and enterPolynomials() relies on it: buttons[10] is Button22, not
// Button11.
const Program::EntryWindow Program::gEntry = {
    .form = "TForm1",
    .labels = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9", "Label10",
               "Label12"},
    .buttons = {"Button1", "Button2", "Button3", "Button4", "Button5", "Button6", "Button7", "Button8", "Button9",
                "Button10", "Button22"},
};

// Here the buttons carry odd numbers: the one for x^3 is buttons[3], Button7.
const Program::EntryWindow Program::aEntry = {
    .form = "TForm2",
    .labels = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9", "Label10",
               "Label11"},
    .buttons = {"Button1", "Button3", "Button5", "Button7", "Button9", "Button11", "Button13", "Button15", "Button17",
                "Button19", "Button21"},
};

std::vector<int> Program::shownTerms(const char *circuit, int line) const
{
    // The line of X letters, and its exponent labels in the order of the
    // terms they show.
    const struct {
        const char *text;
        std::array<const char *, 11> exponents;
    } lines[] = {
        {"Label37", {"label48", "label38", "Label39", "Label40", "Label41", "Label42", "Label43", "Label44", "Label45",
                     "Label46", "Label47"}},
        {"Label54", {"Label61", "Label55", "Label53", "Label52", "Label51", "Label50", "Label56", "Label57", "Label58",
                     "Label59", "Label60"}},
    };
    std::vector<int> terms;
    // A hidden line gives an empty list, whatever its exponent labels hold. The index must be 0 or
    // 1, as nothing checks it.
    if (!shows(circuit, lines[line].text))
        return terms;
    for (const char *name : lines[line].exponents) {
        // Only visible exponents count. A text that is not a number would come out as 0, the same
        // as the constant term.
        if (shows(circuit, name))
            terms.push_back(text(circuit, name).toInt());
    }
    return terms;
}

std::vector<int> Program::productTerms(const char *circuit) const
{
    std::vector<int> terms = shownTerms(circuit, 0);
    const std::vector<int> second = shownTerms(circuit, 1);
    // The first line's terms stay in front, so the result keeps the order in which the window
    // shows them.
    terms.insert(terms.end(), second.cbegin(), second.cend());
    return terms;
}

Program::Column Program::column(const char *circuit, const char *name) const
{
    auto *widget = control<QWidget>(circuit, name);
    if (widget == nullptr)
        qFatal("%s has no column %s", circuit, name);
    // Its coefficients' labels are named by its letter and their exponent.
    const QString prefix = QLatin1Char(name[0]) + QStringLiteral("Coefficient");
    Column column;
    std::vector<std::pair<int, QLabel *>> rows;
    // Counting down puts the highest power first. Exponents without a visible label are skipped,
    // while a visible label with no text still gives a row, as "".
    for (int e = 21; e >= 0; --e) {
        auto *label = widget->findChild<QLabel *>(prefix + QString::number(e));
        if (label != nullptr && label->isVisibleTo(widget)) {
            column.coefficients << label->text();
            rows.emplace_back(e, label);
        }
    }

    // The arrow head is black, apart from every label, on the line of the
    // row it marks, pointing the way the bits flow: after the coefficient
    // it marks in the column of a(x), which feeds the circuit on its right,
    // and before it in the column of b(x), which the circuit on its left
    // fills.
    const bool after = name[0] == 'a';
    // The scan compares image pixels with widget coordinates, which match at a device pixel ratio
    // of 1.
    const QImage drawn = widget->grab().toImage();
    const QList<QLabel *> labels = widget->findChildren<QLabel *>();
    auto onALabel = [&](QPoint at) {
        return std::ranges::any_of(labels, [&](const QLabel *l) {
            return l->isVisibleTo(widget) && l->geometry().contains(at);
        });
    };
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            // Only pure black counts, and black inside a visible label belongs to its text, not to
            // the arrow.
            if (drawn.pixelColor(x, y) != Qt::black || onALabel({x, y}))
                continue;
            int marked = -1;
            int distance = 0;
            for (const auto &[e, label] : rows) {
                const QRect row = label->geometry();
                // The distance is positive only on the side where the arrow may stand. In the
                // column of a(x), a row ending at x = 29 is 4 away from a pixel at 33; a pixel at
                // 20 gives -9 and is passed over.
                const int away = after ? x - row.right() : row.left() - x;
                if (y < row.top() || y > row.bottom() || away <= 0)
                    continue;
                // Where several rows lie at the same height, the nearest one on the proper side is
                // taken as marked.
                if (marked < 0 || away < distance) {
                    marked = e;
                    distance = away;
                }
            }
            // Every black pixel that finds a row must find the same one, so a second arrow stops
            // the run instead of hiding the first.
            if (marked >= 0 && column.marked >= 0 && column.marked != marked)
                qFatal("%s of %s marks two rows", name, circuit);
            if (marked >= 0)
                column.marked = marked;
        }
    }
    return column;
}

void Program::enter(int k, unsigned g, int n, unsigned a)
{
    click("TForm24", "BitBtn1");
    enterPolynomials(k, g, n, a);
}

void Program::enterPolynomials(int k, unsigned g, int n, unsigned a)
{
    // The degree is set by clicks, one for each power, so the entry has to start out cleared.
    for (int i = 0; i < k; ++i)
        click("TForm1", "BitBtn2");
    for (int i = 0; i <= 10; ++i) {
        // The shift binds tighter than the mask. For g = 0b1011 bits 0, 1 and 3 are set, so
        // Button1, Button2 and Button4 are clicked; bits above 10 are ignored.
        if (g >> i & 1)
            click("TForm1", gEntry.buttons[i]);
    }
    click("TForm1", "Button21");
    for (int i = 0; i < n; ++i)
        click("TForm2", "BitBtn2");
    for (int i = 0; i <= 10; ++i) {
        // For a = 0b10010 bits 1 and 4 are set, which are Button3 and Button9 in this window.
        if (a >> i & 1)
            click("TForm2", aEntry.buttons[i]);
    }
    click("TForm2", "Button23");
}

void Program::openCircuit(const Circuit &circuit, int k, unsigned g, int n, unsigned a)
{
    openCircuit(circuit.radio, k, g, n, a);
}

void Program::openCircuit(const char *radioButton, int k, unsigned g, int n, unsigned a)
{
    // Both polynomials come first, because the clicks on TForm7 fail until it is visible.
    enter(k, g, n, a);
    click("TForm7", radioButton);
    click("TForm7", "Button2");
}
