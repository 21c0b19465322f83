#include "widgets/form.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeySequence>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace {

Qt::WindowFlags flagsFor(int buttons)
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (buttons & FormFrame::SystemMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (buttons & FormFrame::Minimize)
        flags |= Qt::WindowMinimizeButtonHint;
    if (buttons & FormFrame::Maximize)
        flags |= Qt::WindowMaximizeButtonHint;
    if (buttons & FormFrame::Help)
        flags |= Qt::WindowContextHelpButtonHint;
    return flags;
}

// The caption as the menu takes it: a real ampersand doubled, and one
// inserted before the chosen letter.
QString withAccelerator(const QString &caption, const QList<QAction *> &taken)
{
    QString text = caption;
    text.replace(QLatin1Char('&'), QLatin1String("&&"));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool wordStart = i == 0 || text[i - 1].isSpace();
        if (!wordStart || !text[i].isLetter())
            continue;
        const QKeySequence key = QKeySequence::mnemonic(QLatin1Char('&') + text[i]);
        const bool free =
            std::ranges::none_of(taken, [&](const QAction *a) { return QKeySequence::mnemonic(a->text()) == key; });
        if (free)
            return text.insert(i, QLatin1Char('&'));
    }
    return text;
}

} // namespace

Form::Form(const FormFrame &frame)
    : QMainWindow(nullptr, flagsFor(frame.buttons))
    , client_(new QWidget(this))
    , border_(frame.border)
{
    setObjectName(QString::fromLatin1(frame.name));
    setWindowTitle(QString::fromUtf8(frame.caption));
    setCentralWidget(client_);
    if (frame.hasMenu)
        menuBar()->setNativeMenuBar(false);
    else
        setMenuBar(nullptr);

    move(frame.position);
    if (border_ == FormFrame::Border::Fixed) {
        // The window keeps to its client area plus whatever the menu bar
        // takes.
        client_->setFixedSize(frame.size);
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    } else {
        resize(frame.size.width() - 2 * kSizeableBorder,
               frame.size.height() - 2 * kSizeableBorder - kCaptionHeight);
    }
}

void Form::showForm()
{
    show();
    raise();
    activateWindow();
    activated();
}

void Form::hideForm()
{
    hide();
}

void Form::closeForm()
{
    hide();
}

void Form::setOuterHeight(int height)
{
    resize(width(), height - 2 * kSizeableBorder - kCaptionHeight);
}

int Form::outerHeight() const
{
    return height() + 2 * kSizeableBorder + kCaptionHeight;
}

QMenu *Form::addMenu(const char *name, const QString &caption)
{
    QMenu *menu = menuBar()->addMenu(withAccelerator(caption, menuBar()->actions()));
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

QAction *Form::addMenuItem(const char *name, const QString &caption)
{
    QAction *action = menuBar()->addAction(withAccelerator(caption, menuBar()->actions()));
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

QAction *Form::addMenuItem(QMenu *menu, const char *name, const QString &caption)
{
    QAction *action = menu->addAction(withAccelerator(caption, menu->actions()));
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

void Form::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && activatedOnReturn_ && isVisible() && isActiveWindow())
        activated();
    QMainWindow::changeEvent(event);
}

void Form::closeEvent(QCloseEvent *event)
{
    // The window itself never goes away; what the close box means is the
    // window set's business.
    event->ignore();
    emit closeBoxPressed();
}
