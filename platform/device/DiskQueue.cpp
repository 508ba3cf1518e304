/*
 * Runs batches of steps on one worker thread, which Add starts when there is none and Stop ends.
 * Work takes the oldest batch, runs it without the mutex and folds its result into the outcome
 * that TakeOutcome hands over. One condition variable carries every signal: new work, a finished
 * batch and the request to stop.
 */
#include "platform/device/DiskQueue.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace orvane {
namespace {

struct Batch {
    QStringList files;
    std::vector<DiskQueue::Step> steps;
};

std::mutex mutex;
std::condition_variable changed;
std::deque<Batch> pending;
/// The files of the batch that runs; empty while none does.
QStringList running;
bool isRunning = false, isStopping = false;
std::optional<DiskQueue::Outcome> outcome;
QStringList errors;
bool wasOutOfStorage = false;
std::thread worker;
std::thread::id workerId;

void Work() {
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [] { return isStopping || !pending.empty(); });
        // A request to stop does not end the loop by itself: what is still queued runs first, so
        // Stop loses no write.
        if (pending.empty()) return;
        const Batch batch = std::move(pending.front());
        pending.pop_front();
        isRunning = true;
        running = batch.files;
        // Steps run unlocked, since NoteError takes the same mutex and Add must not wait for the
        // disk.
        lock.unlock();
        bool succeeded = true;
        for (const DiskQueue::Step& step : batch.steps) {
            if (!(succeeded = step())) break;
        }
        lock.lock();
        isRunning = false;
        running.clear();
        if (!outcome) outcome.emplace();
        // This comes before ok is lowered, so a second failed batch finds it false and leaves the
        // first cause in place.
        if (!succeeded && outcome->ok) outcome->cause = errors.value(0);
        outcome->ok = outcome->ok && succeeded;
        outcome->errors += std::exchange(errors, {});
        outcome->outOfStorage = outcome->outOfStorage || std::exchange(wasOutOfStorage, false);
        changed.notify_all();
    }
}

}  // namespace

void DiskQueue::Add(QStringList files, std::vector<Step> steps) {
    const std::lock_guard lock(mutex);
    if (!worker.joinable()) {
        isStopping = false;
        worker = std::thread(Work);
        workerId = worker.get_id();
    }
    // A queued batch for {a} goes when {a, b} arrives, but one for {a, b} stays when only {a}
    // does. The running batch has left this list and is not touched.
    std::erase_if(pending, [&](const Batch& older) {
        return std::ranges::all_of(older.files,
                                   [&](const QString& file) { return files.contains(file); });
    });
    pending.push_back({std::move(files), std::move(steps)});
    changed.notify_all();
}

void DiskQueue::Settle() {
    // The writing thread would wait here for its own batch to end, and so forever.
    if (IsWriting()) return;
    std::unique_lock lock(mutex);
    changed.wait(lock, [] { return pending.empty() && !isRunning; });
}

void DiskQueue::Settle(const QString& file) {
    if (IsWriting()) return;
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] {
        return !running.contains(file) && std::ranges::none_of(pending, [&](const Batch& batch) {
            return batch.files.contains(file);
        });
    });
}

void DiskQueue::Stop() {
    {
        const std::lock_guard lock(mutex);
        isStopping = true;
        changed.notify_all();
    }
    if (worker.joinable()) worker.join();
    workerId = {};
}

std::optional<DiskQueue::Outcome> DiskQueue::TakeOutcome() {
    const std::lock_guard lock(mutex);
    return std::exchange(outcome, std::nullopt);
}

bool DiskQueue::IsWriting() { return std::this_thread::get_id() == workerId; }

void DiskQueue::NoteError(const QString& error, bool isOutOfStorage) {
    // Only the writing thread calls this, while it runs a batch and so holds no lock.
    const std::lock_guard lock(mutex);
    errors.append(error);
    wasOutOfStorage = wasOutOfStorage || isOutOfStorage;
}

}  // namespace orvane
