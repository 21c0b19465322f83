#include "report/reportdocument.h"

#include "common/polynomialtext.h"
#include "core/circuitregistry.h"
#include "core/clockedengine.h"
#include "core/resultcheck.h"
#include "report/presstable.h"
#include "report/replayedrun.h"
#include "report/reporttext.h"
#include "report/resultchecktext.h"
#include "report/timingchart.h"
#include "widgets/appearance.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QTextDocument>
#include <QtMath>
#include <QWidget>

#include <memory>

namespace {

const QString kProgram = QStringLiteral("Линейные переключательные схемы");
constexpr QMargins kMargins{64, 56, 64, 72};
constexpr int kFooterBaseline = 40; // above the bottom edge
constexpr int kSectionGap = 18;
constexpr double kLargestScale = 1.3;

QFont bodyFont()
{
    QFont font = Appearance::font(Appearance::Font::Dialog);
    font.setPixelSize(12);
    return font;
}

PageFlow::Block textBlock(const QString &html, int width)
{
    auto document = std::make_shared<QTextDocument>();
    document->setDefaultFont(bodyFont());
    document->setDocumentMargin(0);
    document->setHtml(html);
    document->setTextWidth(width);
    return {.height = qCeil(document->size().height()), .paint = [document](QPainter &painter, QPoint at) {
                painter.save();
                painter.translate(at);
                document->drawContents(&painter);
                painter.restore();
            }};
}

QString paragraph(const QString &html)
{
    return QStringLiteral("<p style=\"margin:0 0 3px 0\">%1</p>").arg(html);
}

QString title(const QString &text, int pixels)
{
    return QStringLiteral("<p style=\"margin:0 0 6px 0; font-size:%1px\"><b>%2</b></p>").arg(pixels).arg(text);
}

QString sectionTitle(const QString &text)
{
    return title(text, 14);
}

// A drawing of the given size, scaled to the width of the page where that
// makes it larger, but at most by kLargestScale.
PageFlow::Block scaledBlock(QSize size, int width, std::function<void(QPainter &)> draw)
{
    const double scale = std::min(kLargestScale, double(width) / size.width());
    return {.height = qCeil(size.height() * scale), .paint = [scale, draw](QPainter &painter, QPoint at) {
                painter.save();
                painter.translate(at);
                painter.scale(scale, scale);
                draw(painter);
                painter.restore();
            }};
}

QString headingText(const ReportHeading &heading)
{
    QString html = title(kProgram, 18);
    const QString date = heading.date.toString(QStringLiteral("dd.MM.yyyy"));
    html += paragraph(QStringLiteral("Отчёт о работе схемы, %1").arg(date));
    if (!heading.student.trimmed().isEmpty())
        html += paragraph(QStringLiteral("Студент: %1").arg(heading.student.trimmed().toHtmlEscaped()));
    if (!heading.group.trimmed().isEmpty())
        html += paragraph(QStringLiteral("Группа: %1").arg(heading.group.trimmed().toHtmlEscaped()));
    return html;
}

QString setUpText(const ReplayedRun &run)
{
    const SharedState &s = run.entered();
    QString cells;
    for (int i = 0; i < s.k; ++i)
        cells += QString::number(s.initialCells[i]) + QLatin1Char(' ');
    const int presses = run.engine().pressCount();
    QString html = sectionTitle(ReportText::circuitTitle(run.circuit()));
    html += paragraph(QStringLiteral("g(x) = %1, k = %2").arg(PolynomialText::entered(s.g, s.k)).arg(s.k));
    html += paragraph(QStringLiteral("a(x) = %1, n = %2").arg(PolynomialText::entered(s.a, s.n)).arg(s.n));
    html += paragraph(QStringLiteral("Начальное содержимое ячеек 1–%1: %2").arg(s.k).arg(cells.trimmed()));
    html += paragraph(QStringLiteral("Нажатий «Шаг»: %1, %2")
                          .arg(presses)
                          .arg(run.engine().runEnded()
                                   ? QStringLiteral("работа схемы закончена")
                                   : QStringLiteral("работа схемы ещё не закончена, результата пока нет")));
    return html;
}

// The result of a run that has ended, with its check.
QString resultText(const ReplayedRun &run)
{
    const ClockedEngine &engine = run.engine();
    const CircuitDescription &circuit = engine.description();
    QString html = sectionTitle(QStringLiteral("Результат"));
    const std::vector<int> b = engine.resultTerms();
    const std::vector<int> r = engine.remainderTerms();
    html += paragraph(QStringLiteral("b(x) = %1").arg(PolynomialText::rich(b)));
    if (circuit.leavesRemainder()) {
        std::vector<int> highestFirst(r.rbegin(), r.rend());
        html += paragraph(QStringLiteral("r(x) = %1").arg(PolynomialText::rich(highestFirst)));
    }
    const ResultCheck check = ResultCheck::of(circuit, run.entered(), b, r);
    const ResultCheckText text = ResultCheckText::of(circuit, run.entered(), check);
    html += paragraph(QStringLiteral("Проверка по правилам арифметики GF(2), вычисленная независимо от схемы:"));
    html += paragraph(QStringLiteral("%1 = %2").arg(text.left, PolynomialText::rich(check.left.terms())));
    html += paragraph(QStringLiteral("%1 = %2").arg(text.right, PolynomialText::rich(check.right.terms())));
    html += paragraph(QStringLiteral("<b>Равенство %1 = %2 %3.</b>")
                          .arg(text.left, text.right,
                               check.holds() ? QStringLiteral("выполняется") : QStringLiteral("НЕ выполняется")));
    if (!text.note.isEmpty())
        html += paragraph(text.note);
    return html;
}

} // namespace

