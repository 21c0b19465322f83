// How the windows read: the installed fonts that stand in for the designed
// ones must let every caption fit the width its control was designed with,
// and no caption of a standard-cell view may touch a wire or a box.

#include "common/circuitwindow.h"
#include "common/standardcellview.h"
#include "namedcircuits.h"
#include "program.h"
#include "widgets/drawing.h"
#include "widgets/panel.h"
#include "widgets/returnform.h"
#include "widgets/shape.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QTest>

namespace {

// The pixels of a label that its text inks, in its parent's coordinates:
// whatever stands out from the silver beneath.
QRect inkRect(QLabel *label)
{
    const QImage image = label->grab().toImage();
    const QColor silver = label->palette().color(QPalette::Window);
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int difference = std::max({std::abs(c.red() - silver.red()), std::abs(c.green() - silver.green()),
                                             std::abs(c.blue() - silver.blue())});
            if (difference > 0x18)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink.translated(label->pos());
}

// What a caption must keep clear of: on the view, every wire shown and
// every box; in a box, the box's border and the lines drawn inside it.
// Empty where a caption has a pixel of clearance all round.
QStringList touched(const StandardCellView &view, QLabel *label)
{
    const QRect ink = inkRect(label);
    if (ink.isEmpty())
        return {};
    const QRect around = ink.adjusted(-1, -1, 1, 1);
    QStringList lines;
    QWidget *parent = label->parentWidget();
    if (auto *box = qobject_cast<Panel *>(parent)) {
        if (!box->rect().adjusted(1, 1, -1, -1).contains(around))
            lines << QStringLiteral("the border of ") + box->objectName();
        for (Shape *inside : box->findChildren<Shape *>()) {
            if (inside->geometry().intersects(around))
                lines << QStringLiteral("a line in ") + box->objectName();
        }
        return lines;
    }
    const Drawing &wires = view.wires();
    for (int i = 0; i < wires.count(); ++i) {
        const Drawing::Element &wire = wires.at(i);
        if (!wire.visible || !wire.geometry.intersects(around))
            continue;
        const QPoint at = wire.geometry.topLeft();
        lines << (wire.name.isEmpty() ? QStringLiteral("a wire at %1, %2").arg(at.x()).arg(at.y()) : wire.name);
    }
    for (Panel *box : parent->findChildren<Panel *>(Qt::FindDirectChildrenOnly)) {
        if (box->isVisibleTo(parent) && box->geometry().intersects(around))
            lines << box->objectName();
    }
    return lines;
}

// One element of a drawing painted on its own, every other element hidden:
// the device pixels of an area, on a screen of `scale` device pixels per
// pixel, on silver; with `index` -1, none at all.
QImage paintedAlone(Drawing &drawing, int index, const QRect &area, qreal scale = 1)
{
    std::vector<bool> shown;
    for (int i = 0; i < drawing.count(); ++i) {
        shown.push_back(drawing.at(i).visible);
        drawing.setVisible(i, i == index);
    }
    QImage image(QSizeF(area.size() * scale).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(QColor(0xC0, 0xC0, 0xC0));
    drawing.render(&image, {}, QRegion(area), {});
    for (int i = 0; i < drawing.count(); ++i)
        drawing.setVisible(i, shown[i]);
    return image;
}

// The pixels, at one device pixel per pixel, that an element paints.
std::vector<QPoint> pixelsOf(Drawing &drawing, int index, const QRect &area)
{
    const QImage none = paintedAlone(drawing, -1, area);
    const QImage alone = paintedAlone(drawing, index, area);
    std::vector<QPoint> pixels;
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            if (alone.pixel(x, y) != none.pixel(x, y))
                pixels.push_back(area.topLeft() + QPoint(x, y));
        }
    }
    return pixels;
}

// How many device pixels wide a line is, at each device pixel along it.
QList<int> widthsAlong(Drawing &drawing, int index, qreal scale)
{
    const QRect line = drawing.at(index).geometry;
    const bool across = line.height() == 1;
    const QImage image = paintedAlone(drawing, index, line.adjusted(-2, -2, 2, 2), scale);
    QList<int> widths;
    const int along = across ? image.width() : image.height();
    const int thick = across ? image.height() : image.width();
    for (int i = 0; i < along; ++i) {
        int width = 0;
        for (int j = 0; j < thick; ++j)
            width += qGray(across ? image.pixel(i, j) : image.pixel(j, i)) < 0x80;
        if (width > 0)
            widths << width;
    }
    return widths;
}

