#include "common/resultdisplay.h"

#include "widgets/appearance.h"

#include <QLabel>

namespace {

constexpr int kTermsPerLine = 10;

const char *const kLineCaption = "X + X + X + X + X + X + X + X + X + X + X   ";
const char *const kSecondLineCaption = "+ X + X + X + X + X + X + X + X + X + X + X   ";

// The exponent labels of b(x), first row. The eleventh stands where an
// eleventh X of a one-line display ends.
constexpr std::array<ResultDisplay::ExponentSlot, 11> kProductRow = {{
    {"label48", 176}, {"label38", 192}, {"Label39", 216}, {"Label40", 232}, {"Label41", 256}, {"Label42", 272},
    {"Label43", 296}, {"Label44", 312}, {"Label45", 336}, {"Label46", 352}, {"Label47", 376},
}};

// The second row of the two-line displays. Label60 follows in the next slot,
// under the eleventh "+ X" of a full second line.
constexpr std::array<ResultDisplay::ExponentSlot, 11> kSecondRow = {{
    {"Label61", 184}, {"Label55", 200}, {"Label53", 224}, {"Label52", 248}, {"Label51", 264}, {"Label50", 288},
    {"Label56", 304}, {"Label57", 328}, {"Label58", 344}, {"Label59", 360}, {"Label60", 384},
}};

QLabel *blueLabel(QWidget *parent, const ControlSpec &control)
{
    QLabel *label = Controls::label(parent, control);
    Controls::setTextColour(label, Qt::blue);
    return label;
}

QString lineText(int terms, bool continued)
{
    QStringList letters;
    for (int t = 0; t < terms; ++t)
        letters << QStringLiteral("X");
    QString text = letters.join(QStringLiteral(" + "));
    if (continued)
        text += QStringLiteral(" +");
    return text;
}

QString secondLineText(int terms)
{
    QStringList parts;
    for (int t = 0; t < terms; ++t)
        parts << QStringLiteral("+ X");
    return parts.join(QLatin1Char(' '));
}

} // namespace

const ResultDisplay::Layout &ResultDisplay::divisionLayout()
{
    static const Layout layout = {
        {"Label22", "Label23", "Label24", "Label25", "Label26", "Label27", "Label28", "Label29", "Label30", "Label31"},
        {80, 16},
        {"Label32", {16, 96, 6, 13}, "0"},
        {{"Label33", {16, 152, 124, 13}, "Получаемый многочлен:"},
         {"Label35", {144, 152, 23, 13}, "b(x)="},
         {"Label34", {16, 176, 45, 13}, "Остаток:"},
         {"Label49", {64, 176, 20, 13}, "r(x)="}},
        {{"Label37", {168, 152}, kLineCaption, 144, kProductRow}},
        {{"Label54",
          {88, 176},
          kLineCaption,
          168,
          {{{"Label61", 96}, {"Label55", 112}, {"Label53", 136}, {"Label52", 152}, {"Label51", 176}, {"Label50", 192},
            {"Label56", 216}, {"Label57", 232}, {"Label58", 256}, {"Label59", 272}, {"Label60", 296}}}}},
    };
    return layout;
}

const ResultDisplay::Layout &ResultDisplay::mult1Layout()
{
    static const Layout layout = [] {
        Layout l = {
            {"Label25", "Label23", "Label24", "Label2", "Label26", "Label27", "Label28", "Label29", "Label30", "Label31"},
            {72, 16},
            {"Label32", {16, 112, 6, 13}, "0"},
            {{"Label33", {16, 136, 124, 13}, "Получаемый многочлен:"}, {"Label35", {144, 136, 23, 13}, "b(x)="}},
            {{"Label37", {168, 136}, kLineCaption, 128, kProductRow},
             {"Label54", {168, 160}, kSecondLineCaption, 152, kSecondRow}},
            {},
        };
        // Two labels of this window are right-justified at their designed
        // right edges.
        l.product[0].exponents[1].rightEdge = 192 + 3 - 1;
        l.product[1].exponents[1] = {"Label55", 206, 206 + 3 - 1};
        return l;
    }();
    return layout;
}

