// SPDX-License-Identifier: GPL-3.0-or-later
// Writing an output whole or not at all, with the system calls themselves: Qt's file classes
// give their reasons in English for the commonest errors (a full disk among them) and do not
// report a failed sync.
#include "tools/sheet/output_file.h"

#include "platform/translation.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qsizetype BufferSize = 256 << 10;

QByteArray Bytes(const QString& name)
{
    return QFile::encodeName(name);
}

// The folder part and the name part of a path, as the system splits it.
std::pair<QByteArray, QByteArray> Split(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return {QByteArray("."), path};
    return {slash == 0 ? QByteArray("/") : path.left(slash), path.mid(slash + 1)};
}

// The file that `path` names once its symbolic links are followed, with its folder's real path:
// also for a file still to be made, and for a link that points at one.
QByteArray RealPath(QByteArray path)
{
    for (int hop = 0; hop < 40; ++hop) {
        char target[4096];
        const ssize_t size = readlink(path.constData(), target, sizeof target);
        if (size < 0 || size >= ssize_t(sizeof target))
            break;
        const QByteArray to(target, size);
        path = to.startsWith('/') ? to : Split(path).first + '/' + to;
    }
    const auto [folder, name] = Split(path);
    char real[PATH_MAX];
    if (!realpath(folder.constData(), real))
        return path;
    const QByteArray base(real);
    return (base == "/" ? base : base + '/') + name;
}

bool Alive(pid_t pid)
{
    return pid > 0 && (kill(pid, 0) == 0 || errno != ESRCH);
}

// Whether `path` is a run's work that may be removed: this user's, a folder or a file with no
// other name (a hard link would be someone's file under another name), and locked by nobody (it
// is opened for the test, then closed).
bool Removable(const QByteArray& path, bool folder)
{
    struct stat info { };
    if (lstat(path.constData(), &info) != 0 || info.st_uid != geteuid()
        || !(folder ? S_ISDIR(info.st_mode) : S_ISREG(info.st_mode) && info.st_nlink == 1))
        return false;
    const int fd = open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | (folder ? O_DIRECTORY : 0));
    if (fd < 0)
        return false;
    const bool free = flock(fd, LOCK_EX | LOCK_NB) == 0;
    close(fd);
    return free;
}

// The number of this process's file descriptor that `path` names (/dev/stdout, /dev/fd/3,
// /proc/self/fd/1, or a link to one of them); -1 for any other path. Such a name is the open file
// itself, with its offset and its append mode: replacing the file it leads to would lose what the
// caller's `>>` keeps.
int OwnDescriptor(QByteArray path)
{
    char own[PATH_MAX];
    if (!realpath("/proc/self/fd", own))
        return -1;
    for (int hop = 0; hop < 40; ++hop) {
        const auto [folder, name] = Split(path);
        char real[PATH_MAX];
        if (realpath(folder.constData(), real) && qstrcmp(real, own) == 0) {
            bool number = false;
            const int fd = name.toInt(&number);
            return number && fd >= 0 ? fd : -1;
        }
        char target[4096];
        const ssize_t size = readlink(path.constData(), target, sizeof target);
        if (size < 0 || size >= ssize_t(sizeof target))
            break;
        const QByteArray to(target, size);
        path = to.startsWith('/') ? to : folder + '/' + to;
    }
    return -1;
}

}  // namespace

QString SystemErrorText(int error)
{
    char buffer[256];
    // The GNU form: the text may be a constant of the library rather than the buffer.
    const char* text = strerror_r(error, buffer, sizeof buffer);
    return QString::fromLocal8Bit(text);
}

bool FileIdentity::operator==(const FileIdentity& other) const
{
    if (exists != other.exists)
        return false;
    return device == other.device && inode == other.inode && (exists || path == other.path);
}

FileIdentity IdentityOf(const QString& name)
{
    FileIdentity identity;
    struct stat info { };
    if (name.isEmpty() ? fstat(STDOUT_FILENO, &info) == 0 : stat(Bytes(name).constData(), &info) == 0) {
        identity.exists = true;
        identity.device = info.st_dev;
        identity.inode = info.st_ino;
    } else if (!name.isEmpty()) {
        // Its folder by what it is, not by its path: a folder mounted at two places (a bind mount)
        // has two real paths.
        const auto [folder, file] = Split(RealPath(Bytes(name)));
        struct stat place { };
        if (stat(folder.constData(), &place) == 0) {
            identity.device = place.st_dev;
            identity.inode = place.st_ino;
            identity.path = file;
        } else {
            identity.path = folder + '/' + file;
        }
    }
    return identity;
}

QString RealTarget(const QString& name)
{
    return QFile::decodeName(RealPath(Bytes(name)));
}