// Where two pictures of one label differ, in the label's coordinates: the
// ink of the characters in which their texts differ.
QRect differing(const QImage &one, const QImage &other)
{
    QRect pixels;
    for (int y = 0; y < std::min(one.height(), other.height()); ++y) {
        for (int x = 0; x < std::min(one.width(), other.width()); ++x) {
            if (one.pixel(x, y) != other.pixel(x, y))
                pixels |= QRect(x, y, 1, 1);
        }
    }
    return pixels;
}

// A label of a circuit window as it looks, in a program set up to show the
// exponent given.
using ShownWithExponent = QImage (*)(int exponent);

QImage shown(Program &p, const char *label)
{
    return p.control<QLabel>(Circuits::mult1().window, label)->grab().toImage();
}

} // namespace

class Look : public QObject {
    Q_OBJECT

private slots:
    void captionsFitTheirDesignedWidths_data();
    void captionsFitTheirDesignedWidths();
    void cellViewCaptionsClearTheirLines_data();
    void cellViewCaptionsClearTheirLines();
    void arrowHeadsStopShortOfCircles_data();
    void arrowHeadsStopShortOfCircles();
    void wiresHaveOneWidthAtEveryScale_data();
    void wiresHaveOneWidthAtEveryScale();
    void menuBarLineHasOneWidthAtEveryScale_data();
    void menuBarLineHasOneWidthAtEveryScale();
    void exponentsAsTallAsTheDesignedOnes();
};

void Look::captionsFitTheirDesignedWidths_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("width");

    QTest::newRow("degree caption") << "TForm1" << "Label11" << 105;
    QTest::newRow("coefficient g0") << "TForm1" << "Label1" << 85;
    QTest::newRow("coefficient g10") << "TForm1" << "Label12" << 91;
    QTest::newRow("coefficient a10") << "TForm2" << "Label11" << 91;
    QTest::newRow("multiplication 1") << "TForm7" << "RadioButton1" << 169;
    QTest::newRow("multiplication 2") << "TForm7" << "RadioButton2" << 177;
    QTest::newRow("division") << "TForm7" << "RadioButton3" << 113;
    QTest::newRow("result caption") << "Tform6" << "Label33" << 124;
    QTest::newRow("b(x)=") << "Tform6" << "Label35" << 23;
    QTest::newRow("remainder caption") << "Tform6" << "Label34" << 45;
    QTest::newRow("r(x)=") << "Tform6" << "Label49" << 20;
    QTest::newRow("diagram TT10.2") << "TForm18" << "Label22" << 35;
}

void Look::captionsFitTheirDesignedWidths()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(int, width);

    Program p;
    auto *w = p.control<QWidget>(window.toLatin1(), control.toLatin1());
    QVERIFY(w);
    // A pixel of slack: the designed widths were measured on bitmap fonts.
    QVERIFY2(w->sizeHint().width() <= width + 1,
             qPrintable(QStringLiteral("%1 wide, designed %2").arg(w->sizeHint().width()).arg(width)));
}

void Look::cellViewCaptionsClearTheirLines_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("k");
    // One cell, and ten: the first, the middle and the last cells' views
    // with one- and two-digit cell numbers in the flip-flop names.
    for (const Program::Circuit &c : Program::circuits()) {
        for (int k : {1, 10})
            QTest::addRow("%s, k = %d", c.name, k) << c.radio << c.window << k;
    }
}

// Every caption, level and flip-flop name of every view, opened on every
// cell, keeps a pixel of silver between its text and any line.
void Look::cellViewCaptionsClearTheirLines()
{
    QFETCH(QString, radio);
    QFETCH(QString, window);
    QFETCH(int, k);
    const QByteArray circuit = window.toLatin1();

    Program p;
    p.openCircuit(radio.toLatin1(), k, 1u << k | 1u, 1, 0b11);
    QStringList faults;
    // At an odd press and at an even one: the levels change, and with them
    // the pixels their digits ink.
    for (int press = 1; press <= 2; ++press) {
        p.press(circuit);
        for (int cell = 1; cell <= k; ++cell) {
            auto *owner = static_cast<CircuitWindow *>(p.form(circuit));
            p.click(circuit, owner->view().cellPanel(cell)->objectName().toLatin1());
            const QStringList shown = p.visible();
            QCOMPARE(shown.size(), 1);
            auto *view = qobject_cast<StandardCellView *>(p.form(shown.front().toLatin1()));
            QVERIFY(view != nullptr);
            for (QLabel *label : view->client()->findChildren<QLabel *>()) {
                if (!label->isVisibleTo(view) || label->text().isEmpty())
                    continue;
                const QStringList lines = touched(*view, label);
                if (!lines.isEmpty())
                    faults << QStringLiteral("%1 of cell %2, %3 \"%4\": %5")
                                  .arg(view->objectName())
                                  .arg(cell)
                                  .arg(label->objectName(), label->text(), lines.join(QStringLiteral(", ")));
            }
            view->returnItem()->trigger();
        }
    }
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("touching a line:\n") + faults.join(QLatin1Char('\n'))));
}

