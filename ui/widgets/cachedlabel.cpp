#include "widgets/cachedlabel.h"

#include "widgets/appearance.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>
#include <utility>
#include <vector>

namespace {

// How far above the baseline an exponent's foot stands: on the top of an x
// of the label's font, as the coefficient columns place theirs.
qreal exponentRaise(const QFont &font)
{
    return QFontMetricsF(font).xHeight() - 1;
}

// Every superscript of the document in the exponent font, raised by the
// offset the layout takes as a percentage of that font's height; whether
// there was one.
bool raiseExponents(QTextDocument &document, const QFont &font)
{
    const QFont exponent = Appearance::font(Appearance::Font::Small8);
    const QFontMetricsF metrics(exponent);
    QTextCharFormat format;
    format.setVerticalAlignment(QTextCharFormat::AlignNormal);
    format.setFont(exponent, QTextCharFormat::FontPropertiesSpecifiedOnly);
    format.setBaselineOffset(100 * exponentRaise(font) / (metrics.ascent() + metrics.descent()));

    // Gathered first: a change of format splits the fragments walked.
    std::vector<std::pair<int, int>> superscripts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().verticalAlignment() == QTextCharFormat::AlignSuperScript)
                superscripts.emplace_back(fragment.position(), fragment.position() + fragment.length());
        }
    }
    QTextCursor cursor(&document);
    for (const auto &[from, to] : superscripts) {
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(format);
    }
    return !superscripts.empty();
}

} // namespace

CachedLabel::CachedLabel(QWidget *parent)
    : QLabel(parent)
{
    // Nothing in these labels is a link to follow or text to select.
    setTextInteractionFlags(Qt::NoTextInteraction);
}

CachedLabel::~CachedLabel() = default;

bool CachedLabel::rich() const
{
    return textFormat() == Qt::RichText || (textFormat() == Qt::AutoText && Qt::mightBeRichText(text()));
}

void CachedLabel::layOut() const
{
    if (document_ && laidOut_ == text())
        return;
    document_ = std::make_unique<QTextDocument>();
    document_->setUndoRedoEnabled(false);
    document_->setDocumentMargin(0);
    document_->setDefaultFont(font());
    document_->setHtml(text());
    headroom_ = 0;
    if (raiseExponents(*document_, font())) {
        const QFontMetricsF letter(font());
        const QFontMetricsF exponent(Appearance::font(Appearance::Font::Small8));
        const qreal above = exponentRaise(font()) + exponent.ascent() - letter.ascent();
        headroom_ = std::max(0, static_cast<int>(std::ceil(above)));
    }
    laidOut_ = text();
}

QSize CachedLabel::sizeHint() const
{
    // Plain text the label measures as it always does, without laying it
    // out.
    if (!rich() || text().isEmpty())
        return QLabel::sizeHint();
    layOut();
    const QSizeF size = document_->size();
    return QSize(static_cast<int>(std::ceil(size.width())), static_cast<int>(std::ceil(size.height())) + headroom_)
           .grownBy(contentsMargins());
}

QSize CachedLabel::minimumSizeHint() const
{
    return rich() ? sizeHint() : QLabel::minimumSizeHint();
}

void CachedLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        document_.reset();
        picture_ = QPixmap();
    }
    QLabel::changeEvent(event);
}

void CachedLabel::paintEvent(QPaintEvent *)
{
    if (text().isEmpty())
        return;
    const QRect area = contentsRect();
    const qreal ratio = devicePixelRatioF();
    const QColor colour = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole());
    if (picture_.isNull() || drawn_ != text() || drawnSize_ != area.size() || drawnRatio_ != ratio
        || drawnColour_ != colour) {
        picture_ = QPixmap(area.size() * ratio);
        picture_.setDevicePixelRatio(ratio);
        picture_.fill(Qt::transparent);
        QPainter painter(&picture_);
        const QRect whole(QPoint(0, 0), area.size());
        const Qt::Alignment alignment = QStyle::visualAlignment(layoutDirection(), this->alignment());
        if (rich()) {
            const QSize size = sizeHint().shrunkBy(contentsMargins());
            painter.translate(QStyle::alignedRect(layoutDirection(), alignment, size, whole).topLeft()
                              + QPoint(0, headroom_));
            QAbstractTextDocumentLayout::PaintContext context;
            context.palette.setColor(QPalette::Text, colour);
            document_->documentLayout()->draw(&painter, context);
        } else {
            // As a label draws its plain text itself, to the pixel.
            painter.setPen(colour);
            painter.setFont(font());
            painter.drawText(whole, alignment, text());
        }
        drawn_ = text();
        drawnSize_ = area.size();
        drawnRatio_ = ratio;
        drawnColour_ = colour;
    }
    QPainter(this).drawPixmap(area.topLeft(), picture_);
}
