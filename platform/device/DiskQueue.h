#pragma once

#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace orvane {

/// Writes the data folder's files away from the main thread, whose frames a busy disk would
/// otherwise hold up by tens of milliseconds. Batches run one after another, in the order given;
/// the first step of a batch that fails skips the rest of it, so a batch ordered to survive a kill
/// at any step stays so.
class DiskQueue {
public:
    using Step = std::function<bool()>;
    /// How the batches that ended since it was last taken went.
    struct Outcome {
        bool ok = true;
        QStringList errors;
        /// The first error of the first batch that failed: what stands in the way of its files,
        /// rather than a file of another batch that is written as best it can.
        QString cause;
        /// A write failed for want of room on the disk, or beyond a limit of file size.
        bool outOfStorage = false;
    };

    /// Returns at once. A batch that has not begun is dropped when a newer one writes all of its
    /// files, since the newer one holds everything that it would have stored.
    static void Add(QStringList files, std::vector<Step> steps);
    /// Waits until every batch has run. On the writing thread itself it returns at once.
    static void Settle();
    /// Waits until no batch that writes that file is queued or running.
    static void Settle(const QString& file);
    /// Settles and ends the writing thread; the next batch starts another.
    static void Stop();
    /// None when no batch ended since the last call.
    static std::optional<Outcome> TakeOutcome();

    /// Whether the caller is the writing thread.
    static bool IsWriting();
    /// Keeps an error of the writing thread for TakeOutcome.
    static void NoteError(const QString& error, bool isOutOfStorage = false);
};

}  // namespace orvane
