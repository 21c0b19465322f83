/*
 * Turns a system error number into a short reason for the user, looked up through Qt's translation
 * at the time of the call. Numbers that mean the same to the user share a text, and the rest fall
 * through to a text with the number in it.
 */
#include "files/writefailure.h"

#include <QCoreApplication>

#include <cerrno>

QString writeFailure(int errorNumber)
{
    // Case values must differ, so a second name for a listed number does not compile: on Linux
    // EWOULDBLOCK equals EAGAIN and ENOTSUP equals EOPNOTSUPP.
    switch (errorNumber) {
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("WriteFailure", "нет прав на запись");
    case EROFS:
        return QCoreApplication::translate("WriteFailure", "диск доступен только для чтения");
    case ENOSPC:
    case EDQUOT:
        return QCoreApplication::translate("WriteFailure", "на диске нет места");
    // A missing file is no obstacle to writing, as it would be created, so these are put down to
    // the folder. writeWholeFile() likewise lets ENOENT pass when it looks at the target.
    case ENOENT:
    case ENOTDIR:
        return QCoreApplication::translate("WriteFailure", "такой папки нет");
    // ENOTEMPTY belongs here because a rename onto a filled folder can report it in place of
    // EISDIR.
    case EISDIR:
    case ENOTEMPTY:
        return QCoreApplication::translate("WriteFailure", "это папка, а не файл");
    case ENAMETOOLONG:
        return QCoreApplication::translate("WriteFailure", "слишком длинное имя файла");
    case ELOOP:
        return QCoreApplication::translate("WriteFailure", "в пути слишком много символических ссылок");
    case EMFILE:
    case ENFILE:
        return QCoreApplication::translate("WriteFailure", "открыто слишком много файлов");
    case ENXIO:
    case ENODEV:
        return QCoreApplication::translate("WriteFailure", "такого устройства нет");
    case ETXTBSY:
        return QCoreApplication::translate("WriteFailure", "файл занят выполняемой программой");
    case EBUSY:
        return QCoreApplication::translate("WriteFailure", "файл занят");
    case EEXIST:
        return QCoreApplication::translate("WriteFailure", "такой файл уже есть");
    case EINVAL:
        return QCoreApplication::translate("WriteFailure", "недопустимое имя файла или место записи");
    // A rename cannot cross file systems.
    case EXDEV:
        return QCoreApplication::translate("WriteFailure", "файл нельзя перенести на другой диск");
    case EMLINK:
        return QCoreApplication::translate("WriteFailure", "слишком много ссылок на файл");
    case EOPNOTSUPP:
        return QCoreApplication::translate("WriteFailure", "диск не поддерживает такую запись");
    case EBADF:
        return QCoreApplication::translate("WriteFailure", "вывод закрыт");
    case EPIPE:
        return QCoreApplication::translate("WriteFailure", "читающая программа закрыла канал");
    case EAGAIN:
        return QCoreApplication::translate("WriteFailure", "вывод сейчас не принимает данных");
    case EINTR:
        return QCoreApplication::translate("WriteFailure", "запись прервана");
    case EIO:
        return QCoreApplication::translate("WriteFailure", "ошибка ввода-вывода");
    case EFBIG:
    case EOVERFLOW:
        return QCoreApplication::translate("WriteFailure", "файл слишком велик");
    case ENOMEM:
        return QCoreApplication::translate("WriteFailure", "не хватает памяти");
    // These come from network file systems, where a write can fail because the server is gone or
    // its file handle is stale.
    case ESTALE:
    case ETIMEDOUT:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case EREMOTEIO:
        return QCoreApplication::translate("WriteFailure", "сетевой диск недоступен");
    case ECONNRESET:
    case ECONNREFUSED:
    case ENOTCONN:
    case ESHUTDOWN:
    case EDESTADDRREQ:
        return QCoreApplication::translate("WriteFailure", "соединение разорвано");
    default:
        // Zero ends up here too and would be shown as error number 0, which is why reasonOf() in
        // wholefile.cpp sorts it out first. On Linux, 38 has no case and gives the text with 38 in
        // it.
        return QCoreApplication::translate("WriteFailure", "системная ошибка номер %1").arg(errorNumber);
    }
}
