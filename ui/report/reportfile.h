#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Writes a report into the file the user chose, and nowhere else: a
// regular file whole or not at all, through a temporary file beside it
// that takes its place at the end; a device or a pipe directly. Returns why
// it could not be written, in Russian, or nothing when it was.
std::optional<QString> writeReportFile(const QString &path, const QByteArray &contents);
