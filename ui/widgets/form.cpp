#include "widgets/form.h"

#include "widgets/controls.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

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

// The letter a key carries on the Russian layout, for the keys of a Latin
// layout that carry letters there; none for any other key.
QChar russianLetter(int key)
{
    struct KeyLetter {
        Qt::Key key;
        char16_t letter;
    };
    static constexpr KeyLetter kLayout[] = {
        {.key = Qt::Key_QuoteLeft, .letter = u'Ё'},    {.key = Qt::Key_Q, .letter = u'Й'},
        {.key = Qt::Key_W, .letter = u'Ц'},            {.key = Qt::Key_E, .letter = u'У'},
        {.key = Qt::Key_R, .letter = u'К'},            {.key = Qt::Key_T, .letter = u'Е'},
        {.key = Qt::Key_Y, .letter = u'Н'},            {.key = Qt::Key_U, .letter = u'Г'},
        {.key = Qt::Key_I, .letter = u'Ш'},            {.key = Qt::Key_O, .letter = u'Щ'},
        {.key = Qt::Key_P, .letter = u'З'},            {.key = Qt::Key_BracketLeft, .letter = u'Х'},
        {.key = Qt::Key_BracketRight, .letter = u'Ъ'}, {.key = Qt::Key_A, .letter = u'Ф'},
        {.key = Qt::Key_S, .letter = u'Ы'},            {.key = Qt::Key_D, .letter = u'В'},
        {.key = Qt::Key_F, .letter = u'А'},            {.key = Qt::Key_G, .letter = u'П'},
        {.key = Qt::Key_H, .letter = u'Р'},            {.key = Qt::Key_J, .letter = u'О'},
        {.key = Qt::Key_K, .letter = u'Л'},            {.key = Qt::Key_L, .letter = u'Д'},
        {.key = Qt::Key_Semicolon, .letter = u'Ж'},    {.key = Qt::Key_Apostrophe, .letter = u'Э'},
        {.key = Qt::Key_Z, .letter = u'Я'},            {.key = Qt::Key_X, .letter = u'Ч'},
        {.key = Qt::Key_C, .letter = u'С'},            {.key = Qt::Key_V, .letter = u'М'},
        {.key = Qt::Key_B, .letter = u'И'},            {.key = Qt::Key_N, .letter = u'Т'},
        {.key = Qt::Key_M, .letter = u'Ь'},            {.key = Qt::Key_Comma, .letter = u'Б'},
        {.key = Qt::Key_Period, .letter = u'Ю'},
    };
    const auto found = std::ranges::find(kLayout, key, &KeyLetter::key);
    return found != std::end(kLayout) ? QChar(found->letter) : QChar();
}

// The entry among these whose accelerator is the letter, if any.
QAction *entryFor(const QList<QAction *> &entries, QChar letter)
{
    const QKeySequence key = QKeySequence::mnemonic(QStringLiteral("&") + letter);
    const auto found =
        std::ranges::find_if(entries, [&](const QAction *a) { return QKeySequence::mnemonic(a->text()) == key; });
    return found != entries.end() ? *found : nullptr;
}

// A key typed on a Latin layout as the Russian layout types it: the key of
// the letter, and the letter.
QKeyEvent russianKey(const QKeyEvent &latin, QChar letter)
{
    return QKeyEvent(latin.type(), Qt::Key(letter.unicode()), latin.modifiers(), QString(letter.toLower()));
}

} // namespace

Form::Form(const FormFrame &frame)
    : QWidget(nullptr, flagsFor(frame.buttons))
    , layout_(new QVBoxLayout(this))
    , client_(new QWidget(this))
    , border_(frame.border)
{
    setObjectName(QString::fromLatin1(frame.name));
    setWindowTitle(Controls::designed(frame.caption));
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    if (frame.hasMenu) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setNativeMenuBar(false);
        menuBar_->installEventFilter(this);
        layout_->setMenuBar(menuBar_);
    }
    setCentralWidget(client_);

    move(frame.position);
    if (border_ == FormFrame::Border::Fixed) {
        // The window keeps to its client area plus whatever the menu bar
        // takes.
        client_->setFixedSize(frame.size);
        layout_->setSizeConstraint(QLayout::SetFixedSize);
    } else {
        resize(frame.size.width() - 2 * kSizeableBorder,
               frame.size.height() - 2 * kSizeableBorder - kCaptionHeight);
    }
}

QWidget *Form::menuWidget() const
{
    return menuBar_;
}

void Form::setCentralWidget(QWidget *widget)
{
    // As a main window does, the one it replaces goes.
    delete takeCentralWidget();
    central_ = widget;
    layout_->addWidget(widget);
}

QWidget *Form::takeCentralWidget()
{
    QWidget *taken = std::exchange(central_, nullptr);
    if (taken != nullptr) {
        layout_->removeWidget(taken);
        taken->hide();
        taken->setParent(nullptr);
    }
    return taken;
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
    menu->installEventFilter(this);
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
    QWidget::changeEvent(event);
}

void Form::keyPressEvent(QKeyEvent *event)
{
    // Alt with a letter that Qt found no accelerator for: on a Latin layout,
    // the letter the key carries on the Russian one.
    const QChar letter = russianLetter(event->key());
    QAction *entry = nullptr;
    if (menuWidget() != nullptr && event->modifiers() == Qt::AltModifier && !letter.isNull())
        entry = entryFor(menuBar()->actions(), letter);
    if (entry == nullptr || !entry->isVisible()) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (entry->menu() != nullptr) {
        // The menu bar opens the menu as for the letter typed with its
        // accelerators shown.
        QKeyEvent typed = russianKey(*event, letter);
        QCoreApplication::sendEvent(menuBar(), &typed);
    } else if (entry->isEnabled()) {
        entry->trigger();
    }
    event->accept();
}

bool Form::eventFilter(QObject *watched, QEvent *event)
{
    // A letter typed into the menu bar, once Alt has given it the keyboard,
    // or into an open menu, that matches no entry as typed but matches as
    // the Russian layout types it.
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    auto *widget = qobject_cast<QWidget *>(watched);
    const QChar letter = russianLetter(key->key());
    if (widget == nullptr || letter.isNull() || key->text().size() != 1
        || entryFor(widget->actions(), key->text().front().toUpper()) != nullptr
        || entryFor(widget->actions(), letter) == nullptr)
        return QWidget::eventFilter(watched, event);
    QKeyEvent typed = russianKey(*key, letter);
    QCoreApplication::sendEvent(widget, &typed);
    return true;
}

void Form::closeEvent(QCloseEvent *event)
{
    // The window itself never goes away; what the close box means is the
    // window set's business.
    event->ignore();
    emit closeBoxPressed();
}

#include "moc_form.cpp"
