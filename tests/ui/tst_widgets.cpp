// The pieces every window is made of.

#include "widgets/appearance.h"
#include "widgets/bitbutton.h"
#include "widgets/controls.h"
#include "widgets/drawing.h"
#include "widgets/form.h"
#include "widgets/glyphs.h"
#include "widgets/messagebox.h"
#include "widgets/panel.h"
#include "widgets/shape.h"
#include "widgets/storedpicture.h"

#include <QApplication>
#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>
#include <QSignalSpy>
#include <QTest>

// Checks the building blocks of the windows by rendering them to images, clicking them or reading
// their texts, and comparing the results with exact pixels, strings or bytes. QtTest calls the
// slots itself: one whose name ends in _data fills a table, and the slot it is named after then
// runs once per row, picking up the columns with QFETCH. The tests build their own widgets and
// share nothing but the appearance set on the application before the first of them, so one can be
// run alone.
class Widgets : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this once, before the first test. It acts on the whole application, so the bare
    // QWidget parents below are also expected to come out silver where nothing covers them.
    void initTestCase() { Appearance::apply(*qApp); }
    void maskedCircleLeavesLinesVisible_data();
    void maskedCircleLeavesLinesVisible();
    void arrowHeads_data();
    void arrowHeads();
    void arrowHeadsAreStrokesOnAFinerScreen();
    void glyphGreysWhenDisabled();
    void panelReportsClicksOnItsLabels();
    void panelHidesWhatIsDrawnBeneath();
    void informationBox();
    void menuAccelerators_data();
    void menuAccelerators();
    void submenuAcceleratorsAreTheirOwn();
    void storedPictureKeepsEveryPixel();
    void storedPictureRefused_data();
    void storedPictureRefused();
};

namespace {

// A window with a menu bar, to put entries on it.
class MenuForm : public Form {
public:
    // The using-declarations below give the tests public access to the two menu functions of Form.
    MenuForm()
        : Form({.name = "MenuForm", .caption = "", .position = {0, 0}, .size = {200, 100}})
    {
    }
    using Form::addMenu;
    using Form::addMenuItem;
};

} // namespace

void Widgets::maskedCircleLeavesLinesVisible_data()
{
    QTest::addColumn<bool>("masked");
    QTest::newRow("mask") << true;
    QTest::newRow("copy") << false;
}

// The line is created first, so the circle is stacked above it. With the mask pen the inside keeps
// what lies beneath, silver at (30, 12) and the black line at (30, 20); with the copy pen both
// points are covered in white.
void Widgets::maskedCircleLeavesLinesVisible()
{
    QFETCH(bool, masked);
    QWidget parent;
    parent.resize(60, 40);
    new Shape(&parent, "line", {0, 20, 60, 1});
    auto *circle = new Shape(&parent, "circle", {10, 5, 40, 31}, Shape::Kind::Circle,
                             masked ? Shape::PenMode::Mask : Shape::PenMode::Copy);
    const QImage image = parent.grab().toImage();

    // The circle's diameter is its shorter side, centred in its box.
    QCOMPARE(image.pixelColor(30, 5), QColor(Qt::black));
    // The box is 31 high from y = 5, so the lowest row of the circle is 5 + 31 - 1 = 35.
    QCOMPARE(image.pixelColor(30, 35), QColor(Qt::black));
    QCOMPARE(image.pixelColor(30, 12), masked ? Appearance::silver() : QColor(Qt::white));
    QCOMPARE(image.pixelColor(30, 20), masked ? QColor(Qt::black) : QColor(Qt::white));

    // A red pen ANDed with the silver beneath it comes out dark red.
    circle->setPenColour(Qt::red);
    QCOMPARE(parent.grab().toImage().pixelColor(30, 5), masked ? QColor(0xC0, 0, 0) : QColor(Qt::red));
}

