#include "input/polynomialentrywindow.h"

#include "widgets/bitbutton.h"
#include "widgets/glyphs.h"
#include "widgets/messagebox.h"
#include "widgets/panel.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr const char *kDegreeCaption = "Степень многочлена";

const PolynomialEntryWindow::Layout kGLayout = {
    {.name = "TForm1", .caption = "Задание степени и коэффициентов многочлена g(x)",
     .position = {159, 57}, .size = {357, 274}},
    'g',
    {"Bevel1", {8, 16, 153, 209}},
    {"Label11", {32, 40, 105, 13}, kDegreeCaption},
    {"Panel1", {48, 72, 65, 25}, "0", kDegreeCaption},
    {"BitBtn1", {16, 104, 57, 25}, "", "Уменьшение степени на единицу"},
    {"BitBtn2", {88, 104, 57, 25}, "", "Увеличение степени на единицу"},
    {"Button21", {48, 144, 75, 25}, "Принять", "Утверждение данных значений коэффициентов многочлена"},
    {"Button11", {48, 176, 75, 25}, "Вернуться", "Вернуться на предыдущую панель"},
    {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9", "Label10", "Label12"},
    {"Button1", "Button2", "Button3", "Button4", "Button5", "Button6", "Button7", "Button8", "Button9", "Button10",
     "Button22"},
    "Не определён ни один коэффициент многочлена g(x)",
};

const PolynomialEntryWindow::Layout kALayout = {
    {.name = "TForm2", .caption = "Задание степени и коэффициентов многочлена a(x)",
     .position = {192, 98}, .size = {354, 273}},
    'a',
    {"Bevel1", {16, 16, 145, 209}},
    {"Label12", {40, 40, 105, 13}, kDegreeCaption},
    {"Panel1", {64, 72, 57, 25}, "0", kDegreeCaption},
    {"BitBtn1", {24, 104, 57, 25}, "", "Уменьшение степени многочлена"},
    {"BitBtn2", {96, 104, 57, 25}, "", "Увеличение степени многочлена"},
    {"Button23", {56, 144, 73, 25}, "Принять", "Утверждение заданных значений многочлена a(x)"},
    {"Button2", {56, 176, 75, 25}, "Вернуться", "Вернуться на предыдущую панель"},
    {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9", "Label10", "Label11"},
    {"Button1", "Button3", "Button5", "Button7", "Button9", "Button11", "Button13", "Button15", "Button17", "Button19",
     "Button21"},
    "Не определён ни один коэффициент многочлена a(x)",
};

} // namespace

PolynomialEntryWindow::PolynomialEntryWindow(const Layout &layout, int &degree, SharedState::Coefficients &coefficients)
    : Form(layout.frame)
    , degree_(degree)
    , coefficients_(coefficients)
    , nothingSetMessage_(layout.nothingSetMessage)
    , letter_(layout.letter)
{
    QWidget *c = client();
    Controls::bevel(c, layout.bevel);
    Controls::label(c, layout.degreeCaption);

    degreeDisplay_ = new Panel(c, layout.degreeDisplay.name, layout.degreeDisplay.geometry);
    degreeDisplay_->setToolTip(QString::fromUtf8(layout.degreeDisplay.hint));

    auto *down = new BitButton(c, layout.degreeDown, Glyphs::Direction::Left);
    auto *up = new BitButton(c, layout.degreeUp, Glyphs::Direction::Right);
    // The arrows have no caption for a screen reader to say.
    down->setAccessibleName(QStringLiteral("Уменьшить степень"));
    up->setAccessibleName(QStringLiteral("Увеличить степень"));
    connect(down, &QPushButton::clicked, this, &PolynomialEntryWindow::degreeDown);
    connect(up, &QPushButton::clicked, this, &PolynomialEntryWindow::degreeUp);
    connect(Controls::button(c, layout.accept), &QPushButton::clicked, this, &PolynomialEntryWindow::accept);
    connect(Controls::button(c, layout.back), &QPushButton::clicked, this, &PolynomialEntryWindow::returnRequested);

    for (int i = 0; i < kCoefficients; ++i) {
        const QByteArray caption = QStringLiteral("Коэффициент %1%2").arg(QLatin1Char(layout.letter)).arg(i).toUtf8();
        labels_[i] = Controls::label(c, {layout.labelNames[i], {168, 24 * i, i == 10 ? 91 : 85, 13}, caption.constData()});
        buttons_[i] = Controls::button(c, {layout.buttonNames[i], {280, 24 * i, 33, 17}, "0"});
        connect(buttons_[i], &QPushButton::clicked, this, [this, i] { toggle(i); });
    }

    connect(addMenuItem("N1", QStringLiteral("Справка")), &QAction::triggered, this,
            &PolynomialEntryWindow::helpRequested);
    // The click counts also start again when the user comes back to the
    // window from another program or from a message.
    setActivatedOnReturn(true);
    resetToInitialLook();
}

void PolynomialEntryWindow::resetToInitialLook()
{
    // The exit items may clear the values before or after the look.
    for (int i = 0; i < kCoefficients; ++i) {
        showCoefficient(i, 0);
        buttons_[i]->setEnabled(i == 0);
        labels_[i]->setEnabled(i == 0);
    }
    showDegree(0);
}

void PolynomialEntryWindow::activated()
{
    clickCount_.fill(0);
}

void PolynomialEntryWindow::showDegree(int degree)
{
    const QString text = QString::number(degree);
    degreeDisplay_->setCaption(text);
    degreeDisplay_->setAccessibleName(QStringLiteral("Степень %1(x): %2").arg(QLatin1Char(letter_)).arg(text));
}

void PolynomialEntryWindow::showCoefficient(int i, int value)
{
    const QString text = QString::number(value);
    buttons_[i]->setText(text);
    buttons_[i]->setAccessibleName(QStringLiteral("Коэффициент %1%2: %3").arg(QLatin1Char(letter_)).arg(i).arg(text));
}

void PolynomialEntryWindow::degreeUp()
{
    degree_ = std::min(degree_ + 1, SharedState::kMaxDegree);
    showDegree(degree_);
    labels_[degree_]->setEnabled(true);
    buttons_[degree_]->setEnabled(true);
}

void PolynomialEntryWindow::degreeDown()
{
    degree_ = std::max(degree_ - 1, 0);
    showDegree(degree_);
    // At degree 0 this is coefficient 1, so coefficient 0 stays enabled.
    labels_[degree_ + 1]->setEnabled(false);
    buttons_[degree_ + 1]->setEnabled(false);
}

void PolynomialEntryWindow::toggle(int i)
{
    ++clickCount_[i];
    coefficients_[i] = clickCount_[i] % 2;
    showCoefficient(i, coefficients_[i]);
}

void PolynomialEntryWindow::accept()
{
    // All eleven coefficients count, also those above the degree.
    const bool anySet = std::ranges::any_of(coefficients_, [](int c) { return c != 0; });
    if (anySet)
        emit accepted();
    else
        MessageBox::information(this, QString::fromUtf8(nothingSetMessage_));
}

GEntryWindow::GEntryWindow(SharedState &state)
    : PolynomialEntryWindow(kGLayout, state.k, state.g)
{
}

AEntryWindow::AEntryWindow(SharedState &state)
    : PolynomialEntryWindow(kALayout, state.n, state.a)
{
}

#include "moc_polynomialentrywindow.cpp"
