#include "shell/startwindow.h"

#include "widgets/bitbutton.h"
#include "widgets/controls.h"
#include "widgets/glyphs.h"

#include <QLabel>
#include <QPixmap>

namespace {

constexpr FormFrame kFrame{.name = "TForm24", .caption = "Линейные переключательные схемы ",
                           .position = {122, 76}, .size = {391, 265},
                           .border = FormFrame::Border::Fixed,
                           .buttons = FormFrame::SystemMenu | FormFrame::Minimize | FormFrame::Maximize,
                           .hasMenu = false};

// The picture is larger than the client area and drawn unscaled from its
// top-left corner, so its bottom rows are cut off. It comes as bitmaps for
// scales 1 and 2; any other scale gets the larger one resampled.
QPixmap startPicture(qreal scale)
{
    if (scale <= 1)
        return QPixmap(QStringLiteral(":/lsc/start.png"));
    QPixmap picture(QStringLiteral(":/lsc/start@2x.png"));
    if (scale != 2)
        picture = picture.scaled(picture.size() * scale / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture.setDevicePixelRatio(scale);
    return picture;
}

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
    auto *enter = new BitButton(client(), {"BitBtn1", {275, 224, 86, 25}, "Вход", "Welcome to  hell  "},
                                Glyphs::Direction::Up);
    auto *exit = new BitButton(client(), {"BitBtn2", {32, 224, 89, 25}, "Выход"},
                               Glyphs::Direction::Down);
    // Between the designed buttons, in the gap the picture leaves them.
    QPushButton *openTask = Controls::button(client(), {"openTask", {133, 224, 126, 25}, "Открыть задание…"});
    openTask->setShortcut(QKeySequence::Open);
    connect(openTask, &QPushButton::clicked, this, &StartWindow::openTaskRequested);
    connect(enter, &QPushButton::clicked, this, &StartWindow::enterRequested);
    connect(exit, &QPushButton::clicked, this, &StartWindow::exitRequested);
    connect(this, &Form::closeBoxPressed, this, &StartWindow::exitRequested);
}

void StartWindow::closeForm()
{
    hide();
    emit closed();
}

#include "moc_startwindow.cpp"