// The chevron column holds both ends, the tip and one pixel inside an arm, enough to tell the
// directions apart; the total is counted in the test itself.
void Widgets::arrowHeads_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<QPoint>>("chevron");
    QTest::newRow("down") << int(Glyphs::Direction::Down) << QSize(20, 10)
                          << QList<QPoint>{{3, 3}, {8, 8}, {13, 3}, {5, 5}};
    QTest::newRow("up") << int(Glyphs::Direction::Up) << QSize(20, 10) << QList<QPoint>{{8, 1}, {3, 6}, {13, 6}, {10, 3}};
    // Pointing at a line 8 pixels below its top.
    QTest::newRow("right") << int(Glyphs::Direction::Right) << QSize(10, 20)
                           << QList<QPoint>{{3, 3}, {8, 8}, {3, 13}, {5, 5}};
}

void Widgets::arrowHeads()
{
    QFETCH(int, direction);
    QFETCH(QSize, size);
    QFETCH(QList<QPoint>, chevron);
    const QImage image = Glyphs::arrowHead(Glyphs::Direction(direction), Qt::red).toImage();
    QCOMPARE(image.size(), size);
    int red = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            QVERIFY(c == QColor(Qt::red) || c == Appearance::silver());
            red += c == QColor(Qt::red);
        }
    }
    // Two diagonal arms of 6 pixels share the tip: 6 + 6 - 1 = 11. With the count exact and all
    // other pixels silver, a thicker stroke or a stray dot fails even when the listed points are
    // right.
    QCOMPARE(red, 11);
    for (const QPoint &point : chevron)
        QCOMPARE(image.pixelColor(point), QColor(Qt::red));
}

// On a screen of two device pixels per pixel, one-pixel dots would become
// 2 x 2 blocks, so the left arm of the chevron would step out one block per
// two rows; drawn as a stroke it steps out one device pixel every row.
void Widgets::arrowHeadsAreStrokesOnAFinerScreen()
{
    // 40 x 20 device pixels at a ratio of 2 are 20 x 10 logical ones, the size of the downward
    // arrow in the table above.
    QImage image(40, 20, QImage::Format_RGB32);
    image.setDevicePixelRatio(2);
    {
        QPainter painter(&image);
        Glyphs::paintArrowHead(painter, {0, 0}, Glyphs::Direction::Down, Qt::red);
    }
    QList<int> leftEdge;
    for (int y = 0; y < image.height(); ++y) {
        // The tip is at logical x = 8, which begins at device column 16, so columns 0 to 16 take
        // in the left arm and stop before the right one. Rows without pure red add nothing to the
        // list.
        for (int x = 0; x < 17; ++x) {
            if (image.pixelColor(x, y) == QColor(Qt::red)) {
                leftEdge << x;
                break;
            }
        }
    }
    // The arm covers logical rows 3 to 8, about 12 device rows. Without this check an arrow that
    // was hardly drawn would pass the next one, having no rows to compare.
    QVERIFY(leftEdge.size() >= 10);
    // Only the square end of the stroke may stand.
    int standing = 0;
    // Counts rows whose left edge is where the row above had it. Blocks of 2 x 2 would give 6, 6,
    // 8, 8 and so on to 16, 16, which is 6 standing rows and far over the limit of 1.
    for (qsizetype row = 1; row < leftEdge.size(); ++row)
        standing += leftEdge[row] == leftEdge[row - 1];
    QVERIFY2(standing <= 1, qPrintable(QStringLiteral("%1 rows stand").arg(standing)));
}

// The arrow turns from red to grey in the disabled icon, while the corner away from it stays fully
// transparent in both, so that the button's own face shows there.
void Widgets::glyphGreysWhenDisabled()
{
    QWidget parent;
    BitButton button(&parent, {"BitBtn1", {0, 0, 80, 25}, "Вход"}, Glyphs::Direction::Up);
    const QImage normal = button.icon().pixmap(16, 16, QIcon::Normal).toImage();
    const QImage disabled = button.icon().pixmap(16, 16, QIcon::Disabled).toImage();
    QCOMPARE(normal.pixelColor(7, 8), QColor(Qt::red));
    QCOMPARE(disabled.pixelColor(7, 8), QColor(0x80, 0x80, 0x80));
    QCOMPARE(normal.pixelColor(0, 15).alpha(), 0);
    QCOMPARE(disabled.pixelColor(0, 15).alpha(), 0);
}

