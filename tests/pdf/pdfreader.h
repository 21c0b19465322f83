#pragma once

// What a PDF file shows, read back with the poppler tools: its text page by
// page, its page size and count, its title, the pictures it holds, how much
// of a page is inked and the files attached to it. Header only, for the
// tests of the program and of the commands.

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <utility>

namespace PdfReader {

// The output of a poppler tool on the file; empty where the tool is
// missing or fails.
inline QByteArray output(const char *tool, QStringList arguments)
{
    QProcess process;
    process.start(QString::fromLocal8Bit(tool), arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

inline QString run(const char *tool, QStringList arguments)
{
    return QString::fromUtf8(output(tool, std::move(arguments)));
}

// The text of pages first..last (0: the last page), laid out as on the
// page, each line with its blanks run together.
inline QStringList lines(const QString &file, int first = 1, int last = 0)
{
    QStringList arguments = {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(first)};
    if (last > 0)
        arguments << QStringLiteral("-l") << QString::number(last);
    QStringList text;
    for (const QString &line : run(LSC_PDFTOTEXT, arguments << file << QStringLiteral("-")).split(QLatin1Char('\n')))
        text << line.simplified();
    return text;
}

// The text of every page, as lines() gives it.
inline QList<QStringList> pages(const QString &file)
{
    QList<QStringList> pages;
    const QStringList texts =
        run(LSC_PDFTOTEXT, {QStringLiteral("-layout"), file, QStringLiteral("-")}).split(QLatin1Char('\f'));
    // The text ends with a form feed after the last page.
    for (qsizetype page = 0; page + 1 < texts.size(); ++page) {
        QStringList lines;
        for (const QString &line : texts[page].split(QLatin1Char('\n')))
            lines << line.simplified();
        pages << lines;
    }
    return pages;
}

inline int pageCount(const QString &file)
{
    const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    return pages.match(run(LSC_PDFINFO, {file})).captured(1).toInt();
}

// "595 x 842 pts (A4)" for an A4 page.
inline QString pageSize(const QString &file)
{
    const QRegularExpression size(QStringLiteral("^Page size:\\s+(.*)$"), QRegularExpression::MultilineOption);
    return size.match(run(LSC_PDFINFO, {file})).captured(1).trimmed();
}

// The title in the file's properties.
inline QString title(const QString &file)
{
    const QRegularExpression title(QStringLiteral("^Title:\\s+(.*)$"), QRegularExpression::MultilineOption);
    return title.match(run(LSC_PDFINFO, {file})).captured(1).trimmed();
}

// The names of the files attached to it, in order.
inline QStringList attachments(const QString &file)
{
    // "2 embedded files", then "1: name" a file.
    QStringList names;
    const QRegularExpression entry(QStringLiteral("^\\d+: (.*)$"), QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch &match : entry.globalMatch(run(LSC_PDFDETACH, {QStringLiteral("-list"), file})))
        names << match.captured(1);
    return names;
}

// The contents of the attached file of that name; empty where it has none.
inline QByteArray attachment(const QString &file, const QString &name)
{
    const qsizetype number = attachments(file).indexOf(name);
    QTemporaryDir folder;
    const QString saved = folder.filePath(QStringLiteral("attached"));
    if (number < 0 || !folder.isValid())
        return {};
    run(LSC_PDFDETACH, {QStringLiteral("-save"), QString::number(number + 1), QStringLiteral("-o"), saved, file});
    QFile attached(saved);
    return attached.open(QIODevice::ReadOnly) ? attached.readAll() : QByteArray();
}

// The bitmaps the file holds: none where everything is drawn as vectors.
inline int imageCount(const QString &file)
{
    // A header of two lines, then one line an image.
    const QStringList list =
        run(LSC_PDFIMAGES, {QStringLiteral("-list"), file}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return list.size() < 2 ? -1 : static_cast<int>(list.size()) - 2;
}

// The share of page `page` (from 1) that is not white, as a printer would
// ink it, drawn in grey at a few dots an inch; -1 where it cannot be drawn.
inline double inkedShare(const QString &file, int page)
{
    const QByteArray pgm = output(LSC_PDFTOPPM, {QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("40"),
                                                 QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                                 QString::number(page), file});
    // "P5", the width and the height, the largest value, then a byte a dot.
    const QList<QByteArray> header = pgm.left(32).split('\n');
    if (header.size() < 4 || header[0] != "P5")
        return -1;
    const QList<QByteArray> size = header[1].split(' ');
    const qsizetype dots = size.value(0).toLongLong() * size.value(1).toLongLong();
    const qsizetype start = header[0].size() + header[1].size() + header[2].size() + 3;
    if (dots <= 0 || pgm.size() != start + dots)
        return -1;
    const QByteArray grey = pgm.mid(start);
    return double(std::count_if(grey.begin(), grey.end(), [](char dot) { return quint8(dot) < 250; })) / double(dots);
}

} // namespace PdfReader