void Look::arrowHeadsStopShortOfCircles_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("window");
    for (const Program::Circuit &c : Program::circuits())
        QTest::newRow(c.name) << c.radio << c.window;
}

// Every arrow head of a circuit, black or red, keeps a pixel of background
// between its chevron and any circle it points into, so that it never
// merges with the circle into a cross.
void Look::arrowHeadsStopShortOfCircles()
{
    QFETCH(QString, radio);
    QFETCH(QString, window);
    Program p;
    p.openCircuit(radio.toLatin1(), 10, 0b10000000001, 1, 0b11);
    Drawing &drawing = *static_cast<CircuitWindow *>(p.form(window.toLatin1()))->view().circuitDrawing().drawing();

    const auto isArrow = [](Drawing::Kind kind) {
        return kind == Drawing::Kind::ArrowDown || kind == Drawing::Kind::ArrowUp || kind == Drawing::Kind::ArrowRight;
    };
    int pairs = 0;
    for (int a = 0; a < drawing.count(); ++a) {
        if (!isArrow(drawing.at(a).kind))
            continue;
        for (int c = 0; c < drawing.count(); ++c) {
            const Drawing::Element &circle = drawing.at(c);
            const QRect arrowBox = drawing.at(a).geometry;
            if (circle.kind != Drawing::Kind::Circle || !arrowBox.adjusted(-3, -3, 3, 3).intersects(circle.geometry))
                continue;
            ++pairs;
            const QRect area = arrowBox.united(circle.geometry).adjusted(-4, -4, 4, 4);
            const std::vector<QPoint> chevron = pixelsOf(drawing, a, area);
            const std::vector<QPoint> outline = pixelsOf(drawing, c, area);
            QVERIFY(!chevron.empty() && !outline.empty());
            int nearest = area.width();
            for (QPoint q : chevron) {
                for (QPoint r : outline)
                    nearest = std::min(nearest, std::max(std::abs(q.x() - r.x()), std::abs(q.y() - r.y())));
            }
            QVERIFY2(nearest >= 2, qPrintable(QStringLiteral("%1 is %2 pixels from %3")
                                                  .arg(drawing.at(a).name)
                                                  .arg(nearest)
                                                  .arg(circle.name)));
        }
    }
    // Every cell's arrows into its adder or multiplier.
    QVERIFY(pairs >= 10);
}

void Look::wiresHaveOneWidthAtEveryScale_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("window");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<int>("width"); // device pixels
    const struct {
        qreal scale;
        int width;
    } screens[] = {{1, 1}, {1.25, 1}, {1.5, 1}, {1.75, 1}, {2, 2}, {2.5, 2}};
    for (const Program::Circuit &c : Program::circuits()) {
        for (const auto &screen : screens)
            QTest::addRow("%s at %g", c.name, screen.scale) << c.radio << c.window << screen.scale << screen.width;
    }
}

// Every line of a circuit's drawing, wherever it stands, is the same whole
// number of device pixels wide all along, on screens of whole and of
// fractional scale.
void Look::wiresHaveOneWidthAtEveryScale()
{
    QFETCH(QString, radio);
    QFETCH(QString, window);
    QFETCH(qreal, scale);
    QFETCH(int, width);
    Program p;
    p.openCircuit(radio.toLatin1(), 10, 0b10000000001, 1, 0b11);
    Drawing &drawing = *static_cast<CircuitWindow *>(p.form(window.toLatin1()))->view().circuitDrawing().drawing();

    int lines = 0;
    for (int i = 0; i < drawing.count(); ++i) {
        const Drawing::Element &e = drawing.at(i);
        const QSize size = e.geometry.size();
        if (e.kind != Drawing::Kind::Rectangle || (size.width() != 1) == (size.height() != 1))
            continue;
        ++lines;
        const QList<int> widths = widthsAlong(drawing, i, scale);
        QVERIFY2(!widths.isEmpty(), qPrintable(e.name));
        for (int w : widths) {
            QVERIFY2(w == width, qPrintable(QStringLiteral("%1 at %2, %3 is %4 device pixels wide in places")
                                                .arg(e.name)
                                                .arg(e.geometry.x())
                                                .arg(e.geometry.y())
                                                .arg(w)));
        }
    }
    QVERIFY(lines > 50);
}