void Widgets::panelReportsClicksOnItsLabels()
{
    QWidget parent;
    // Declared after its parent, the panel is destroyed first and leaves the parent's child list,
    // so it is not deleted twice. The label made with new belongs to the panel.
    Panel panel(&parent, "Panel1", {0, 0, 25, 25});
    auto *label = new QLabel(QStringLiteral("0"), &panel);
    label->setGeometry(8, 8, 6, 13);
    panel.adoptLabel(label);
    parent.show();
    QSignalSpy clicks(&panel, &Panel::clicked);
    QTest::mouseClick(&panel, Qt::LeftButton, {}, {2, 2});
    // Positions are relative to the widget clicked: {2, 2} on the label is {10, 10} on the panel.
    // The first click lands on the bare panel, and both must come out as its clicked signal.
    QTest::mouseClick(label, Qt::LeftButton, {}, {2, 2});
    QCOMPARE(clicks.count(), 2);
}

void Widgets::panelHidesWhatIsDrawnBeneath()
{
    QWidget parent;
    parent.resize(60, 40);
    auto *drawing = new Drawing(&parent);
    drawing->add({QStringLiteral("wire"), Drawing::Kind::Rectangle, {0, 20, 60, 1}});
    // The panel covers x from 20 to 44 and is created after the drawing, so it lies on top. The
    // wire must vanish at x = 30 and still show at 10 and 50.
    new Panel(&parent, "Panel1", {20, 10, 25, 25});
    const QImage image = parent.grab().toImage();
    QCOMPARE(image.pixelColor(10, 20), QColor(Qt::black));
    QCOMPARE(image.pixelColor(30, 20), Appearance::silver());
    QCOMPARE(image.pixelColor(50, 20), QColor(Qt::black));
}

void Widgets::informationBox()
{
    QString title;
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Must be queued before the box opens, because information() does not return until the box is
    // closed. The timer fires inside the box's own event loop, where the lambda copies out what
    // the checks need.
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        title = box->windowTitle();
        icon = box->icon();
        for (QAbstractButton *b : box->buttons())
            buttons << b->text();
        // Closes the box and lets the blocked call return; otherwise the test would hang.
        box->accept();
    });
    MessageBox::information(nullptr, QStringLiteral("Начальные условия"));
    QCOMPARE(title, "Information");
    QCOMPARE(icon, QMessageBox::Information);
    QCOMPARE(buttons, QStringList{"OK"});
}

// Captions are added in order, and earlier ones claim their letters first. Only initials of words
// are candidates: "Сброс" stays unmarked once "Справка" has its first letter, although its other
// letters are free.
void Widgets::menuAccelerators_data()
{
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("held");
    QTest::newRow("first letters") << QStringList{"Диаграмма", "Справка", "Выход"}
                                   << QStringList{"&Диаграмма", "&Справка", "&Выход"};
    QTest::newRow("a letter taken: the next word")
        << QStringList{"Показать схему", "Показать диаграмму"} << QStringList{"&Показать схему", "Показать &диаграмму"};
    QTest::newRow("every letter taken: none") << QStringList{"Справка", "Сброс", "Выход"}
                                              << QStringList{"&Справка", "Сброс", "&Выход"};
    QTest::newRow("case does not matter") << QStringList{"выход", "Вход"} << QStringList{"&выход", "Вход"};
    // An ampersand belonging to the caption is doubled, since a single one would mark the next
    // character as the accelerator.
    QTest::newRow("a real ampersand") << QStringList{"Вход & выход", "Ввод"} << QStringList{"&Вход && выход", "Ввод"};
}

