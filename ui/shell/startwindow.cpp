#include "shell/startwindow.h"

#include "widgets/bitbutton.h"
#include "widgets/controls.h"
#include "widgets/glyphs.h"
#include "widgets/storedpicture.h"

#include <QLabel>
#include <QPixmap>
#include <QPixmapCache>
#include <QResource>
#include <QShortcut>

namespace {

constexpr FormFrame kFrame{.name = "TForm24",
                           .caption = QT_TRANSLATE_NOOP("Design", "Линейные переключательные схемы "),
                           .position = {122, 76}, .size = {391, 265},
                           .border = FormFrame::Border::Fixed,
                           .buttons = FormFrame::SystemMenu | FormFrame::Minimize | FormFrame::Maximize,
                           .hasMenu = false};

// A picture of the program's resources, kept in the pixmap cache, as a
// pixmap loaded by name is, for the start window made anew in another
// language.
QPixmap storedPicture(const QString &name)
{
    QPixmap picture;
    if (!QPixmapCache::find(name, &picture)) {
        picture = QPixmap::fromImage(StoredPicture::decode(QResource(name).uncompressedData()));
        QPixmapCache::insert(name, picture);
    }
    return picture;
}

// The picture is larger than the client area and drawn unscaled from its
// top-left corner, so its bottom rows are cut off. It comes as bitmaps for
// scales 1 and 2, lettered in the language installed; any other scale gets
// the larger one resampled.
QPixmap startPicture(qreal scale)
{
    const QString name = Language::current() == Language::Choice::English ? QStringLiteral(":/lsc/start-en")
                                                                            : QStringLiteral(":/lsc/start");
    if (scale <= 1)
        return storedPicture(name + QStringLiteral(".pixels"));
    QPixmap picture = storedPicture(name + QStringLiteral("@2x.pixels"));
    if (scale != 2)
        picture = picture.scaled(picture.size() * scale / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture.setDevicePixelRatio(scale);
    return picture;
}

// The English hint, with its double blanks, is kept as designed. The task
// button stands between the designed buttons, in the gap the picture leaves
// them, and the language choice in the dark sky above "Вход", clear of the
// picture's lettering.
const StartWindow::Design kDesign{
    .frame = kFrame,
    .picture = {"Image1", {{0, 0}, kFrame.size}},
    .enter = {"BitBtn1", {275, 224, 86, 25}, QT_TRANSLATE_NOOP("Design", "Вход"), "Welcome to  hell  "},
    .exit = {"BitBtn2", {32, 224, 89, 25}, QT_TRANSLATE_NOOP("Design", "Выход")},
    .openTask = {"openTask", {133, 224, 126, 25}, QT_TRANSLATE_NOOP("Design", "Открыть задание…")},
    .language = {"language", {275, 190, 86, 22}, "", ""},
};

} // namespace

const StartWindow::Design &StartWindow::design()
{
    return kDesign;
}

StartWindow::StartWindow()
    : Form(kFrame)
{
    auto *picture = new QLabel(client());
    Controls::place(picture, kDesign.picture);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setPixmap(startPicture(devicePixelRatio()));

    auto *enter = new BitButton(client(), kDesign.enter, Glyphs::Direction::Up);
    auto *exit = new BitButton(client(), kDesign.exit, Glyphs::Direction::Down);
    QPushButton *openTask = Controls::button(client(), kDesign.openTask);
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
    // Of two languages the choice is the other one: a button that names it
    // in itself, so that a user who reads only that one finds it. A combo
    // box of both would take half a megabyte of memory at start-up for its
    // code alone.
    const Language::Choice other =
        Language::current() == Language::Choice::Russian ? Language::Choice::English : Language::Choice::Russian;
    auto *choice = new QPushButton(other == Language::Choice::English ? QStringLiteral("English")
                                                                       : QStringLiteral("Русский"),
                                   client());
    Controls::place(choice, kDesign.language);
    const QString name = QStringLiteral("Язык / Language");
    choice->setAccessibleName(name);
    choice->setToolTip(name);
    connect(choice, &QPushButton::clicked, this, [this, other] { emit languageChosen(other); });
}

void StartWindow::closeForm()
{
    hide();
    emit closed();
}

#include "moc_startwindow.cpp"