void Look::menuBarLineHasOneWidthAtEveryScale_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<int>("width"); // device pixels
    QTest::newRow("at 1") << 1.0 << 1;
    QTest::newRow("at 1.5") << 1.5 << 1;
    QTest::newRow("at 2") << 2.0 << 2;
}

// The line under the menu bar of every window with a menu is as wide at
// every device pixel along it, under the items and beside them.
void Look::menuBarLineHasOneWidthAtEveryScale()
{
    QFETCH(qreal, scale);
    QFETCH(int, width);
    Program p;
    int bars = 0;
    for (const QString &name : WindowSet::names()) {
        Form *form = p.windows().form(name);
        QWidget *bar = form->menuWidget();
        if (bar == nullptr)
            continue;
        ++bars;
        form->show();
        QImage image(QSizeF(bar->size() * scale).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        bar->render(&image);
        form->hide();
        const QRgb line = bar->palette().color(QPalette::Dark).rgb();
        // The bottom two rows of the bar: the line, and what stands over it.
        const int top = static_cast<int>((bar->height() - 2) * scale);
        // Up to the last device pixel wholly within the bar.
        const int right = static_cast<int>(bar->width() * scale);
        for (int x = 0; x < right; ++x) {
            int inked = 0;
            for (int y = top; y < image.height(); ++y)
                inked += image.pixel(x, y) == line;
            QVERIFY2(inked == width, qPrintable(QStringLiteral("%1: %2 device pixels at x = %3")
                                                    .arg(name)
                                                    .arg(inked)
                                                    .arg(x)));
        }
    }
    QVERIFY(bars > 20);
}

// The exponents the task around a circuit and the answer of the exercise
// write are as tall as those of the designed result lines, from the same
// font: the digits read apart at one device pixel per pixel.
void Look::exponentsAsTallAsTheDesignedOnes()
{
    const Program::Circuit &mult1 = Circuits::mult1();
    int designed = 0;
    {
        // b(x) = x^3 + x^2: its first exponent label shows "3".
        Program p;
        p.openCircuit(mult1, 1, 0b11, 2, 0b100);
        p.pressToTheEnd(mult1.window);
        designed = inkRect(p.control<QLabel>(mult1.window, "label48")).height();
    }
    QVERIFY(designed >= 5);

    // Each case shows the same text but for one exponent, 2 or 3, or all
    // of its exponents one higher.
    const struct {
        const char *name;
        ShownWithExponent shownWith;
    } cases[] = {
        {.name = "g(x)",
         .shownWith = [](int e) {
             Program p;
             p.openCircuit(Circuits::mult1(), e, 1u << e | 1u, 1, 0b11);
             return shown(p, "gPolynomial");
         }},
        {.name = "a(x)",
         .shownWith = [](int e) {
             Program p;
             p.openCircuit(Circuits::mult1(), 1, 0b11, e, 1u << e | 1u);
             return shown(p, "aPolynomial");
         }},
        {.name = "b(x) = x^(e+1) + x^e",
         .shownWith = [](int e) {
             Program p;
             p.openCircuit(Circuits::mult1(), 1, 0b11, e, 1u << e);
             p.pressToTheEnd(Circuits::mult1().window);
             return shown(p, "bPolynomial");
         }},
        {.name = "the answer marked, b(x) = x^e, wrong",
         .shownWith = [](int e) {
             Program p;
             p.openCircuit(Circuits::mult1(), 1, 0b11, 1, 0b10);
             p.choose(Circuits::mult1().window, CircuitWindow::kSelfCheckItem);
             p.pressToTheEnd(Circuits::mult1().window);
             p.type(Circuits::mult1().window, "productAnswer", QStringLiteral("x^%1").arg(e));
             return shown(p, "answerMarks");
         }},
    };
    for (const auto &c : cases) {
        const QRect exponent = differing(c.shownWith(2), c.shownWith(3));
        QVERIFY2(!exponent.isEmpty(), c.name);
        QVERIFY2(exponent.height() >= designed, qPrintable(QStringLiteral("%1: exponents %2 pixels tall, designed %3")
                                                               .arg(QLatin1String(c.name))
                                                               .arg(exponent.height())
                                                               .arg(designed)));
    }
}

QTEST_MAIN(Look)
#include "tst_look.moc"