void Widgets::menuAccelerators()
{
    QFETCH(QStringList, captions);
    QFETCH(QStringList, held);
    MenuForm form;
    QStringList texts;
    for (const QString &caption : captions)
        texts << form.addMenuItem("", caption)->text();
    QCOMPARE(texts, held);
    // What the menu shows is the caption itself.
    QStringList shown;
    // iconText, when not set separately, is derived by Qt from the text with the accelerator marks
    // stripped and "&&" turned back into "&".
    for (const QAction *item : form.menuBar()->actions())
        shown << item->iconText();
    QCOMPARE(shown, captions);
}

// The bar and the submenu keep separate sets of taken letters. "Режимы" uses up the letter on the
// bar, so "Ручной" gets none, yet "Режим 1" can claim it again inside the submenu. "Режим 2" stays
// unmarked: its second word starts with a digit, which is not used.
void Widgets::submenuAcceleratorsAreTheirOwn()
{
    MenuForm form;
    QMenu *modes = form.addMenu("modes", QStringLiteral("Режимы"));
    QAction *manual = form.addMenuItem("manual", QStringLiteral("Ручной"));
    QCOMPARE(modes->menuAction()->text(), "&Режимы");
    QCOMPARE(manual->text(), "Ручной");
    QCOMPARE(MenuForm::addMenuItem(modes, "first", QStringLiteral("Режим 1"))->text(), "&Режим 1");
    QCOMPARE(MenuForm::addMenuItem(modes, "second", QStringLiteral("Режим 2"))->text(), "Режим 2");
}

// A picture stored and read back is the same picture, and its pixels are
// stored in the documented order whatever the machine's.
void Widgets::storedPictureKeepsEveryPixel()
{
    QImage image(3, 2, QImage::Format_RGB32);
    // The red and green parts differ from column to column and row to row, so swapped or shifted
    // pixels would be noticed.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            image.setPixel(x, y, qRgb(40 * x, 100 * y, 7 + x + y));
    // Four different bytes in the first pixel make their stored order visible.
    image.setPixel(0, 0, 0xff112233);
    const QByteArray stored = StoredPicture::encode(image);
    // The signature is followed by width 3 and height 2 as four-byte numbers, lowest byte first,
    // then the first pixel as blue, green, red, alpha. The length 16 is given because the zero
    // bytes would otherwise end the literal early.
    QCOMPARE(stored.left(16), QByteArray("LSCP\x03\0\0\0\x02\0\0\0\x33\x22\x11\xff", 16));
    QCOMPARE(stored.size(), 12 + 4 * 6);
    const QImage read = StoredPicture::decode(stored);
    QCOMPARE(read.format(), QImage::Format_RGB32);
    QCOMPARE(read, image);
}

void Widgets::storedPictureRefused_data()
{
    QTest::addColumn<QByteArray>("stored");
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    // A valid picture of 12 + 4 * 4 = 28 bytes. The rows below, apart from the empty one, each
    // spoil one thing in it, so a refusal can be put down to that.
    const QByteArray good = StoredPicture::encode(image);
    QTest::newRow("nothing") << QByteArray();
    QTest::newRow("a header alone") << good.left(12);
    QTest::newRow("another kind of file") << QByteArray("\x89PNG").append(good.mid(4));
    QTest::newRow("a pixel short") << good.chopped(4);
    QTest::newRow("a byte more") << good + '\0';
    QTest::newRow("no width") << QByteArray(good).replace(4, 4, QByteArray(4, '\0'));
    // Read lowest byte first, these bytes are 0x80000000, one more than a signed 32-bit int can
    // hold.
    QTest::newRow("too wide to be one") << QByteArray(good).replace(4, 4, QByteArray("\0\0\0\x80", 4));
}

void Widgets::storedPictureRefused()
{
    QFETCH(QByteArray, stored);
    // A refusal is reported as a null image.
    QVERIFY(StoredPicture::decode(stored).isNull());
}

// Supplies main() with the QApplication that initTestCase uses. The moc output is included below
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(Widgets)
#include "tst_widgets.moc"
