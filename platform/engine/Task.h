#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Ref.h"

namespace orvane {

template <class T>
class Promise;

/// A result that arrives later, on the main loop. Copies share it. In a routine:
///
///     auto reading = documents.Read(path);
///     AWAIT(reading);
///     Use(reading.Result());
template <class T>
class Task {
public:
    /// A task whose result is there already.
    static Task Done(T result) {
        Task task;
        task.state_->result = std::move(result);
        return task;
    }

    bool IsDone() const { return state_->result.has_value(); }

    const T& Result() const {
        Q_ASSERT(IsDone());
        return *state_->result;
    }

    /// Calls back with the result (at once if it is there), unless `owner` is destroyed by then.
    void Then(QObject* owner, std::function<void(const T&)> callback) const {
        auto guarded = Guard(owner, std::move(callback));
        if (IsDone()) return guarded(Result());
        state_->callbacks.push_back(std::move(guarded));
    }

private:
    friend class Promise<T>;
    struct Shared {
        std::optional<T> result;
        std::vector<std::function<void(const T&)>> callbacks;
    };
    Task() = default;

    std::shared_ptr<Shared> state_ = std::make_shared<Shared>();
};

/// The producing end of a Task. Copies share it; only the first Resolve counts.
template <class T>
class Promise {
public:
    Task<T> GetTask() const { return task_; }

    void Resolve(T result) const {
        const auto state = task_.state_;
        if (state->result) return;
        state->result = std::move(result);
        for (const auto& callback : std::exchange(state->callbacks, {})) callback(*state->result);
    }

private:
    Task<T> task_;
};

/// The task of `convert(result)`. It never ends if `owner` is destroyed first.
template <class T, class Convert>
auto Transform(const Task<T>& task, QObject* owner, Convert convert) {
    Promise<std::invoke_result_t<Convert, const T&>> promise;
    task.Then(owner, [promise, convert](const T& result) { promise.Resolve(convert(result)); });
    return promise.GetTask();
}

}  // namespace orvane