const ResultDisplay::Layout &ResultDisplay::mult2Layout()
{
    static const Layout layout = {
        {"Label22", "label23", "Label24", "Label25", "Label26", "Label27", "Label28", "Label29", "Label30", "Label31"},
        {80, 8},
        {"Label32", {8, 144, 6, 13}, "0"},
        {{"Label33", {16, 160, 124, 13}, "Получаемый многочлен:"}, {"Label35", {144, 160, 23, 13}, "b(x)="}},
        {{"Label37", {168, 160}, kLineCaption, 152, kProductRow},
         {"Label54", {168, 184}, kSecondLineCaption, 176, kSecondRow}},
        {},
    };
    return layout;
}

ResultDisplay::ResultDisplay(QWidget *parent, const Layout &layout)
    : input_(blueLabel(parent, layout.input))
    , product_(createPolynomial(parent, layout.product))
    , remainder_(createPolynomial(parent, layout.remainder))
{
    for (int i = 0; i < 10; ++i) {
        const QPoint at = layout.firstOutput + QPoint(40 * i, 0);
        outputs_[i] = blueLabel(parent, {layout.outputNames[i], {at, QSize(6, 13)}, "0"});
        outputs_[i]->hide();
    }
    for (const ControlSpec &caption : layout.captions)
        Controls::label(parent, caption);
}

ResultDisplay::PolynomialLabels ResultDisplay::createPolynomial(QWidget *parent, const Polynomial &layout)
{
    PolynomialLabels labels;
    for (const Line &line : layout) {
        LineLabels l{};
        l.text = Controls::label(parent, {line.name, {line.position, QSize(217, 14)}, line.designCaption});
        l.text->setFont(Appearance::font(Appearance::Font::Serif11));
        Controls::setCaption(l.text, l.text->text());
        for (int t = 0; t < 11; ++t) {
            const ExponentSlot &slot = line.exponents[t];
            const bool right = slot.rightEdge != 0;
            const int width = right ? slot.rightEdge - slot.left + 1 : 5;
            const QByteArray caption = QByteArray::number(t);
            l.exponents[t] = Controls::label(parent, {slot.name, {slot.left, line.exponentTop, width, 10}, caption.constData()},
                                             right ? Qt::AlignRight : Qt::AlignLeft);
            l.exponents[t]->setFont(Appearance::font(Appearance::Font::Small8));
            Controls::setCaption(l.exponents[t], l.exponents[t]->text());
        }
        labels.push_back(l);
    }
    hide(labels);
    return labels;
}

void ResultDisplay::setLastCell(int k)
{
    for (int i = 1; i <= 10; ++i)
        outputs_[i - 1]->setVisible(i == k);
}

void ResultDisplay::showStepBits(int outputBit, int inputBit)
{
    const QString output = QString::number(outputBit);
    for (QLabel *label : outputs_)
        label->setText(output);
    input_->setText(QString::number(inputBit));
}

void ResultDisplay::showProduct(const std::vector<int> &terms)
{
    showPolynomial(product_, terms);
}

void ResultDisplay::showRemainder(const std::vector<int> &terms)
{
    showPolynomial(remainder_, terms);
}

void ResultDisplay::hidePolynomial()
{
    hide(product_);
    hide(remainder_);
}

void ResultDisplay::showPolynomial(const PolynomialLabels &labels, const std::vector<int> &terms)
{
    const int count = static_cast<int>(terms.size());
    // One line carries up to eleven terms; a second line takes the rest of
    // up to twenty-one.
    const int capacity = labels.size() == 1 ? kTermsPerLine + 1 : 2 * kTermsPerLine + 1;
    if (count == 0 || count > capacity)
        return;

    const bool twoLines = labels.size() == 2 && count > kTermsPerLine;
    const int onFirst = twoLines ? kTermsPerLine : count;
    Controls::setCaption(labels[0].text, lineText(onFirst, twoLines));
    labels[0].text->show();
    if (twoLines) {
        Controls::setCaption(labels[1].text, secondLineText(count - kTermsPerLine));
        labels[1].text->show();
    }
    for (int t = 0; t < count; ++t) {
        const int line = t < onFirst ? 0 : 1;
        QLabel *exponent = labels[line].exponents[line == 0 ? t : t - kTermsPerLine];
        Controls::setCaption(exponent, QString::number(terms[t]));
        exponent->show();
    }
}

void ResultDisplay::hide(const PolynomialLabels &labels)
{
    for (const LineLabels &line : labels) {
        line.text->hide();
        for (QLabel *exponent : line.exponents)
            exponent->hide();
    }
}
