/*
 * Brings about the conditions under which a write fails, through mounts, folder modes, ownership
 * and the thread's file system user. The classes make their change in the constructor and record
 * whether it took instead of throwing, so a test has to ask before it relies on them; the
 * destructors undo the mount, the user and the closed mode. As root, ClosedFolder does its work
 * through an OtherUser it holds.
 */
#include "filesystems.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <cerrno>
#include <cstring>

#include <sched.h>
#include <sys/fsuid.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

SmallFileSystem::SmallFileSystem(const QString &folder, const char *size)
    : folder_(QFile::encodeName(folder))
{
    const QByteArray options = QByteArray("size=") + size + ",mode=0755";
    // The calls are chained, so errno belongs to the first that failed. Without the private
    // remount the tmpfs could propagate out of the new namespace, which copies the sharing of the
    // old one's mounts.
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
        || ::mount("tmpfs", folder_.constData(), "tmpfs", 0, options.constData()) != 0)
        failure_ = QString::fromLocal8Bit(std::strerror(errno));
    else
        mounted_ = true;
}

SmallFileSystem::~SmallFileSystem()
{
    if (mounted_)
        ::umount2(folder_.constData(), MNT_DETACH);
}

bool fill(const QString &folder, qint64 left)
{
    QFile filler(QDir(folder).filePath(QStringLiteral("filler")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(1024, 'f');
    // Free space is asked anew before each block, and Unbuffered sends every write straight to the
    // kernel so that the answer keeps up.
    while (QStorageInfo(folder).bytesAvailable() > left) {
        if (filler.write(block) != block.size())
            return false;
    }
    return true;
}

QStringList entries(const QString &folder)
{
    QStringList listed;
    QDirIterator it(folder, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        struct stat status {};
        ::lstat(QFile::encodeName(entry.filePath()).constData(), &status);
        // The type is in octal, 100000 for a regular file and 120000 for a link, which lstat does
        // not follow.
        listed << QStringLiteral("%1 %2").arg(entry.fileName()).arg(status.st_mode & S_IFMT, 0, 8);
    }
    listed.sort();
    return listed;
}

QString zeroDevice(const QString &folder)
{
    const QString node = QDir(folder).filePath(QStringLiteral("zero"));
    if (::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, makedev(1, 5)) == 0)
        return node;
    return QStringLiteral("/dev/zero");
}

OtherUser::OtherUser(const QStringList &given)
{
    if (::geteuid() != 0)
        return;
    // After a first failure the remaining paths keep their owner.
    for (const QString &path : given)
        acting_ = acting_ && ::lchown(QFile::encodeName(path).constData(), kNobody, kNobody) == 0;
    ::setfsuid(kNobody);
    // setfsuid answers with the user before, so a second call tells whether
    // the first took.
    acting_ = acting_ && static_cast<uid_t>(::setfsuid(kNobody)) == kNobody;
}

OtherUser::~OtherUser()
{
    if (::geteuid() == 0)
        ::setfsuid(0);
}

ClosedFolder::ClosedFolder(const QString &folder, const QString &file)
    : folder_(folder)
{
    if (::geteuid() != 0) {
        QFile::setPermissions(folder_, QFile::ReadOwner | QFile::ExeOwner);
        return;
    }
    // Set while still root: once the thread acts as nobody, it may not change the mode of a folder
    // nobody does not own.
    QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                       | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    user_.emplace(QStringList{file});
    // Nobody must reach the file.
    struct stat status {};
    saving_ = user_->acting() && ::stat(QFile::encodeName(file).constData(), &status) == 0;
}

ClosedFolder::~ClosedFolder()
{
    // As root there is nothing to do here: user_ is destroyed after this body and switches the
    // user back.
    if (::geteuid() != 0)
        QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool ClosedFolder::closed() const
{
    return ::geteuid() != 0 || saving_;
}