QString ShownName(const QString& name)
{
    const QString clean = QDir::cleanPath(name);
    return IdentityOf(clean) == IdentityOf(name) ? clean : name;
}

namespace {

// The start of the work names beside a file named `name`: the name and the work mark. Where the
// whole would not fit in a name of the folder (255 bytes, with room for the process's number), the
// name is cut and followed by a digest of it, so that two long names cut alike stay apart.
QString WorkPrefix(const QString& name)
{
    constexpr qsizetype Longest = 255 - 10;
    const QString mark = QString::fromUtf16(WorkMark);
    if (QFile::encodeName(name + mark).size() <= Longest)
        return name + mark;
    const QString digest
        = u'~' + QString::fromLatin1(QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(8));
    QString cut = name;
    while (!cut.isEmpty() && (QFile::encodeName(cut + digest + mark).size() > Longest || cut.back().isHighSurrogate()))
        cut.chop(1);
    return cut + digest + mark;
}

}  // namespace

QString WorkName(const QString& target)
{
    const qsizetype slash = target.lastIndexOf(u'/');
    return target.left(slash + 1) + WorkPrefix(target.mid(slash + 1))
        + QString::number(QCoreApplication::applicationPid());
}

void HoldWork(int fd)
{
    // Where the file system has no locks, leftovers are only removed once their process is gone.
    flock(fd, LOCK_EX | LOCK_NB);
}

void RemoveLeftovers(const QString& target, const std::function<bool(const QString&)>& ownFolder)
{
    const QFileInfo info(target);
    const QString prefix = WorkPrefix(info.fileName());
    const QDir folder = info.absoluteDir();
    // Compared as they are: a name filter would read the target's "[", "*" or "?" as patterns.
    for (const QFileInfo& entry :
        folder.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        if (!entry.fileName().startsWith(prefix))
            continue;
        bool number = false;
        const qint64 pid = entry.fileName().mid(prefix.size()).toLongLong(&number);
        if (!number || pid <= 0 || Alive(pid_t(pid)) || entry.isSymLink())
            continue;
        const QByteArray path = Bytes(entry.absoluteFilePath());
        if (entry.isDir()) {
            if (ownFolder && Removable(path, true) && ownFolder(entry.absoluteFilePath()))
                QDir(entry.absoluteFilePath()).removeRecursively();
        } else if (Removable(path, false)) {
            unlink(path.constData());
        }
    }
}

OutputFile::OutputFile(const QString& target, const QString& shown)
    : fTarget(target), fShown(!shown.isEmpty()    ? shown
                               : target.isEmpty() ? Tr("Sheet", "la sortie standard")
                                                  : QFileInfo(target).absoluteFilePath())
{
}

OutputFile::~OutputFile()
{
    if (!fCommitted)
        Drop();
}

void OutputFile::Drop()
{
    if (fFd >= 0 && fKind != Kind::StandardOutput)
        ::close(fFd);
    fFd = -1;
    if (!fWork.isEmpty())
        unlink(fWork.constData());
    fWork.clear();
}

bool OutputFile::Failed(int error)
{
    return Failed(SystemErrorText(error));
}

bool OutputFile::Failed(const QString& reason)
{
    if (fError.isEmpty()) {
        fError = reason;
        setErrorString(reason);
    }
    return false;
}

