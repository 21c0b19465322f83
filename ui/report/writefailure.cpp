/*
 * Turns a system error number into a short reason in Russian through a single switch, in which
 * numbers that mean the same to the user share one text.
 */
#include "report/writefailure.h"

#include <cerrno>
#include <cstring>

QString writeFailure(int errorNumber)
{
    switch (errorNumber) {
    case EACCES:
    case EPERM:
        return QStringLiteral("нет прав на запись");
    case EROFS:
        return QStringLiteral("диск доступен только для чтения");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("на диске нет места");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("такой папки нет");
    case EISDIR:
        return QStringLiteral("это папка, а не файл");
    case EBADF:
        return QStringLiteral("вывод закрыт");
    case EPIPE:
        return QStringLiteral("читающая программа закрыла канал");
    case EIO:
        return QStringLiteral("ошибка ввода-вывода");
    case EFBIG:
        return QStringLiteral("файл слишком велик");
    // The number stays in the text beside the system's own wording, which comes in the local 8-bit
    // encoding and is converted from it.
    default:
        return QStringLiteral("системная ошибка %1 (%2)")
            .arg(errorNumber)
            .arg(QString::fromLocal8Bit(std::strerror(errorNumber)));
    }
}
