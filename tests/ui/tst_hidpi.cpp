// The program on a screen of two device pixels per pixel: its bitmaps come
// at that resolution rather than enlarged. Run with QT_SCALE_FACTOR=2.

#include "program.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

// Compares bitmaps by their count of device pixels, first the start picture and then two button
// icons. initTestCase runs before the tests and, if it fails, they are skipped, so no size is
// judged at another ratio.
class HiDpi : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }
    void startPictureHasEveryDevicePixel();
    void buttonGlyphsHaveEveryDevicePixel_data();
    void buttonGlyphsHaveEveryDevicePixel();
};

void HiDpi::startPictureHasEveryDevicePixel()
{
    Program p;
    const QPixmap picture = p.control<QLabel>("TForm24", "Image1")->pixmap();
    QCOMPARE(picture.devicePixelRatio(), 2.0);
    // size() counts device pixels: at ratio 2 this picture covers 393 by 284 on the form.
    QCOMPARE(picture.size(), QSize(786, 568));
}

void HiDpi::buttonGlyphsHaveEveryDevicePixel_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::newRow("enter") << "TForm24" << "BitBtn1";
    QTest::newRow("degree up") << "TForm1" << "BitBtn2";
}

void HiDpi::buttonGlyphsHaveEveryDevicePixel()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    Program p;
    const QIcon icon = p.control<QAbstractButton>(window.toLatin1(), button.toLatin1())->icon();
    // QIcon does not enlarge a bitmap, so a glyph stored only at 16 pixels would fail here.
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
        QCOMPARE(icon.pixmap(QSize(16, 16), 2.0, mode).size(), QSize(32, 32));
}

QTEST_MAIN(HiDpi)
#include "tst_hidpi.moc"
