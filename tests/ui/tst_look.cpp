// The installed fonts that stand in for the designed ones must let every
// caption fit the width its control was designed with.

#include "program.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

class Look : public QObject {
    Q_OBJECT

private slots:
    void captionsFitTheirDesignedWidths_data();
    void captionsFitTheirDesignedWidths();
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

QTEST_MAIN(Look)
#include "tst_look.moc"
