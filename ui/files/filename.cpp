/*
 * Builds the name in passes: refused characters are replaced one by one, the ends are trimmed, and
 * what is left is cut to the bytes the extension leaves free.
 */
#include "files/filename.h"

namespace {

// As most file systems count a name: bytes of UTF-8.
constexpr qsizetype kMostBytes = 255;

QString trimmed(QString name)
{
    const auto ends = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('.'); };
    while (!name.isEmpty() && ends(name.back()))
        name.chop(1);
    while (!name.isEmpty() && ends(name.front()))
        name.remove(0, 1);
    return name;
}

} // namespace

namespace FileName {

QString valid(const QString &name, const QString &extension, const QString &fallback)
{
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    QString made;
    for (const QChar c : name) {
        if (refused.contains(c))
            made += QLatin1Char('-');
        else if (c.category() == QChar::Other_Control || c.isSpace())
            made += QLatin1Char(' ');
        else
            made += c;
    }
    made = trimmed(made.simplified());
    // The letters that fit, a surrogate pair being one letter.
    qsizetype bytes = extension.toUtf8().size();
    // Counts UTF-16 units while the limit counts bytes: after ".txt" (4 bytes), 125 two-byte
    // Cyrillic letters make 254, and one more would make 256, so fits stays at 125.
    qsizetype fits = 0;
    while (fits < made.size()) {
        const qsizetype length = made[fits].isHighSurrogate() && fits + 1 < made.size() ? 2 : 1;
        bytes += made.mid(fits, length).toUtf8().size();
        if (bytes > kMostBytes)
            break;
        fits += length;
    }
    // The cut can bare a blank or a dot at the end, hence the second trim.
    made = trimmed(made.left(fits));
    return (made.isEmpty() ? fallback : made) + extension;
}

} // namespace FileName