const QSize ReportDocument::kPage = QPageSize(QPageSize::A4).sizePixels(96);

ReportDocument::ReportDocument(const ReplayedRun &run, const ReportHeading &heading)
    : title_(QStringLiteral("Отчёт: %1").arg(ReportText::circuitTitle(run.circuit())))
{
    const QRect area = QRect(QPoint(0, 0), kPage).marginsRemoved(kMargins);
    const int width = area.width();
    PageFlow flow(area);
    flow.add({textBlock(headingText(heading), width)});
    flow.add({textBlock(setUpText(run), width)}, kSectionGap);

    // Recorded as drawing commands, not grabbed, so that lines and letters
    // stay vectors on every device: rendered straight onto a printer, a
    // widget comes out as a bitmap.
    QWidget &view = run.view();
    auto circuit = std::make_shared<QPicture>();
    {
        QPainter recorder(circuit.get());
        view.render(&recorder, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    flow.add({textBlock(sectionTitle(QStringLiteral("Схема после нажатия %1").arg(run.engine().pressCount())), width),
              scaledBlock(view.size(), width, [circuit](QPainter &painter) {
                  // A picture scales itself from its resolution to the
                  // device's; the painter already maps the page onto it.
                  const QPaintDevice &device = *painter.device();
                  painter.scale(double(circuit->logicalDpiX()) / device.logicalDpiX(),
                                double(circuit->logicalDpiY()) / device.logicalDpiY());
                  painter.drawPicture(0, 0, *circuit);
              })},
             kSectionGap);

    const auto table = std::make_shared<PressTable>(run.entered().k);
    const PageFlow::Block header = {.height = table->headerHeight(),
                                    .paint = [table](QPainter &painter, QPoint at) {
                                        table->paintHeader(painter, at);
                                    }};
    const std::vector<PressRecord> &presses = run.presses();
    for (std::size_t i = 0; i < presses.size(); ++i) {
        const PressRecord &press = presses[i];
        const PageFlow::Block row = {.height = PressTable::kRowHeight,
                                     .paint = [table, press](QPainter &painter, QPoint at) {
                                         table->paintRow(painter, at, press);
                                     }};
        if (i == 0) {
            flow.add({textBlock(sectionTitle(QStringLiteral("Таблица нажатий «Шаг»")), width), header, row},
                     kSectionGap);
            flow.repeatAtPageTop(header);
        } else {
            flow.add({row});
        }
    }
    flow.repeatAtPageTop(std::nullopt);

    const auto chart = std::make_shared<TimingChart>(run.engine().history(), run.entered().k);
    flow.add({textBlock(sectionTitle(QStringLiteral("Временная диаграмма")), width),
              scaledBlock(chart->size(), width, [chart](QPainter &painter) { chart->paint(painter); })},
             kSectionGap);

    if (run.engine().runEnded())
        flow.add({textBlock(resultText(run), width)}, kSectionGap);
    pages_ = flow.pages();
}

void ReportDocument::paintFooter(QPainter &painter, int page) const
{
    QFont font = bodyFont();
    font.setPixelSize(10);
    painter.setFont(font);
    painter.setPen(Qt::darkGray);
    const QRect line(kMargins.left(), kPage.height() - kFooterBaseline,
                     kPage.width() - kMargins.left() - kMargins.right(), 16);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, kProgram);
    painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("Страница %1 из %2").arg(page).arg(pageCount()));
}

bool ReportDocument::print(QPagedPaintDevice &device) const
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const double scale = std::min(double(device.width()) / kPage.width(), double(device.height()) / kPage.height());
    for (int page = 0; page < pageCount(); ++page) {
        if (page > 0 && !device.newPage())
            return false;
        painter.save();
        painter.scale(scale, scale);
        for (const PageFlow::Placed &placed : pages_[page])
            placed.paint(painter, placed.at);
        paintFooter(painter, page + 1);
        painter.restore();
    }
    return painter.end();
}

QByteArray ReportDocument::pdf() const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        writer.setTitle(title_);
        writer.setCreator(kProgram);
        print(writer);
    }
    return buffer.data();
}
