// SPDX-License-Identifier: GPL-3.0-or-later
// Where the command's bytes go, the same way for every output: a sheet, its key file, each file of
// an AMC project. A regular file (or a new one) is written beside its target and takes the
// target's name in one step, once it is complete and on the disk; until then the target stays as
// it was. Standard output, a pipe or a device is written as it comes. Every write, the last
// flush, the sync and the renaming are checked; the first refusal is kept with the system's
// reason, in the user's language.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <sys/types.h>

#include <functional>

// The system's text for an error number, in the user's language as the C library gives it.
QString SystemErrorText(int error);

// What a name designates: two names of one file (a symbolic link, a linked folder, a hard link)
// have the same identity, and so have two names of a file still to be made in one folder.
struct FileIdentity {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    QByteArray path;  // for a file still to be made: its name, `device` and `inode` being its folder's
    bool operator==(const FileIdentity& other) const;
};
// `name` empty: standard output.
FileIdentity IdentityOf(const QString& name);
// The file an absolute `name` designates as the system takes it: its folder's real path (a "link/.."
// goes where the link leads, then up) and its name, a symbolic link as the name followed.
QString RealTarget(const QString& name);
// An absolute `name` as a message gives it: cleaned of "." and "..", unless the cleaned name would be
// another file (a symbolic link before a "..").
QString ShownName(const QString& name);

// What follows a target's name in the name of a run's work beside it.
inline constexpr char16_t WorkMark[] = u".rivulon2-partiel-";
// The name of this process's work beside `target` ("<target>.rivulon2-partiel-<pid>").
QString WorkName(const QString& target);
// Removes what an earlier run of the command, stopped before it could clean up (SIGKILL, a second
// Ctrl+C), left beside `target` under its work name: a file, or a folder that `ownFolder` says is
// the command's own work, whose process is gone, that no process holds locked, and that belongs to
// this user; nothing else, whatever its name.
void RemoveLeftovers(const QString& target, const std::function<bool(const QString&)>& ownFolder = nullptr);
// Locks `fd` (a file or a folder being written) for as long as it stays open, so that
// RemoveLeftovers of another run leaves it alone.
void HoldWork(int fd);

class OutputFile : public QIODevice {
public:
    // `target`: the file to write; empty for standard output. `shown`: its name in messages (the
    // target as given, made absolute), when it differs from `target`.
    explicit OutputFile(const QString& target, const QString& shown = QString());
    ~OutputFile() override;  // what was not committed is dropped
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // False, with Error(), when the output cannot be made.
    bool Open();
    // Writes what is held, syncs it and gives the file a name of its own beside the target:
    // after it only the renaming is left.
    bool Prepare();
    // The target's name, in one step (a regular file); the end of a stream. Prepares first if needed.
    bool Commit();

    const QString& Name() const { return fShown; }
    // Whether the file is written beside its target, which stays as it was until Commit.
    bool Replaces() const { return fKind == Kind::Staged; }
    // Why the output failed; empty while it has not.
    const QString& Error() const { return fError; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool Failed(int error);
    bool Failed(const QString& reason);
    bool Drain();
    bool WriteAll(const char* data, qint64 size);
    void Drop();

    enum class Kind { StandardOutput, Stream, Staged };
    QString fTarget, fShown;
    QByteArray fReal;   // the file the target names, links followed
    QByteArray fWork;   // its temporary name beside it, once it has one
    dev_t fDevice = 0;  // the file written, which that name must still name when it takes the target's
    ino_t fInode = 0;
    Kind fKind = Kind::Staged;
    int fFd = -1;
    bool fSync = false;  // a regular file: synced before it is complete
    bool fUnnamed = false;
    bool fPrepared = false, fCommitted = false;
    QByteArray fBuffer;
    QString fError;
};
