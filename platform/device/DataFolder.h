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

    // Each of these waits for the writes of DiskQueue, except on its own thread.
    static bool Exists(const QString& name);
    static std::optional<QByteArray> Read(const QString& name);
    /// Replaces the file, readable by its owner only. A kill, a power cut or a full disk leaves the
    /// old content or the new, never a mixture.
    static bool Write(const QString& name, const QByteArray& bytes);
    /// Moves a damaged file, if there is one, to a name of its own that nothing writes; gives that
    /// name.
    static std::optional<QString> KeepAside(const QString& name);
    static bool Remove(const QString& name);
    /// Puts one file in the place of another, in one step.
    static bool Move(const QString& from, const QString& to);

private:
    static inline QString path_;
    int lock_ = -1;
    static inline QString error_;
};

}  // namespace orvane
