#include "shell/startwindow.h"

#include "widgets/bitbutton.h"
#include "widgets/controls.h"
#include "widgets/glyphs.h"

#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QShortcut>

namespace {

constexpr FormFrame kFrame{.name = "TForm24",
                           .caption = QT_TRANSLATE_NOOP("Design", "Линейные переключательные схемы "),
                           .position = {122, 76}, .size = {391, 265},
                           .border = FormFrame::Border::Fixed,
                           .buttons = FormFrame::SystemMenu | FormFrame::Minimize | FormFrame::Maximize,
                           .hasMenu = false};

// The picture is larger than the client area and drawn unscaled from its
// top-left corner, so its bottom rows are cut off. It comes as bitmaps for
// scales 1 and 2, lettered in the language installed; any other scale gets
// the larger one resampled.
QPixmap startPicture(qreal scale)
{
    const QString name = Language::current() == Language::Choice::English ? QStringLiteral(":/lsc/start-en")
                                                                            : QStringLiteral(":/lsc/start");
    if (scale <= 1)
        return QPixmap(name + QStringLiteral(".png"));
    QPixmap picture(name + QStringLiteral("@2x.png"));
    if (scale != 2)
        picture = picture.scaled(picture.size() * scale / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture.setDevicePixelRatio(scale);
    return picture;
}

// In the dark sky above "Вход", clear of the picture's lettering.
constexpr QRect kLanguageChoice(275, 190, 86, 22);

} // namespace

StartWindow::StartWindow()
    : Form(kFrame)
{
    auto *picture = new QLabel(client());
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setPixmap(startPicture(devicePixelRatio()));
    picture->setGeometry(client()->rect());

    // The English hint, with its double blanks, is kept as designed.
    auto *enter = new BitButton(
        client(), {"BitBtn1", {275, 224, 86, 25}, QT_TRANSLATE_NOOP("Design", "Вход"), "Welcome to  hell  "},
        Glyphs::Direction::Up);
    auto *exit = new BitButton(client(), {"BitBtn2", {32, 224, 89, 25}, QT_TRANSLATE_NOOP("Design", "Выход")},
                               Glyphs::Direction::Down);
    // Between the designed buttons, in the gap the picture leaves them.
    QPushButton *openTask =
        Controls::button(client(), {"openTask", {133, 224, 126, 25}, QT_TRANSLATE_NOOP("Design", "Открыть задание…")});
    // Not the button's own shortcut, which clicks only after showing the
    // button pressed for a while, time enough for a click on "Вход" to come
    // first.
    new QShortcut(QKeySequence::Open, this, openTask, &QPushButton::click);
    connect(openTask, &QPushButton::clicked, this, &StartWindow::openTaskRequested);
    connect(enter, &QPushButton::clicked, this, &StartWindow::enterRequested);
    connect(exit, &QPushButton::clicked, this, &StartWindow::exitRequested);
    connect(this, &Form::closeBoxPressed, this, &StartWindow::exitRequested);
    addLanguageChoice();
}

void StartWindow::addLanguageChoice()
{
    // Each language named in itself, so that a user who reads only one of
    // them finds it.
    auto *choice = new QComboBox(client());
    choice->setObjectName(QStringLiteral("language"));
    choice->addItem(QStringLiteral("Русский"), QVariant::fromValue(Language::Choice::Russian));
    choice->addItem(QStringLiteral("English"), QVariant::fromValue(Language::Choice::English));
    choice->setCurrentIndex(choice->findData(QVariant::fromValue(Language::current())));
    const QString name = QStringLiteral("Язык / Language");
    choice->setAccessibleName(name);
    choice->setToolTip(name);
    choice->setGeometry(kLanguageChoice);
    connect(choice, &QComboBox::activated, this, [this, choice] {
        const auto chosen = choice->currentData().value<Language::Choice>();
        if (chosen != Language::current())
            emit languageChosen(chosen);
    });
}

void StartWindow::closeForm()
{
    hide();
    emit closed();
}

#include "moc_startwindow.cpp"
