#pragma once

// What the tests of failed writes stand a file on: a small file system
// filled to the brim, a folder that takes no new file, and another user.

#include <QString>
#include <QStringList>

#include <optional>

#include <sys/types.h>

// A file system of 128 KiB (or of the size given) at a folder, for as long
// as it lives, mounted where only this thread and the processes it starts
// see it: in a mount namespace of its own, so that nothing is left mounted
// whatever becomes of the test. Needs the right to mount, as root on a
// machine or in a privileged container has it.
class SmallFileSystem {
public:
    explicit SmallFileSystem(const QString &folder, const char *size = "128k");
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem &) = delete;
    SmallFileSystem &operator=(const SmallFileSystem &) = delete;

    // Why it could not be mounted; empty when it is.
    QString failure() const { return failure_; }

private:
    QByteArray folder_;
    bool mounted_ = false;
    QString failure_;
};

// The file system of a folder filled but for `left` bytes, give or take a
// block, by a file "filler" in it.
bool fill(const QString &folder, qint64 left);

// Every entry of a folder with its type, to see that nothing in it changed.
QStringList entries(const QString &folder);

// A character device for a test to point a link at, one that reads as
// /dev/zero: a node of the test's own in the folder where it may make one,
// so that a fault replaces nothing of the system's; else /dev/zero itself,
// which a user who may not make a node may not replace either.
QString zeroDevice(const QString &folder);

// The user a file is written as, other than root: root writes as nobody,
// who is given the paths; anyone else writes as themselves. Only this
// thread's file system user changes.
class OtherUser {
public:
    explicit OtherUser(const QStringList &given);
    ~OtherUser();
    OtherUser(const OtherUser &) = delete;
    OtherUser &operator=(const OtherUser &) = delete;

    // Whether the files are written as another user from here on.
    bool acting() const { return acting_; }

    static constexpr uid_t kNobody = 65534;

private:
    bool acting_ = true;
};

// The user a file is saved as, for a folder that takes no new file but
// holds a file the user may write. Root may write anywhere, so root saves
// as nobody, who owns the file; anyone else saves as themselves into a
// folder they have closed to themselves.
class ClosedFolder {
public:
    ClosedFolder(const QString &folder, const QString &file);
    ~ClosedFolder();
    ClosedFolder(const ClosedFolder &) = delete;
    ClosedFolder &operator=(const ClosedFolder &) = delete;

    bool closed() const;

private:
    QString folder_;
    std::optional<OtherUser> user_;
    bool saving_ = false;
};
