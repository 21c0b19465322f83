#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Writes a file the user chose (a report, a task), and nowhere else: a
// regular file, whole or not at all, through a temporary file beside it
// that takes its place at the end. What is not a regular file (a pipe, a
// socket, a device) is refused untouched, and so is a file whose folder
// takes no temporary file: the old file stays as it was. Returns why it
// could not be written, in Russian, or nothing when it was.
std::optional<QString> writeWholeFile(const QString &path, const QByteArray &contents);
