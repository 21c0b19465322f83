// Turns a vector picture into a bitmap at the build, so that the program
// need not parse and draw it while it starts:
//
//   lsc-rasterize PICTURE.svg OUT.png SCALE
//
// The bitmap is SCALE times the picture's own size, on white.

#include <QGuiApplication>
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
        std::fprintf(stderr, "usage: lsc-rasterize PICTURE.svg OUT.png SCALE\n");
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
    if (!image.save(args[2])) {
        std::fprintf(stderr, "lsc-rasterize: cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    return 0;
}
