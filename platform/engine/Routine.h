#pragma once

#include <coroutine>
#include <memory>
#include <type_traits>

#include "platform/engine/Task.h"
#include "platform/engine/Time.h"

/// The one way to wait in a routine: for a Wait, another Routine, a RoutineHandle or a Task.
/// g++ 12 frees temporaries of a co_await expression twice, so the awaited thing gets a name first.
#define AWAIT(...)                    \
    do {                              \
        auto awaited = (__VA_ARGS__); \
        co_await awaited;             \
    } while (false)

namespace orvane {

/// A condition that a routine waits for. It is tested at once and then once a frame.
struct Wait {
    std::function<bool()> isOver;
};

Wait NextFrame();
/// Waits game time, and at least a frame.
Wait Seconds(double seconds);
/// Waits real time; no time at all for 0.
Wait RealSeconds(double seconds);
/// Waits for what this device decides by itself: its own screens, input, files and timers. What
/// another device or the server decides may never come, and is waited on through WaitForOthers.
Wait UntilOwn(std::function<bool()> condition);

class Routine;
class RoutineHandle;

/// A wait on others, awaited like any Wait. Copies share how it ended.
class OthersWait : public Wait {
public:
    /// True once the deadline has passed without the awaited thing; what follows has then run.
    bool TimedOut() const { return *timedOut_; }

private:
    friend OthersWait WaitForOthers(std::function<bool()>, double, Action);
    friend OthersWait WaitForOthers(std::function<bool()>, double, Routine);
    std::shared_ptr<bool> timedOut_ = std::make_shared<bool>(false);
};

/// The one way to wait on what another device or the server decides, which may never come: the
/// wait ends once `arrived` holds, or else after `realSeconds`, when `onTimeOut` runs first (to the
/// end, if it is a routine), so that the player goes on without the others. It is tested at once
/// and then once a frame; `arrived` is not asked again after the deadline.
OthersWait WaitForOthers(std::function<bool()> arrived, double realSeconds, Action onTimeOut);
OthersWait WaitForOthers(std::function<bool()> arrived, double realSeconds, Routine onTimeOut);

/// A coroutine on the main loop. It does nothing until a component starts it or a routine awaits
/// it. Take arguments by value, and never make a capturing lambda a coroutine.
///
/// A routine that is a member function of a scene object also ends when that object is destroyed,
/// whoever runs it; a routine that awaited it then goes on.
class [[nodiscard]] Routine {
public:
    class promise_type {
    public:
        promise_type() = default;
        // Sees the routine's object, if it has one. g++ 12 passes that only to an unconstrained
        // forwarding reference.
        template <class First, class... Rest>
        promise_type(First&& first, Rest&&...) {
            if constexpr (std::is_convertible_v<decltype(&first), const QObject*>) {
                self_ = const_cast<QObject*>(static_cast<const QObject*>(&first));
                hasSelf_ = true;
            }
        }

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        struct Awaiter {
            promise_type* promise;
            bool await_ready() const { return promise->MayGoOn(); }
            void await_suspend(std::coroutine_handle<>) const {}
            void await_resume() const {}
        };

        // Only lvalues, so that a bare co_await of a temporary does not compile.
        Awaiter await_transform(Wait& wait) { return WaitFor(std::move(wait.isOver)); }
        Awaiter await_transform(Routine& nested);
        Awaiter await_transform(RoutineHandle& running);
        template <class T>
        Awaiter await_transform(Task<T>& task) {
            return WaitFor([&task] { return task.IsDone(); });
        }

    private:
        friend class Routine;
        Awaiter WaitFor(std::function<bool()> isOver);
        bool IsCancelled() const { return *stopped_ || (hasSelf_ && !self_); }
        bool MayGoOn() const;

        std::function<bool()> isOver_;
        const bool* stopped_ = nullptr;
        Ref<QObject> self_;
        bool hasSelf_ = false;
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine();

    /// Runs on to the next wait if the current one is over. True once the routine has ended.
    bool Step(const bool& stopped);

private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// A started routine, with everything that it awaits.
struct RunningRoutine {
    Routine routine;
    bool stopped = false;

    void Step() {
        if (!stopped && routine.Step(stopped)) stopped = true;
    }
};

/// Refers to a started routine, to stop it or to await its end. Dropping it changes nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(const std::shared_ptr<RunningRoutine>& running) : running_(running) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> running_;
};

}  // namespace orvane
