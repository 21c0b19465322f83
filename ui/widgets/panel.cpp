#include "widgets/panel.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

Panel::Panel(QWidget *parent, const char *name, const QRect &geometry, Bevel bevel)
    : QFrame(parent)
    , caption_(new QLabel(this))
{
    setObjectName(QString::fromLatin1(name));
    setGeometry(geometry);
    setFrameStyle(QFrame::Panel | (bevel == Bevel::Raised ? QFrame::Raised : QFrame::Sunken));
    setLineWidth(1);
    setMouseTracking(true);

    caption_->setAlignment(Qt::AlignCenter);
    caption_->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(caption_);
}

void Panel::setCaption(const QString &caption)
{
    caption_->setText(caption);
}

QString Panel::caption() const
{
    return caption_->text();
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
    if (pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    pressed_ = false;
}

void Panel::mouseMoveEvent(QMouseEvent *)
{
    emit mouseMoved();
}

bool Panel::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            emit clicked();
        return true;
    case QEvent::MouseMove:
        emit mouseMoved();
        return false;
    default:
        return false;
    }
}
