#include "files/writefailure.h"

#include <cerrno>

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
    case ENOTEMPTY:
        return QStringLiteral("это папка, а не файл");
    case ENAMETOOLONG:
        return QStringLiteral("слишком длинное имя файла");
    case ELOOP:
        return QStringLiteral("в пути слишком много символических ссылок");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("открыто слишком много файлов");
    case ENXIO:
    case ENODEV:
        return QStringLiteral("такого устройства нет");
    case ETXTBSY:
        return QStringLiteral("файл занят выполняемой программой");
    case EBUSY:
        return QStringLiteral("файл занят");
    case EEXIST:
        return QStringLiteral("такой файл уже есть");
    case EINVAL:
        return QStringLiteral("недопустимое имя файла или место записи");
    case EXDEV:
        return QStringLiteral("файл нельзя перенести на другой диск");
    case EMLINK:
        return QStringLiteral("слишком много ссылок на файл");
    case EOPNOTSUPP:
        return QStringLiteral("диск не поддерживает такую запись");
    case EBADF:
        return QStringLiteral("вывод закрыт");
    case EPIPE:
        return QStringLiteral("читающая программа закрыла канал");
    case EAGAIN:
        return QStringLiteral("вывод сейчас не принимает данных");
    case EINTR:
        return QStringLiteral("запись прервана");
    case EIO:
        return QStringLiteral("ошибка ввода-вывода");
    case EFBIG:
    case EOVERFLOW:
        return QStringLiteral("файл слишком велик");
    case ENOMEM:
        return QStringLiteral("не хватает памяти");
    case ESTALE:
    case ETIMEDOUT:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case EREMOTEIO:
        return QStringLiteral("сетевой диск недоступен");
    case ECONNRESET:
    case ECONNREFUSED:
    case ENOTCONN:
    case ESHUTDOWN:
    case EDESTADDRREQ:
        return QStringLiteral("соединение разорвано");
    default:
        return QStringLiteral("системная ошибка номер %1").arg(errorNumber);
    }
}
