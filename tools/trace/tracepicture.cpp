/*
 * Draws a recorded run as a timing chart and returns the encoded picture in memory. The title and
 * the viewed cell's rows are made from the trace and handed to the chart, which then tells its
 * size. Both formats paint the same chart at the same printed size: SVG directly in the chart's
 * coordinates, PNG on an enlarged image that is encoded afterwards.
 */
#include "tracepicture.h"

#include "common/polynomialtext.h"
#include "common/pulsediagram.h"
#include "report/reporttext.h"
#include "report/timingchart.h"
#include "trace.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

namespace {

// Printed at this many pixels an inch, the widest diagram, 42 presses,
// fills the width of an A4 page and its letters are 9 points high.
constexpr int kPrintedDpi = 80;
// The PNG has this many pixels to a pixel of the diagram, for a sharp print.
constexpr int kPngScale = 2;

// Has four forms, depending on whether a cell held a one at the start and whether a cell is
// viewed.
QString titleOf(const Trace &trace)
{
    const SharedState &s = trace.start;
    QString title = QStringLiteral("<b>%1</b>: g(x) = %2, a(x) = %3")
                        .arg(ReportText::circuitTitle(trace.circuit), PolynomialText::entered(s.g, s.k),
                             PolynomialText::entered(s.a, s.n));
    QString cells;
    for (int i = 0; i < s.k; ++i)
        cells += QString::number(s.initialCells[i]);
    // Cells that all start at zero go unmentioned: "000" is left out, "010" is shown.
    const bool filled = cells.contains(QLatin1Char('1'));
    // Zero means that no cell is viewed, as cells count from 1. Otherwise the title names the
    // first of the added rows: each cell takes two rows, so with k = 3 that is row 7.
    if (trace.viewedCell == 0) {
        if (!filled)
            return title;
        return QCoreApplication::translate("TracePicture", "%1, начальное содержимое ячеек %2").arg(title, cells);
    }
    // The cell's rows come after the flip-flops of every cell.
    const QString firstViewRow = PulseDiagram::rowName(2 * s.k + 1);
    const QString cell = QString::number(trace.viewedCell);
    if (filled) {
        return QCoreApplication::translate("TracePicture",
                                           "%1, начальное содержимое ячеек %2; ниже %3 — уровни стандартной ячейки %4")
            .arg(title, cells, firstViewRow, cell);
    }
    return QCoreApplication::translate("TracePicture", "%1; ниже %2 — уровни стандартной ячейки %3")
        .arg(title, firstViewRow, cell);
}

// Turns the rows' view levels into one lane per signal, with "1" as high and whatever else as low.
std::vector<TimingChart::Lane> viewLanes(const Trace &trace)
{
    std::vector<TimingChart::Lane> lanes;
    // The lanes are named from the first row, so there must be one.
    if (trace.rows.empty())
        return lanes;
    for (const Lane &lane : trace.rows.front().viewLevels)
        lanes.push_back({QString::fromStdString(lane.title), {}});
    for (const TraceRow &row : trace.rows) {
        // The index is that of the first row's lanes, so a later row may not have more levels than
        // it.
        for (std::size_t i = 0; i < row.viewLevels.size(); ++i)
            lanes[i].levels.push_back(row.viewLevels[i].level == "1");
    }
    return lanes;
}

} // namespace

QByteArray tracePicture(const Trace &trace, PictureFormat format)
{
    TimingChart chart(trace.history, trace.start.k, TimingChart::Rows::Cells, viewLanes(trace));
    chart.setTitle(titleOf(trace));
    const QSize size = chart.size();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    switch (format) {
    case PictureFormat::Svg: {
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        // The view box equals the size, so one chart unit is one pixel; the resolution turns
        // pixels into a printed length, 800 of them into 10 inches.
        generator.setSize(size);
        generator.setViewBox(QRect(QPoint(0, 0), size));
        generator.setResolution(kPrintedDpi);
        generator.setTitle(QCoreApplication::translate("TracePicture", "Временная диаграмма"));
        // Declared after the generator so that it is destroyed first. This ends the painting and
        // completes the SVG before the buffer is read below.
        QPainter painter(&generator);
        chart.paint(painter);
        break;
    }
    case PictureFormat::Png: {
        QImage image(size * kPngScale, QImage::Format_RGB32);
        // PNG stores its density per metre, and an inch is 0.0254 m: 80 * 2 / 0.0254 gives 6299.
        // Doubling the density along with the pixels keeps the printed size.
        const int dotsPerMetre = qRound(kPrintedDpi * kPngScale / 0.0254);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        {
            // The inner block ends the painter before the image is saved.
            QPainter painter(&image);
            painter.scale(kPngScale, kPngScale);
            chart.paint(painter);
        }
        image.save(&buffer, "PNG");
        break;
    }
    }
    return buffer.data();
}
