#include "common/coefficientcolumn.h"

#include "widgets/appearance.h"
#include "widgets/cachedlabel.h"
#include "widgets/controls.h"
#include "widgets/glyphs.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int kTitleHeight = 16;
constexpr int kRowHeight = 16;
constexpr int kColumnWidth = 60;
constexpr int kPowerWidth = 24;
constexpr int kCoefficientWidth = 8;
constexpr int kGap = 4;
// The arrow head is 10 x 20; its point lies at the height of the middle of
// the row's digits.
constexpr int kMarkWidth = 10;
constexpr int kDigitMiddle = 10;

// Where the pieces of a row stand, from the row's left, and how the power
// and the column's name are aligned: toward the coefficient.
struct RowLayout {
    int mark;
    int power;
    int coefficient;
    Qt::Alignment towardCoefficient;
};

RowLayout rowLayout(CoefficientColumn::Side side)
{
    if (side == CoefficientColumn::Side::LeftOfCircuit) {
        return {.mark = kPowerWidth + 2 * kGap + kCoefficientWidth,
                .power = 0,
                .coefficient = kPowerWidth + kGap,
                .towardCoefficient = Qt::AlignRight};
    }
    return {.mark = 0,
            .power = kMarkWidth + 2 * kGap + kCoefficientWidth,
            .coefficient = kMarkWidth + kGap,
            .towardCoefficient = Qt::AlignLeft};
}

} // namespace

CoefficientColumn::CoefficientColumn(QWidget *parent, const Design &design)
    : QWidget(parent)
    , design_(design)
    , title_(new QLabel(QLatin1String(design.letter) + QStringLiteral("(x)"), this))
{
    setObjectName(QString::fromLatin1(design.name));
    const RowLayout layout = rowLayout(design.side);
    title_->setGeometry(std::min(layout.power, layout.coefficient), 0, kPowerWidth + kGap + kCoefficientWidth,
                        kTitleHeight);
    title_->setAlignment(layout.towardCoefficient | Qt::AlignTop);
    const QLatin1String letter(design.letter);
    title_->setAccessibleName(tr("Коэффициенты %1(x), сверху вниз от старшего").arg(letter));
    rows_.resize(std::min(design.rows, kMaxRows));
    for (int exponent = 0; exponent < int(rows_.size()); ++exponent) {
        Row &row = rows_[exponent];
        row.coefficient = new CachedLabel(this);
        row.coefficient->setObjectName(QStringLiteral("%1Coefficient%2").arg(letter).arg(exponent));
        row.coefficient->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        Controls::setTextColour(row.coefficient, Qt::blue);
    }
    setHighest(-1);
}

void CoefficientColumn::setHighest(int highest)
{
    highest_ = std::min(highest, int(rows_.size()) - 1);
    marked_ = -1;
    // More rows than a column holds share two columns evenly, the first
    // taking the odd one.
    const int rows = highest_ + 1;
    const int columns = std::max(1, (rows + kRowsPerColumn - 1) / kRowsPerColumn);
    const int tallest = (rows + columns - 1) / columns;
    perColumn_ = std::max(tallest, 1);
    const RowLayout layout = rowLayout(design_.side);
    for (int exponent = 0; exponent < int(rows_.size()); ++exponent) {
        Row &row = rows_[exponent];
        const bool shown = exponent <= highest_;
        const QPoint at = rowAt(exponent);
        row.coefficient->setGeometry(at.x() + layout.coefficient, at.y(), kCoefficientWidth, kRowHeight);
        row.coefficient->setVisible(shown);
        row.bit = std::nullopt;
        row.coefficient->clear();
        speak(exponent);
    }
    title_->setVisible(highest_ >= 0);
    setFixedSize(columns * kColumnWidth, kTitleHeight + tallest * kRowHeight);
    powers_ = QPixmap();
    update();
}

