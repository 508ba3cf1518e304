#pragma once

#include <QString>
#include <optional>

namespace orvane {

/// The folder of everything that the game keeps, held by one running game at a time.
class DataFolder {
public:
    /// Creates and locks the folder; an empty path means the user's standard place.
    explicit DataFolder(const QString& path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;

    /// Why the folder cannot be used; empty when it can. An unusable folder reads as empty and
    /// refuses every write, so that the game goes on and can say so in its window.
    static const QString& Error() { return error_; }

    static const QString& Path() { return path_; }
    static QString File(const QString& name) { return path_ + '/' + name; }

    // These two wait for the queued writes of that file, except on the writing thread.
    static bool Exists(const QString& name);
    static std::optional<QByteArray> Read(const QString& name);
    /// Replaces the file, readable by its owner only. A kill, a power cut or a full disk leaves the
    /// old content or the new, never a mixture. On the writing thread it writes at once and tells
    /// whether that went well; elsewhere it queues the write, so that no frame waits for the disk,
    /// and tells whether the folder can be used.
    static bool Write(const QString& name, const QByteArray& bytes);
    /// Moves a damaged file, if there is one, to a name of its own that nothing writes; gives that
    /// name. A folder, say, in the way of a file is moved aside so too.
    static std::optional<QString> KeepAside(const QString& name);
    // These wait for every queued write, except on the writing thread.
    static bool Remove(const QString& name);
    /// Puts one file in the place of another, in one step.
    static bool Move(const QString& from, const QString& to);

private:
    static bool WriteNow(const QString& name, const QByteArray& bytes);
    /// Moves aside whatever stands where a file must go and is no file; false when it cannot.
    static bool ClearWay(const QString& name);
    /// Says why the file cannot be written, as the log and the player are told.
    static void Report(const QString& name, int error);

    static inline QString path_;
    int lock_ = -1;
    static inline QString error_;
};

}  // namespace orvane
