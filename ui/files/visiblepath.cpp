/*
 * Gives visiblePart the path's file-system bytes, native separators first, with kQuotedPathLength
 * as limit.
 */
#include "files/visiblepath.h"

#include "core/message.h"

#include <QDir>
#include <QFile>

QString visiblePath(const QString &path)
{
    return QString::fromStdString(
        visiblePart(QFile::encodeName(QDir::toNativeSeparators(path)).toStdString(), kQuotedPathLength));
}