void CoefficientColumn::setCoefficient(int exponent, std::optional<int> bit)
{
    Row &row = rows_[exponent];
    if (row.bit == bit)
        return;
    row.bit = bit;
    row.coefficient->setText(bit ? QString::number(*bit) : QString());
    speak(exponent);
}

void CoefficientColumn::setMarked(int exponent)
{
    const int before = marked_;
    marked_ = exponent >= 0 && exponent <= highest_ ? exponent : -1;
    if (marked_ == before)
        return;
    if (before >= 0)
        speak(before);
    if (marked_ >= 0)
        speak(marked_);
    update();
}

QPoint CoefficientColumn::rowAt(int exponent) const
{
    // Counted from the top: the highest power first.
    const int index = highest_ - exponent;
    return {index / perColumn_ * kColumnWidth, kTitleHeight + index % perColumn_ * kRowHeight};
}

void CoefficientColumn::speak(int exponent)
{
    const Row &row = rows_[exponent];
    const QLatin1String letter(design_.letter);
    const QString bit = row.bit ? QString::number(*row.bit) : Controls::designed(design_.unknownNote);
    const QString note = Controls::designed(design_.markedNote);
    const QString spoken = exponent == marked_ ? tr("Коэффициент %1%2: %3, %4").arg(letter).arg(exponent).arg(bit, note)
                                               : tr("Коэффициент %1%2: %3").arg(letter).arg(exponent).arg(bit);
    row.coefficient->setAccessibleName(spoken);
}

void CoefficientColumn::paintEvent(QPaintEvent *)
{
    // The powers change only with the rows; the picture of them is drawn
    // again for a new set of rows, a new font or a new screen.
    const qreal ratio = devicePixelRatioF();
    if (powers_.isNull() || powers_.devicePixelRatio() != ratio) {
        powers_ = QPixmap(size() * ratio);
        powers_.setDevicePixelRatio(ratio);
        powers_.fill(Qt::transparent);
        QPainter pen(&powers_);
        pen.setPen(palette().color(QPalette::WindowText));
        paintPowers(pen);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, powers_);
    if (marked_ < 0)
        return;
    const QPoint row = rowAt(marked_);
    const QPoint tip = Glyphs::arrowTip(Glyphs::Direction::Right);
    const QPoint at(row.x() + rowLayout(design_.side).mark, row.y() + kDigitMiddle - tip.y());
    Glyphs::paintArrowHead(painter, at, Glyphs::Direction::Right, Qt::black);
}

void CoefficientColumn::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        powers_ = QPixmap();
    QWidget::changeEvent(event);
}

void CoefficientColumn::paintPowers(QPainter &painter) const
{
    // Every power as x^e, x^1 and x^0 too: a column of powers reads more
    // easily than one that ends in x and 1 beside its 1s and 0s. The x is
    // written as the coefficient's label writes its digit, at the foot of
    // the row, so that both stand on one baseline; the exponent's foot is
    // at the top of the x.
    const QFont letterFont = font();
    const QFont exponentFont = Appearance::font(Appearance::Font::Small8);
    const QFontMetrics letter(letterFont);
    const QFontMetrics raised(exponentFont);
    const int letterWidth = letter.horizontalAdvance(QLatin1Char('x'));
    const int raise = letter.descent() + letter.xHeight() - 1;
    const RowLayout layout = rowLayout(design_.side);
    for (int exponent = 0; exponent <= highest_; ++exponent) {
        const QString digits = QString::number(exponent);
        const int width = letterWidth + raised.horizontalAdvance(digits);
        const QPoint row = rowAt(exponent);
        const int left =
            row.x() + layout.power + (layout.towardCoefficient == Qt::AlignRight ? kPowerWidth - width : 0);
        painter.setFont(letterFont);
        painter.drawText(QRect(left, row.y(), letterWidth, kRowHeight), Qt::AlignLeft | Qt::AlignBottom,
                         QStringLiteral("x"));
        painter.setFont(exponentFont);
        painter.drawText(QPoint(left + letterWidth, row.y() + kRowHeight - raise), digits);
    }
}
