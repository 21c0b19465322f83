/*
 * Lets the user set a polynomial by degree arrows, by coefficient buttons or as one typed line,
 * and keeps the three in step. The degree and coefficients are references to values owned
 * elsewhere, so edits reach them at once, before "Принять". Arrows and buttons change the values
 * and then update the line; a typed polynomial arrives through take(), which redraws everything
 * from the values. The g(x) and a(x) windows differ in their layout and in the pair of shared
 * values they are bound to.
 */
#include "input/polynomialentrywindow.h"

#include "widgets/bitbutton.h"
#include "widgets/glyphs.h"
#include "widgets/messagebox.h"
#include "widgets/panel.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

// Serves both as the label's caption and as the hint of the degree display.
constexpr const char *kDegreeCaption = QT_TRANSLATE_NOOP("Design", "Степень многочлена");
constexpr const char *kTypedHint =
    QT_TRANSLATE_NOOP("Design", "Многочлен целиком: x^3 + x + 1, x3 + x + 1 или 1011; Enter — принять");

// The typed line sits under the coefficient buttons, its caption at the
// left edge of the bevel, the line ending 8 pixels before the window's
// right edge.
const PolynomialEntryWindow::Layout kGLayout = {
    .frame = {.name = "TForm1",
              .caption = QT_TRANSLATE_NOOP("Design", "Задание степени и коэффициентов многочлена g(x)"),
              .position = {159, 57}, .size = {357, 274}},
    .letter = 'g',
    .bevel = {"Bevel1", {8, 16, 153, 209}},
    .degreeCaption = {"Label11", {32, 40, 105, 13}, kDegreeCaption},
    .degreeDisplay = {"Panel1", {48, 72, 65, 25}, "0", kDegreeCaption},
    .degreeDown = {"BitBtn1", {16, 104, 57, 25}, "", QT_TRANSLATE_NOOP("Design", "Уменьшение степени на единицу")},
    .degreeUp = {"BitBtn2", {88, 104, 57, 25}, "", QT_TRANSLATE_NOOP("Design", "Увеличение степени на единицу")},
    .accept = {"Button21", {48, 144, 75, 25}, QT_TRANSLATE_NOOP("Design", "Принять"),
               QT_TRANSLATE_NOOP("Design", "Утверждение данных значений коэффициентов многочлена")},
    .back = {"Button11", {48, 176, 75, 25}, QT_TRANSLATE_NOOP("Design", "Вернуться"),
             QT_TRANSLATE_NOOP("Design", "Вернуться на предыдущую панель")},
    .labelNames = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9", "Label10",
                   "Label12"},
    .buttonNames = {"Button1", "Button2", "Button3", "Button4", "Button5", "Button6", "Button7", "Button8", "Button9",
                    "Button10", "Button22"},
    .nothingSetMessage = QT_TRANSLATE_NOOP("Design", "Не определён ни один коэффициент многочлена g(x)"),
    .typed = {.caption = {"polynomialCaption", {8, 269, 40, 13}, "g(x) ="},
              .line = {"polynomialField", {48, 265, 357 - 8 - 48, 21}, "", kTypedHint},
              .message = {"polynomialMessage", {8, 290, 357 - 2 * 8, 26}}},
};

// The name tables are indexed by coefficient, so their order matters: entry 0 belongs to the
// constant term and entry 10 to the highest coefficient.
const PolynomialEntryWindow::Layout kALayout = {
    .frame = {.name = "TForm2",
              .caption = QT_TRANSLATE_NOOP("Design", "Задание степени и коэффициентов многочлена a(x)"),
              .position = {192, 98}, .size = {354, 273}},
    .letter = 'a',
    .bevel = {"Bevel1", {16, 16, 145, 209}},
    .degreeCaption = {"Label12", {40, 40, 105, 13}, kDegreeCaption},
    .degreeDisplay = {"Panel1", {64, 72, 57, 25}, "0", kDegreeCaption},
    .degreeDown = {"BitBtn1", {24, 104, 57, 25}, "", QT_TRANSLATE_NOOP("Design", "Уменьшение степени многочлена")},
    .degreeUp = {"BitBtn2", {96, 104, 57, 25}, "", QT_TRANSLATE_NOOP("Design", "Увеличение степени многочлена")},
    .accept = {"Button23", {56, 144, 73, 25}, QT_TRANSLATE_NOOP("Design", "Принять"),
               QT_TRANSLATE_NOOP("Design", "Утверждение заданных значений многочлена a(x)")},
    .back = {"Button2", {56, 176, 75, 25}, QT_TRANSLATE_NOOP("Design", "Вернуться"),
             QT_TRANSLATE_NOOP("Design", "Вернуться на предыдущую панель")},
    .labelNames = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9", "Label10",
                   "Label11"},
    .buttonNames = {"Button1", "Button3", "Button5", "Button7", "Button9", "Button11", "Button13", "Button15", "Button17",
                    "Button19", "Button21"},
    .nothingSetMessage = QT_TRANSLATE_NOOP("Design", "Не определён ни один коэффициент многочлена a(x)"),
    .typed = {.caption = {"polynomialCaption", {16, 269, 40, 13}, "a(x) ="},
              .line = {"polynomialField", {56, 265, 354 - 8 - 56, 21}, "", kTypedHint},
              .message = {"polynomialMessage", {16, 290, 354 - 8 - 16, 26}}},
};

