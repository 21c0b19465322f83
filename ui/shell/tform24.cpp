/*
 * Builds a start form whose picture, rendered from an SVG resource, fills the client area behind
 * two buttons. The form decides nothing itself: the buttons and the close box only send requests,
 * and closeForm is what hides the window and reports it closed.
 */
#include "shell/tform24.h"

#include "widgets/bitbutton.h"
#include "widgets/controls.h"
#include "widgets/glyphs.h"

#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

namespace {

constexpr FormFrame kFrame{.name = "TForm24", .caption = "Линейные переключательные схемы ",
                           .position = {122, 76}, .size = {391, 265},
                           .border = FormFrame::Border::Fixed,
                           .buttons = FormFrame::SystemMenu | FormFrame::Minimize | FormFrame::Maximize,
                           .hasMenu = false};

// The picture is larger than the client area and drawn unscaled from its
// top-left corner, so its bottom rows are cut off.
QPixmap startPicture()
{
    QSvgRenderer renderer(QStringLiteral(":/lsc/start.svg"));
    QImage image(renderer.defaultSize(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the fill must come before the drawing, which may
    // leave parts uncovered.
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return QPixmap::fromImage(image);
}

} // namespace

TForm24::TForm24()
    : Form(kFrame)
{
    // Made before the buttons, since later siblings lie above earlier ones and the picture would
    // otherwise cover them.
    auto *picture = new QLabel(client());
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setPixmap(startPicture());
    picture->setGeometry(client()->rect());

    auto *enter = new BitButton(client(), {"BitBtn1", {275, 224, 86, 25}, "Вход", "Welcome to  hell  "},
                                Glyphs::arrowGlyph(Glyphs::Direction::Up));
    auto *exit = new BitButton(client(), {"BitBtn2", {32, 224, 89, 25}, "Выход"},
                               Glyphs::arrowGlyph(Glyphs::Direction::Down));
    connect(enter, &QPushButton::clicked, this, &TForm24::enterRequested);
    connect(exit, &QPushButton::clicked, this, &TForm24::exitRequested);
    // The close box asks just as the exit button does, so whoever answers exitRequested handles
    // both.
    connect(this, &Form::closeBoxPressed, this, &TForm24::exitRequested);
}

void TForm24::closeForm()
{
    hide();
    emit closed();
}