bool OutputFile::Open()
{
    struct stat info { };
    const QByteArray target = Bytes(fTarget);
    const bool exists = !fTarget.isEmpty() && stat(target.constData(), &info) == 0;
    const int missing = exists ? 0 : errno;
    const int descriptor = fTarget.isEmpty() ? STDOUT_FILENO : OwnDescriptor(target);
    if (descriptor >= 0) {
        fKind = Kind::StandardOutput;
        fFd = descriptor;
        fSync = fstat(fFd, &info) == 0 && S_ISREG(info.st_mode);
    } else if (!exists && missing != ENOENT) {
        // A name the system cannot follow (a loop of symbolic links, a name too long) is refused as
        // opening it would be, rather than replaced by a file of its own.
        return Failed(missing);
    } else if (exists && S_ISDIR(info.st_mode)) {
        return Failed(Tr("Sheet", "c’est un dossier"));
    } else if (exists && !S_ISREG(info.st_mode)) {
        // A device or a pipe: renaming a finished file over it would replace the device itself.
        fKind = Kind::Stream;
        fFd = ::open(target.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        if (fFd < 0)
            return Failed(errno);
    } else if (exists && faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0) {
        // A file its owner made read-only is not replaced behind its back, as the folder would let it.
        return Failed(errno);
    } else {
        fKind = Kind::Staged;
        fSync = true;
        fReal = RealPath(QFileInfo(fTarget).isRelative() ? Bytes(QDir::current().filePath(fTarget)) : target);
        RemoveLeftovers(QFile::decodeName(fReal));
        // An unnamed file first, which nothing can leave behind; else a named one, locked.
        fFd = ::open(Split(fReal).first.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        fUnnamed = fFd >= 0;
        if (!fUnnamed) {
            if (errno == ENOENT || errno == ENOTDIR || errno == EACCES || errno == EROFS)
                return Failed(errno);
            const QByteArray work = Bytes(WorkName(QFile::decodeName(fReal)));
            if (Removable(work, false))
                unlink(work.constData());  // this process's number, from a process long gone
            fFd = ::open(work.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fFd < 0)
                return Failed(errno);
            fWork = work;
            HoldWork(fFd);
        }
        // A file replaced keeps its permissions, and its owner and group where the system lets them
        // be given (the group to one of its members, the owner by root), so that a file in a shared
        // folder stays open to those it was open to.
        if (exists) {
            const bool kept = fchown(fFd, info.st_uid, info.st_gid) == 0 || fchown(fFd, uid_t(-1), info.st_gid) == 0;
            Q_UNUSED(kept);  // else the user's own, as a new file is
            fchmod(fFd, info.st_mode & 07777);
        }
        struct stat written { };
        if (fstat(fFd, &written) == 0) {
            fDevice = written.st_dev;
            fInode = written.st_ino;
        }
    }
    fBuffer.reserve(BufferSize);
    return QIODevice::open(QIODevice::WriteOnly) || Failed(Tr("Sheet", "ouverture refusée"));
}

qint64 OutputFile::writeData(const char* data, qint64 size)
{
    if (!fError.isEmpty() || fFd < 0)
        return -1;
    if (fBuffer.size() + size > BufferSize && !Drain())
        return -1;
    // Large enough to go as it is.
    if (size >= BufferSize)
        return WriteAll(data, size) ? size : -1;
    fBuffer.append(data, size);
    return size;
}

bool OutputFile::Drain()
{
    if (!WriteAll(fBuffer.constData(), fBuffer.size()))
        return false;
    fBuffer.resize(0);
    return true;
}

bool OutputFile::WriteAll(const char* at, qint64 left)
{
    while (left > 0) {
        const ssize_t written = ::write(fFd, at, std::size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return Failed(errno);
        }
        // A short write is followed by another, which says why it stopped.
        at += written;
        left -= written;
    }
    return true;
}

bool OutputFile::Prepare()
{
    if (fPrepared)
        return fError.isEmpty();
    fPrepared = true;
    if (!fError.isEmpty() || fFd < 0 || !Drain())
        return Failed(Tr("Sheet", "écriture interrompue"));
    // A regular file: what the system still holds in memory goes to the disk, where a full disk or
    // a lost connection (NFS) may refuse it only now.
    if (fSync && fsync(fFd) != 0 && errno != EINVAL)
        return Failed(errno);
    if (fKind == Kind::StandardOutput)
        return true;
    if (fUnnamed) {
        const QByteArray work = Bytes(WorkName(QFile::decodeName(fReal)));
        if (Removable(work, false))
            unlink(work.constData());
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fFd);
        if (linkat(AT_FDCWD, self.constData(), AT_FDCWD, work.constData(), AT_SYMLINK_FOLLOW) != 0
            && linkat(fFd, "", AT_FDCWD, work.constData(), AT_EMPTY_PATH) != 0)
            return Failed(errno);
        fWork = work;
    }
    // Some file systems (NFS) report a refused write only when the file is closed.
    const int fd = fFd;
    fFd = -1;
    if (::close(fd) != 0 && errno != EINTR)
        return Failed(errno);
    return true;
}

bool OutputFile::Commit()
{
    if (!Prepare())
        return false;
    QIODevice::close();
    if (fKind == Kind::Staged) {
        // Another output of the run whose target is this one under another name (a folder mounted
        // twice, a file system blind to case) took the same work name: neither is the file to keep.
        struct stat work { };
        if (lstat(fWork.constData(), &work) != 0 || work.st_dev != fDevice || work.st_ino != fInode)
            return Failed(Tr("Sheet",
                "son fichier provisoire %1 a été remplacé par un autre\u00a0: une autre sortie "
                "de la commande va sans doute au même fichier")
                              .arg(QFile::decodeName(fWork)));
        if (rename(fWork.constData(), fReal.constData()) != 0)
            return Failed(errno);
        fWork.clear();
        // The new name on the disk too; a folder that cannot be synced is no reason to fail.
        const int folder = ::open(Split(fReal).first.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder >= 0) {
            fsync(folder);
            ::close(folder);
        }
    }
    fCommitted = true;
    return true;
}
