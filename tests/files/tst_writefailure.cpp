// The reasons a file or an output could not be written, as the report's
// messages and the trace say them.

#include "files/writefailure.h"

#include <QRegularExpression>
#include <QTest>

#include <cerrno>

// Checks the text writeFailure() returns for an errno value, in two ways. Qt Test runs reason()
// once for each row of reason_data(), comparing the whole text, while everyNumberRussian() sweeps
// a range of numbers and checks only the form of the text, so it also reaches numbers without a
// row.
class WriteFailureTest : public QObject {
    Q_OBJECT

private slots:
    void reason_data();
    void reason();
    void everyNumberRussian();
};

void WriteFailureTest::reason_data()
{
    QTest::addColumn<int>("errorNumber");
    QTest::addColumn<QString>("reason");

    QTest::newRow("EACCES") << EACCES << "нет прав на запись";
    QTest::newRow("EROFS") << EROFS << "диск доступен только для чтения";
    QTest::newRow("ENOSPC") << ENOSPC << "на диске нет места";
    // A used-up quota must read the same as a full disk, so this text has to change together with
    // the ENOSPC one.
    QTest::newRow("EDQUOT") << EDQUOT << "на диске нет места";
    QTest::newRow("ENOENT") << ENOENT << "такой папки нет";
    QTest::newRow("EISDIR") << EISDIR << "это папка, а не файл";
    QTest::newRow("ENAMETOOLONG") << ENAMETOOLONG << "слишком длинное имя файла";
    QTest::newRow("ELOOP") << ELOOP << "в пути слишком много символических ссылок";
    QTest::newRow("EMFILE") << EMFILE << "открыто слишком много файлов";
    QTest::newRow("ENXIO") << ENXIO << "такого устройства нет";
    QTest::newRow("ETXTBSY") << ETXTBSY << "файл занят выполняемой программой";
    QTest::newRow("EINVAL") << EINVAL << "недопустимое имя файла или место записи";
    QTest::newRow("EPIPE") << EPIPE << "читающая программа закрыла канал";
    QTest::newRow("EAGAIN") << EAGAIN << "вывод сейчас не принимает данных";
    QTest::newRow("EFBIG") << EFBIG << "файл слишком велик";
    QTest::newRow("ESTALE") << ESTALE << "сетевой диск недоступен";
    // The expected text spells out the number, 10, which is the value of ECHILD on Linux.
    QTest::newRow("a number with no reason of its own") << ECHILD << "системная ошибка номер 10";
}

void WriteFailureTest::reason()
{
    QFETCH(int, errorNumber);
    QFETCH(QString, reason);
    QCOMPARE(writeFailure(errorNumber), reason);
}

// No reason is empty or carries a Latin letter: none is the system's own
// English text.
void WriteFailureTest::everyNumberRussian()
{
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    // Starts at 1 because errno 0 means no error.
    for (int errorNumber = 1; errorNumber < 256; ++errorNumber) {
        const QString reason = writeFailure(errorNumber);
        // The loop has no row names, so the message carries the number that failed; the first
        // failure ends the test.
        QVERIFY2(!reason.isEmpty() && !reason.contains(latin), qPrintable(QString::number(errorNumber)));
    }
}

QTEST_GUILESS_MAIN(WriteFailureTest)
#include "tst_writefailure.moc"
