#include "help/helptextbox.h"

#include "widgets/appearance.h"
#include "widgets/controls.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextLayout>

#include <cmath>

namespace {

// The blank the text keeps from the box's edges.
constexpr int kInset = 2;

} // namespace

HelpTextBox::HelpTextBox(QWidget *parent, const ControlSpec &control, const QStringList &lines, Look look)
    : QTextEdit(parent)
{
    Controls::place(this, control);
    setFrameStyle(QFrame::NoFrame);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setReadOnly(true);
    document()->setDocumentMargin(kInset);
    setPlainText(lines.join(QLatin1Char('\n')));
    // The blank above the text stands outside the area that scrolls, so
    // that a line scrolled to the top is the first one seen; none below, so
    // that the last line ends the text.
    QTextFrameFormat frame = document()->rootFrame()->frameFormat();
    frame.setTopMargin(0);
    frame.setBottomMargin(0);
    document()->rootFrame()->setFrameFormat(frame);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &HelpTextBox::scrollToLine);

    QPalette colours = palette();
    if (look == Look::Still) {
        colours.setColor(QPalette::Base, Qt::white);
        // Disabled only so that the text stays put; it is still meant to be
        // read, so it keeps the normal text colour.
        colours.setColor(QPalette::Disabled, QPalette::Base, Qt::white);
        colours.setColor(QPalette::Disabled, QPalette::Text, colours.color(QPalette::Active, QPalette::Text));
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setEnabled(false);
    } else {
        colours.setColor(QPalette::Base, Appearance::silver());
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    setPalette(colours);
}

void HelpTextBox::resizeEvent(QResizeEvent *event)
{
    QTextEdit::resizeEvent(event);
    fitWholeLines();
}

std::vector<HelpTextBox::LineSpan> HelpTextBox::lineSpans() const
{
    std::vector<LineSpan> spans;
    const QAbstractTextDocumentLayout *layout = document()->documentLayout();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const qreal blockTop = layout->blockBoundingRect(block).top();
        const QTextLayout *lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const qreal top = blockTop + line.y();
            spans.push_back({static_cast<int>(std::lround(top)), static_cast<int>(std::lround(top + line.height()))});
        }
    }
    return spans;
}

void HelpTextBox::fitWholeLines()
{
    const std::vector<LineSpan> spans = lineSpans();
    const int room = contentsRect().height() - kInset;
    if (spans.empty() || room <= 0)
        return;
    // The text area ends with the last line that fits whole; the blank
    // below it is the box's own.
    int shown = spans.front().bottom;
    for (const LineSpan &line : spans) {
        if (line.bottom <= room)
            shown = line.bottom;
    }
    setViewportMargins(0, kInset, 0, std::max(0, room - shown));
    // A hidden box learns its new text area only when shown; its range
    // holds from now.
    QScrollBar *bar = verticalScrollBar();
    const int length = static_cast<int>(std::ceil(document()->documentLayout()->documentSize().height()));
    bar->setRange(0, std::max(0, length - shown));
    bar->setPageStep(shown);
    if (spans.size() > 1)
        bar->setSingleStep(spans[1].top - spans[0].top);
    scrollToLine(bar->value());
}

void HelpTextBox::scrollToLine(int value)
{
    // The nearest position that starts with a whole line: a line's top, or
    // the end of the text, where the last line ends the area.
    QScrollBar *bar = verticalScrollBar();
    int nearest = bar->maximum();
    for (const LineSpan &line : lineSpans()) {
        if (line.top <= bar->maximum() && std::abs(line.top - value) < std::abs(nearest - value))
            nearest = line.top;
    }
    if (nearest != value)
        bar->setValue(nearest);
}

QStringList HelpTextBox::read(const QString &resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

#include "moc_helptextbox.cpp"
