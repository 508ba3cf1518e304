/*
 * Runs routines by polling: a wait is a condition that WaitFor stores in the promise, tested at
 * once by the awaiter and then by each Step until it holds and the coroutine resumes. Stopping
 * only sets a flag, which the promise reads through a pointer; the coroutine's frame is freed with
 * its Routine.
 */
#include "platform/engine/Routine.h"

namespace orvane {
namespace {

// Sums of frame times fall a hair short of the whole they stand for.
constexpr double kTimeTolerance = 1e-9;

}  // namespace

Wait NextFrame() {
    return {[frame = Time::Frame()] { return Time::Frame() > frame; }};
}

Wait Seconds(double seconds) {
    // For an end of 2.0 the limit is 1.999999999, so a sum of 1.9999999999 passes.
    return {[frame = Time::Frame(), end = Time::Now() + seconds - kTimeTolerance] {
        return Time::Frame() > frame && Time::Now() >= end;
    }};
}

Wait RealSeconds(double seconds) {
    return {[end = Time::Real() + seconds - kTimeTolerance] { return Time::Real() >= end; }};
}

Wait UntilOwn(std::function<bool()> condition) { return {std::move(condition)}; }

OthersWait WaitForOthers(std::function<bool()> arrived, double realSeconds, Action onTimeOut) {
    Q_ASSERT(arrived && onTimeOut);
    OthersWait wait;
    wait.isOver = [arrived = std::move(arrived), limit = RealSeconds(realSeconds),
                   onTimeOut = std::move(onTimeOut), timedOut = wait.timedOut_] {
        // Copies of the wait share this flag. It is set before the callback runs, so the callback
        // runs once and later tests end here.
        if (*timedOut) return true;
        if (arrived()) return true;
        if (!limit.isOver()) return false;
        *timedOut = true;
        onTimeOut();
        return true;
    };
    return wait;
}

OthersWait WaitForOthers(std::function<bool()> arrived, double realSeconds, Routine onTimeOut) {
    Q_ASSERT(arrived);
    // A Wait is copied, a routine is not: the copies share it, and step it once the time is up.
    auto following = std::make_shared<Routine>(std::move(onTimeOut));
    auto stopped = std::make_shared<bool>(false);
    OthersWait wait = WaitForOthers(std::move(arrived), realSeconds, [] {});
    wait.isOver = [isOver = std::move(wait.isOver), timedOut = wait.timedOut_, following, stopped] {
        // The routine is first stepped after the deadline, and the wait then lasts until that
        // routine ends.
        return isOver() && (!*timedOut || following->Step(*stopped));
    };
    return wait;
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Routine& nested) {
    // Passes on the outer routine's flag at every test, so stopping the outer one stops the nested
    // one too.
    return WaitFor([this, &nested] { return nested.Step(*stopped_); });
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(RoutineHandle& running) {
    return WaitFor([&running] { return !running.IsRunning(); });
}

Routine::promise_type::Awaiter Routine::promise_type::WaitFor(std::function<bool()> isOver) {
    isOver_ = std::move(isOver);
    return {this};
}

bool Routine::promise_type::MayGoOn() const {
    // Asked twice: testing the wait runs a nested routine, which may stop this one.
    return !IsCancelled() && (!isOver_ || isOver_()) && !IsCancelled();
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool Routine::Step(const bool& stopped) {
    promise_type& promise = handle_.promise();
    // Must come before MayGoOn, which reads the flag through this pointer.
    promise.stopped_ = &stopped;
    if (!handle_.done() && promise.MayGoOn()) handle_.resume();
    // A cancelled routine counts as ended although its coroutine is still suspended midway.
    return handle_.done() || promise.IsCancelled();
}

bool RoutineHandle::IsRunning() const {
    const auto running = running_.lock();
    return running && !running->stopped;
}

void RoutineHandle::Stop() const {
    if (const auto running = running_.lock()) running->stopped = true;
}

}  // namespace orvane
