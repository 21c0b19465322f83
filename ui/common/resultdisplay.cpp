/*
 * Shows the bits of a run and its result polynomials in labels that are created once and
 * afterwards only given new text, moved, shown or hidden. A polynomial line is one label of X
 * letters plus a separate small label for each exponent, so the text has to be set before
 * placeExponents() can measure where the letters end. Showing a polynomial does not hide what a
 * longer one left behind; hidePolynomial() does that and belongs before the next result.
 */
#include "common/resultdisplay.h"

#include "common/polynomialtext.h"
#include "widgets/appearance.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>

#include <algorithm>
#include <span>

namespace {

constexpr int kTermsPerLine = 10;

QLabel *blueLabel(QWidget *parent, const ControlSpec &control)
{
    QLabel *label = Controls::label(parent, control);
    Controls::setTextColour(label, Qt::blue);
    return label;
}

// Three terms give "X + X + X"; a continued line ends in a further " +".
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

// Two terms give "+ X + X": the plus at the break stands on both lines.
QString secondLineText(int terms)
{
    QStringList parts;
    for (int t = 0; t < terms; ++t)
        parts << QStringLiteral("+ X");
    return parts.join(QLatin1Char(' '));
}

} // namespace

ResultDisplay::ResultDisplay(QWidget *parent, const Layout &layout)
    : input_(blueLabel(parent, layout.input))
    , product_(createResult(parent, layout.product))
    , remainder_(createResult(parent, layout.remainder))
{
    for (int i = 0; i < 10; ++i) {
        // Cell 1 is at the first position, cell 4 at 3 * 40 = 120 pixels to its right.
        const QPoint at = layout.firstOutput + QPoint(40 * i, 0);
        outputs_[i] = blueLabel(parent, {layout.outputNames[i], {at, QSize(6, 13)}, "0"});
        outputs_[i]->hide();
    }
    showStepBits(0, 0);
}

ResultDisplay::PolynomialLabels ResultDisplay::createResult(QWidget *parent, const std::optional<Result> &layout)
{
    // A layout without a remainder yields an empty list, which hide() passes over.
    if (!layout)
        return {};
    const QLabel *caption = Controls::label(parent, layout->caption);
    // A caption designed 100 pixels wide that comes out at 130 moves the name and the lines by 30;
    // a narrower one gives 0, never a move to the left.
    const int shift = std::max(0, caption->width() - layout->caption.geometry.width());
    ControlSpec name = layout->name;
    name.geometry.translate(shift, 0);
    Controls::label(parent, name);
    return createPolynomial(parent, layout->lines, shift);
}

ResultDisplay::PolynomialLabels ResultDisplay::createPolynomial(QWidget *parent, const Polynomial &layout, int shift)
{
    PolynomialLabels labels;
    for (const Line &line : layout) {
        LineLabels l{};
        const QPoint position = line.position + QPoint(shift, 0);
        l.text = Controls::label(parent, {line.name, {position, QSize(217, 14)}, line.designCaption});
        l.text->setFont(Appearance::font(Appearance::Font::Serif11));
        Controls::setCaption(l.text, l.text->text());
        for (int t = 0; t < 11; ++t) {
            const QByteArray caption = QByteArray::number(t);
            // The left edge is provisional, since placeExponents() replaces it before the label is
            // shown; the top stays as set here.
            const QRect unplaced(position.x(), line.exponentTop, 5, 10);
            l.exponents[t] = Controls::label(parent, {line.exponents[t], unplaced, caption.constData()});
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
    // The hidden labels get the bit too, so setLastCell() can reveal another one without the bit
    // being set again.
    for (QLabel *label : outputs_) {
        label->setText(output);
        label->setAccessibleName(QCoreApplication::translate("ResultDisplay", "Выход: %1").arg(output));
    }
    const QString input = QString::number(inputBit);
    input_->setText(input);
    input_->setAccessibleName(QCoreApplication::translate("ResultDisplay", "Вход: %1").arg(input));
}

void ResultDisplay::showProduct(const std::vector<int> &terms)
{
    showPolynomial(product_, QStringLiteral("b(x)"), terms);
}

void ResultDisplay::showRemainder(const std::vector<int> &terms)
{
    showPolynomial(remainder_, QStringLiteral("r(x)"), terms);
}

void ResultDisplay::hidePolynomial()
{
    hide(product_);
    hide(remainder_);
}

void ResultDisplay::showPolynomial(const PolynomialLabels &labels, const QString &name, const std::vector<int> &terms)
{
    const int count = static_cast<int>(terms.size());
    // One line carries up to eleven terms; a second line takes the rest of
    // up to twenty-one.
    const int capacity = labels.size() == 1 ? kTermsPerLine + 1 : 2 * kTermsPerLine + 1;
    // A count that cannot be shown returns before any label is touched.
    if (count == 0 || count > capacity)
        return;

    // Eleven terms split into ten and one on a two-line display, but stay together on a one-line
    // display, whose eleventh exponent label serves this case. Ten terms leave the second line
    // unused.
    const bool twoLines = labels.size() == 2 && count > kTermsPerLine;
    const int onFirst = twoLines ? kTermsPerLine : count;
    Controls::setCaption(labels[0].text, lineText(onFirst, twoLines));
    // A screen reader says the whole polynomial on its first line, and what
    // the second line shows as its continuation.
    labels[0].text->setAccessibleName(name + QStringLiteral(" = ") + PolynomialText::spoken(terms));
    labels[0].text->show();
    if (twoLines) {
        Controls::setCaption(labels[1].text, secondLineText(count - kTermsPerLine));
        labels[1].text->setAccessibleName(QStringLiteral("+ ") + PolynomialText::spoken(std::span(terms).subspan(kTermsPerLine)));
        labels[1].text->show();
    }
    for (int t = 0; t < count; ++t) {
        const int line = t < onFirst ? 0 : 1;
        // Term index 12 is on the second line and takes its label 12 - 10 = 2.
        QLabel *exponent = labels[line].exponents[line == 0 ? t : t - kTermsPerLine];
        Controls::setCaption(exponent, QString::number(terms[t]));
        exponent->show();
    }
    placeExponents(labels[0], onFirst);
    if (twoLines)
        placeExponents(labels[1], count - kTermsPerLine);
}

void ResultDisplay::placeExponents(const LineLabels &line, int terms)
{
    // The advance of the text up to and including an X is where that X ends
    // as the line label draws it.
    const QFontMetrics metrics(line.text->font());
    const QString text = line.text->text();
    qsizetype x = -1;
    for (int t = 0; t < terms; ++t) {
        // The search resumes behind the previous X. In "X + X" the letters are found at 0 and 4,
        // so the second exponent is placed after the width of all five characters. The leading
        // plus of a second line is measured along with the rest.
        x = text.indexOf(QLatin1Char('X'), x + 1);
        QLabel *exponent = line.exponents[t];
        exponent->move(line.text->x() + metrics.horizontalAdvance(text.left(x + 1)), exponent->y());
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
