// The names a report or a task is offered to be saved under: what the
// user typed or the teacher titled, made a valid file name, never refused.

#include "files/filename.h"

#include <QTemporaryDir>
#include <QFile>
#include <QTest>

class FileNameTest : public QObject {
    Q_OBJECT

private slots:
    void made_data();
    void made();
    void longNamesFitTheFileSystem_data();
    void longNamesFitTheFileSystem();
};

void FileNameTest::made_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");

    QTest::newRow("as it stands") << "Вариант 07 — Иванов Пётр" << "Вариант 07 — Иванов Пётр.pdf";
    QTest::newRow("a slash") << "Лаб/2" << "Лаб-2.pdf";
    QTest::newRow("what other systems refuse") << "a\\b:c*d?e\"f<g>h|i" << "a-b-c-d-e-f-g-h-i.pdf";
    QTest::newRow("control characters and line breaks") << "Иванов\tПётр\n\x1B[31m\x7F" "07" << "Иванов Пётр [31m 07.pdf";
    QTest::newRow("blanks run together") << "  Вариант   07  " << "Вариант 07.pdf";
    QTest::newRow("no hidden file") << ".Вариант 07." << "Вариант 07.pdf";
    QTest::newRow("dots alone") << ".." << "Отчёт.pdf";
    QTest::newRow("empty") << "" << "Отчёт.pdf";
}

void FileNameTest::made()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    QCOMPARE(FileName::valid(name, QStringLiteral(".pdf"), QStringLiteral("Отчёт")), file);
}

void FileNameTest::longNamesFitTheFileSystem_data()
{
    QTest::addColumn<QString>("letter");
    QTest::newRow("Latin, one byte") << "a";
    QTest::newRow("Cyrillic, two bytes") << "ж";
    QTest::newRow("outside the BMP, four bytes, two UTF-16 units") << "\U0001F4D0";
}

// A name cut to 255 bytes with its extension, between letters, that the
// file system takes.
void FileNameTest::longNamesFitTheFileSystem()
{
    QFETCH(QString, letter);
    const QString made = FileName::valid(letter.repeated(1000), QStringLiteral(".pdf"), QStringLiteral("Отчёт"));
    QVERIFY(made.endsWith(QStringLiteral(".pdf")));
    QVERIFY(made.toUtf8().size() <= 255);
    QVERIFY(made.toUtf8().size() > 255 - 4 - letter.toUtf8().size());
    QCOMPARE(QString(made).chopped(4), letter.repeated((made.size() - 4) / letter.size()));
    QTemporaryDir dir;
    QFile file(dir.filePath(made));
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
}

QTEST_GUILESS_MAIN(FileNameTest)
#include "tst_filename.moc"