// The designed client area, grown at the bottom to hold the typed line, its
// message and a margin under them.
FormFrame grown(const PolynomialEntryWindow::Layout &layout)
{
    constexpr int kMargin = 6;
    FormFrame frame = layout.frame;
    // The larger height wins, so a layout that already has room for the typed line keeps its
    // designed height.
    frame.size.setHeight(std::max(frame.size.height(), PolynomialField::reach(layout.typed) + kMargin));
    return frame;
}

} // namespace

// Rows are 24 pixels apart, so coefficient 3 stands at 72 and coefficient 10 at 240. The index
// must be 0 to 10, as it also picks the name from the layout's table.
ControlSpec PolynomialEntryWindow::coefficientLabel(const Layout &layout, int i)
{
    return {layout.labelNames[i], {168, 24 * i, i == 10 ? 91 : 85, 13}};
}

// Uses the same 24-pixel step as the labels, which keeps a button level with its label. The last
// one ends at 240 + 17 = 257, above the typed line at 265.
ControlSpec PolynomialEntryWindow::coefficientButton(const Layout &layout, int i)
{
    return {layout.buttonNames[i], {280, 24 * i, 33, 17}, "0"};
}

// Both references are kept for the window's life, so the values behind them must outlive it.
PolynomialEntryWindow::PolynomialEntryWindow(const Layout &layout, int &degree, SharedState::Coefficients &coefficients)
    : Form(grown(layout))
    , degree_(degree)
    , coefficients_(coefficients)
    , nothingSetMessage_(layout.nothingSetMessage)
    , letter_(layout.letter)
{
    QWidget *c = client();
    Controls::bevel(c, layout.bevel);
    Controls::label(c, layout.degreeCaption);

    degreeDisplay_ = new Panel(c, layout.degreeDisplay.name, layout.degreeDisplay.geometry);
    degreeDisplay_->setToolTip(Controls::designed(layout.degreeDisplay.hint));

    auto *down = new BitButton(c, layout.degreeDown, Glyphs::Direction::Left);
    auto *up = new BitButton(c, layout.degreeUp, Glyphs::Direction::Right);
    // The arrows have no caption for a screen reader to say.
    down->setAccessibleName(tr("Уменьшить степень"));
    up->setAccessibleName(tr("Увеличить степень"));
    connect(down, &QPushButton::clicked, this, &PolynomialEntryWindow::degreeDown);
    connect(up, &QPushButton::clicked, this, &PolynomialEntryWindow::degreeUp);
    connect(Controls::button(c, layout.accept), &QPushButton::clicked, this, &PolynomialEntryWindow::accept);
    connect(Controls::button(c, layout.back), &QPushButton::clicked, this, &PolynomialEntryWindow::returnRequested);

    // The lambda copies i, so a button goes on toggling its own coefficient after the loop has
    // ended.
    for (int i = 0; i < kCoefficients; ++i) {
        labels_[i] = Controls::label(c, coefficientLabel(layout, i));
        Controls::setCaption(labels_[i], tr("Коэффициент %1%2").arg(QLatin1Char(layout.letter)).arg(i));
        buttons_[i] = Controls::button(c, coefficientButton(layout, i));
        connect(buttons_[i], &QPushButton::clicked, this, [this, i] { toggle(i); });
    }

    field_ = new PolynomialField(c, layout.typed, layout.letter);
    connect(field_, &PolynomialField::entered, this, &PolynomialEntryWindow::take);
    // Enter on the line is "Принять", so that a task is entered by keyboard
    // alone.
    connect(field_, &PolynomialField::acceptRequested, this, &PolynomialEntryWindow::accept);

    connect(addMenuItem("N1", tr("Справка")), &QAction::triggered, this,
            &PolynomialEntryWindow::helpRequested);
    // After the designed item, so that it keeps its place.
    QAction *openTask = addMenuItem("openTask", tr("Открыть задание…"));
    openTask->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(openTask, &QAction::triggered, this, &PolynomialEntryWindow::openTaskRequested);
    // The click counts also start again when the user comes back to the
    // window from another program or from a message.
    setActivatedOnReturn(true);
    // Has to come after the display, labels, buttons and field are created, because it writes to
    // them all.
    resetToInitialLook();
}

// Puts the widgets at degree 0 with zero coefficients. It changes the look alone: the values
// behind degree_ and coefficients_ are not written here.
void PolynomialEntryWindow::resetToInitialLook()
{
    // The exit items may clear the values before or after the look.
    for (int i = 0; i < kCoefficients; ++i) {
        showCoefficient(i, 0);
        // At degree 0 the constant term is the one coefficient that can be edited.
        buttons_[i]->setEnabled(i == 0);
        labels_[i]->setEnabled(i == 0);
    }
    showDegree(0);
    field_->showHeld(0, {});
    // Typing can start at once, without a click on the line.
    field_->takeFocus();
}

