// Turns a vector picture into a bitmap at the build, so that the program
// need not parse and draw it while it starts:
//
//   lsc-rasterize PICTURE.svg OUT.pixels SCALE
//
// The bitmap is SCALE times the picture's own size, on white, stored as its
// pixels (widgets/storedpicture.h).

#include "widgets/storedpicture.h"

#include <QGuiApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    bool isNumber = false;
    const int scale = args.size() == 4 ? args[3].toInt(&isNumber) : 0;
    if (!isNumber || scale < 1) {
        std::fprintf(stderr, "usage: lsc-rasterize PICTURE.svg OUT.pixels SCALE\n");
        return 2;
    }
    QSvgRenderer renderer(args[1]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "lsc-rasterize: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    QImage image(renderer.defaultSize() * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    QFile out(args[2]);
    const bool written = out.open(QIODevice::WriteOnly) && out.write(StoredPicture::encode(image)) >= 0;
    out.close();
    if (!written || out.error() != QFileDevice::NoError) {
        std::fprintf(stderr, "lsc-rasterize: cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    return 0;
}
