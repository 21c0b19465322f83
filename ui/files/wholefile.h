#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A symbolic link at the path: followed to the file it names, for a file
// the user chose (a report, a task); or refused as it stands, for the
// program's own files (its settings), which are written only in their own
// place.
enum class Links { Followed, Refused };

// Writes a file (a report, a task, the settings), and nowhere else: a
// regular file, whole or not at all, through a temporary file beside it
// that takes its place at the end. What is not a regular file (a pipe, a
// socket, a device, and a link where links are refused) is refused
// untouched, and so is a file whose folder takes no temporary file: the
// old file stays as it was. Returns why it could not be written, in the
// language installed, or nothing when it was.
std::optional<QString> writeWholeFile(const QString &path, const QByteArray &contents,
                                      Links links = Links::Followed);
