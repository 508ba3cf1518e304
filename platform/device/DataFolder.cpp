#include "platform/device/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QStandardPaths>
#include <csignal>
#include <cstdio>

#include "platform/device/DiskQueue.h"
#include "platform/engine/Log.h"

namespace orvane {

// Beyond a file-size limit (a quota, ulimit -f) a write then fails as on a full disk, which keeps
// the last save, instead of ending the game. Set as the program loads, since Qt writes caches of
// its own before any folder is opened.
[[maybe_unused]] const bool kIgnoresFileSizeSignal = std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;

DataFolder::DataFolder(const QString& path) {
    DiskQueue::Settle();
    const QString standard =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/orvane";
    path_ = QDir(path.isEmpty() ? standard : path).absolutePath();
    error_.clear();
    QDir().mkpath(path_);
    // The kernel drops this lock with the process, so a killed game never leaves a stale one.
    lock_ = ::open(QFile::encodeName(File("lock")), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
    if (lock_ < 0) {
        error_ = QString("Cannot use the data folder %1: %2.").arg(path_, qt_error_string(errno));
    } else if (::flock(lock_, LOCK_EX | LOCK_NB) != 0) {
        error_ = QString(
                     "Another game is running on the data folder %1. Close it, or give this "
                     "one a folder of its own with --data-dir.")
                     .arg(path_);
    }
}

DataFolder::~DataFolder() {
    DiskQueue::Stop();
    if (lock_ >= 0) ::close(lock_);
}

bool DataFolder::Exists(const QString& name) {
    DiskQueue::Settle(name);
    return error_.isEmpty() && QFileInfo::exists(File(name));
}

std::optional<QByteArray> DataFolder::Read(const QString& name) {
    if (!error_.isEmpty()) return std::nullopt;
    DiskQueue::Settle(name);
    QFile file(File(name));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

bool DataFolder::Write(const QString& name, const QByteArray& bytes) {
    if (!error_.isEmpty()) return false;
    if (DiskQueue::IsWriting()) return WriteNow(name, bytes);
    // Its failure is logged, and costs no save of the player's progress.
    DiskQueue::Add({name}, {[name, bytes] { return WriteNow(name, bytes) || true; }});
    return true;
}

bool DataFolder::WriteNow(const QString& name, const QByteArray& bytes) {
    const QString draft = name + ".tmp";
    if (!ClearWay(draft) || !ClearWay(name)) return false;
    QFile file(File(draft));
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered,
                  QFile::ReadOwner | QFile::WriteOwner) &&
        file.write(bytes) == bytes.size() && ::fsync(file.handle()) == 0 && Move(draft, name)) {
        return true;
    }
    Report(name, errno);
    file.remove();
    return false;
}

bool DataFolder::ClearWay(const QString& name) {
    struct stat status {};
    if (::lstat(QFile::encodeName(File(name)), &status) != 0) return true;
    if (S_ISREG(status.st_mode) || S_ISLNK(status.st_mode)) return true;
    if (const auto aside = KeepAside(name)) {
        Log::Warning("Something that was no file stood in the place of " + File(name) +
                     "; it is kept as " + *aside + ".");
        return true;
    }
    const QString error = QString(
                              "%1 is in the way of a file of the game, and cannot be moved "
                              "aside: %2.")
                              .arg(File(name), qt_error_string(errno));
    DiskQueue::IsWriting() ? DiskQueue::NoteError(error) : Log::Error(error);
    return false;
}

void DataFolder::Report(const QString& name, int error) {
    const bool isOutOfStorage = error == ENOSPC || error == EDQUOT || error == EFBIG;
    const QString text = QString("Cannot write %1: %2.").arg(File(name), qt_error_string(error));
    DiskQueue::IsWriting() ? DiskQueue::NoteError(text, isOutOfStorage) : Log::Error(text);
}

std::optional<QString> DataFolder::KeepAside(const QString& name) {
    if (!Exists(name)) return std::nullopt;
    QString aside = name + ".damaged";
    for (int n = 2; Exists(aside); ++n) aside = name + ".damaged" + QString::number(n);
    if (!Move(name, aside)) return std::nullopt;
    return aside;
}

bool DataFolder::Remove(const QString& name) {
    DiskQueue::Settle();
    return QFile::remove(File(name));
}

bool DataFolder::Move(const QString& from, const QString& to) {
    if (!error_.isEmpty()) return false;
    DiskQueue::Settle();
    if (!ClearWay(to)) return false;
    if (std::rename(QFile::encodeName(File(from)), QFile::encodeName(File(to))) != 0) return false;
    // The order of two moves survives a power cut only if the folder is synced between them.
    const int folder = ::open(QFile::encodeName(path_), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

}  // namespace orvane
