/*
 * Turns mouse events on a panel, and on the labels it adopts, into its signals. The panel's own
 * events come through the handlers, an adopted label's through eventFilter. The caption lets the
 * mouse through to the panel and so needs no adopting.
 */
#include "widgets/panel.h"

#include <QLabel>
#include <QMouseEvent>

Panel::Panel(QWidget *parent, const char *name, const QRect &geometry, Bevel bevel)
    : QFrame(parent)
{
    setObjectName(QString::fromLatin1(name));
    setGeometry(geometry);
    setFrameStyle(QFrame::Panel | (bevel == Bevel::Raised ? QFrame::Raised : QFrame::Sunken));
    setLineWidth(1);
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
    // A panel hides what is drawn beneath it, such as wires that run on
    // under a gate.
    setAutoFillBackground(true);
}

void Panel::setCaption(const QString &caption)
{
    // Most panels never have a caption; it is made when first set.
    if (caption_ == nullptr) {
        caption_ = new QLabel(this);
        caption_->setAlignment(Qt::AlignCenter);
        caption_->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Keeps clear of the one-pixel bevel: a 40 x 20 panel gets a 38 x 18 caption.
        caption_->setGeometry(rect().adjusted(1, 1, -1, -1));
        // A child added to a parent already visible stays hidden until shown.
        caption_->show();
    }
    caption_->setText(caption);
}

QString Panel::caption() const
{
    return caption_ != nullptr ? caption_->text() : QString();
}

void Panel::adoptLabel(QLabel *label)
{
    label->setMouseTracking(true);
    label->installEventFilter(this);
}

void Panel::mousePressEvent(QMouseEvent *event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void Panel::mouseReleaseEvent(QMouseEvent *event)
{
    // A left press dragged off the panel before its release is no click.
    if (pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    pressed_ = false;
}

void Panel::mouseMoveEvent(QMouseEvent *)
{
    emit mouseMoved();
}

void Panel::leaveEvent(QEvent *event)
{
    QFrame::leaveEvent(event);
    emit left();
}

bool Panel::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            emit clicked();
        // Stopped here, the release does not go on to the panel's own handler, which could report
        // the click twice.
        return true;
    case QEvent::MouseMove:
        emit mouseMoved();
        return false;
    default:
        return false;
    }
}

#include "moc_panel.cpp"
