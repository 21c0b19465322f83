#include "tracepicture.h"

#include "common/pulsediagram.h"
#include "trace.h"
#include "widgets/appearance.h"

#include <QBuffer>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>

namespace {

constexpr int kLeft = 16;
constexpr int kColumnWidth = 12;
constexpr int kCaptionGap = 4;
constexpr int kCaptionWidth = 36;
constexpr int kBottomMargin = 8;

struct Geometry {
    int columns;
    int rows;

    int lineEnd() const { return kLeft + kColumnWidth * std::max(columns, 1); }
    QSize size() const
    {
        return {lineEnd() + kCaptionGap + kCaptionWidth, PulseDiagram::baseLineY(rows - 1) + kBottomMargin};
    }
};

Geometry geometryOf(const Trace &trace)
{
    return {std::min(trace.history.count(), PulseDiagram::kMaxColumns), 2 + 2 * trace.start.k};
}

void draw(QPainter &painter, const Trace &trace, const Geometry &geometry)
{
    painter.fillRect(QRect(QPoint(0, 0), geometry.size()), Appearance::menuColour());
    PulseDiagram::paint(painter, trace.history, trace.start.k);
    painter.setPen(Qt::black);
    // The installed face by its own name, which a program that opens the SVG
    // file knows.
    Appearance::substituteFonts();
    QFont font = Appearance::font(Appearance::Font::Dialog);
    font.setFamily(QFontInfo(font).family());
    painter.setFont(font);
    for (int row = 0; row < geometry.rows; ++row) {
        const int y = PulseDiagram::baseLineY(row);
        painter.fillRect(QRect(kLeft, y, geometry.lineEnd() - kLeft, 1), Qt::black);
        painter.drawText(QRect(geometry.lineEnd() + kCaptionGap, y - 7, kCaptionWidth, 13),
                         Qt::AlignLeft | Qt::AlignVCenter, PulseDiagram::rowName(row));
    }
}

} // namespace

QByteArray tracePicture(const Trace &trace, PictureFormat format)
{
    const Geometry geometry = geometryOf(trace);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    switch (format) {
    case PictureFormat::Svg: {
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(geometry.size());
        generator.setViewBox(QRect(QPoint(0, 0), geometry.size()));
        generator.setTitle(QStringLiteral("Временная диаграмма"));
        QPainter painter(&generator);
        draw(painter, trace, geometry);
        break;
    }
    case PictureFormat::Png: {
        QImage image(geometry.size(), QImage::Format_RGB32);
        {
            QPainter painter(&image);
            draw(painter, trace, geometry);
        }
        image.save(&buffer, "PNG");
        break;
    }
    }
    return buffer.data();
}