void PolynomialEntryWindow::activated()
{
    // The counts decide what a click sets, so after an activation the first click on a coefficient
    // gives 1 again.
    clickCount_.fill(0);
}

// Takes the degree as an argument instead of reading degree_, so that the reset can show 0 without
// touching the held value.
void PolynomialEntryWindow::showDegree(int degree)
{
    const QString text = QString::number(degree);
    degreeDisplay_->setCaption(text);
    degreeDisplay_->setAccessibleName(tr("Степень %1(x): %2").arg(QLatin1Char(letter_)).arg(text));
}

// The button's text is the bare digit; the accessible name adds which coefficient it is, such as
// g3 with the value 1.
void PolynomialEntryWindow::showCoefficient(int i, int value)
{
    const QString text = QString::number(value);
    buttons_[i]->setText(text);
    buttons_[i]->setAccessibleName(tr("Коэффициент %1%2: %3").arg(QLatin1Char(letter_)).arg(i).arg(text));
}

void PolynomialEntryWindow::degreeUp()
{
    // At the highest degree the value stays put and the lines below enable a row that is enabled
    // already. Below it, going from 2 to 3 enables row 3. The degree indexes the arrays, so
    // kMaxDegree must stay below kCoefficients.
    degree_ = std::min(degree_ + 1, SharedState::kMaxDegree);
    showDegree(degree_);
    labels_[degree_]->setEnabled(true);
    buttons_[degree_]->setEnabled(true);
    field_->showHeld(degree_, coefficients_);
}

void PolynomialEntryWindow::degreeDown()
{
    // Going from 3 to 2 disables row 3 but leaves the value of coefficient 3 as it was, so raising
    // the degree again brings it back.
    degree_ = std::max(degree_ - 1, 0);
    showDegree(degree_);
    // At degree 0 this is coefficient 1, so coefficient 0 stays enabled.
    labels_[degree_ + 1]->setEnabled(false);
    buttons_[degree_ + 1]->setEnabled(false);
    field_->showHeld(degree_, coefficients_);
}

void PolynomialEntryWindow::toggle(int i)
{
    ++clickCount_[i];
    // The new value comes from the parity of the clicks since the last activation, not from the
    // old value: the first click sets 1, the second 0, the third 1. A coefficient that already
    // held 1 therefore stays 1 on the first click.
    coefficients_[i] = clickCount_[i] % 2;
    showCoefficient(i, coefficients_[i]);
    field_->showHeld(degree_, coefficients_);
}

// Replaces the degree and the whole coefficient array, so nothing set earlier by the buttons
// survives a typed polynomial. The values must be stored before showHeld(), which reads them back.
void PolynomialEntryWindow::take(const EnteredPolynomial &polynomial)
{
    degree_ = polynomial.degree;
    coefficients_ = polynomial.coefficients;
    showHeld();
}

// Redraws every row, because a typed polynomial can move the degree by several steps at once,
// while an arrow changes a single row. With degree 3, rows 0 to 3 are enabled and 4 to 10
// disabled.
void PolynomialEntryWindow::showHeld()
{
    showDegree(degree_);
    for (int i = 0; i < kCoefficients; ++i) {
        showCoefficient(i, coefficients_[i]);
        buttons_[i]->setEnabled(i <= degree_);
        labels_[i]->setEnabled(i <= degree_);
    }
    // This is the field's own method of the same name; it puts the typed line in step with the
    // buttons.
    field_->showHeld(degree_, coefficients_);
}

// The field comes before the test for a set coefficient because take() may still change the values
// tested. If the field refuses the text, the method ends with neither a signal nor a message box.
void PolynomialEntryWindow::accept()
{
    // What was typed is taken first, or refused under the line.
    if (!field_->enterTyped())
        return;
    // All eleven coefficients count, also those above the degree.
    const bool anySet = std::ranges::any_of(coefficients_, [](int c) { return c != 0; });
    // The signal carries no values; they are already in the variables the window was bound to.
    if (anySet)
        emit accepted();
    else
        MessageBox::information(this, Controls::designed(nothingSetMessage_));
}

// Returns the constant the constructor also uses, so a caller sees the designed frame, before
// grown() adds height for the typed line.
const PolynomialEntryWindow::Layout &GEntryWindow::layout()
{
    return kGLayout;
}

const PolynomialEntryWindow::Layout &AEntryWindow::layout()
{
    return kALayout;
}

// Binds the window to k as the degree and g as the coefficients; the shared state must outlive the
// window.
GEntryWindow::GEntryWindow(SharedState &state)
    : PolynomialEntryWindow(kGLayout, state.k, state.g)
{
}

// The same window bound to n and a, so editing a(x) leaves k and g untouched.
AEntryWindow::AEntryWindow(SharedState &state)
    : PolynomialEntryWindow(kALayout, state.n, state.a)
{
}

#include "moc_polynomialentrywindow.cpp"
