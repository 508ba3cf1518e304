#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Ref.h"

namespace orvane {

/// A notification with any number of listeners; a subscription ends with its owner.
template <class... Args>
class Event {
public:
    void Subscribe(QObject* owner, std::function<void(Args...)> callback) {
        std::erase_if(listeners_, [](const auto& listener) { return !listener->owner; });
        listeners_.push_back(std::make_shared<Listener>(Listener{owner, std::move(callback)}));
    }

    template <class Owner, class Base, class... Params>
    void Subscribe(Owner* owner, void (Base::*method)(Params...)) {
        Subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    void Unsubscribe(const QObject* owner) {
        for (const auto& listener : listeners_) {
            if (listener->owner == owner) listener->owner = nullptr;
        }
    }

    /// Calls the listeners in order; they may subscribe, unsubscribe and destroy meanwhile.
    void operator()(Args... args) const {
        const auto listeners = listeners_;
        for (const auto& listener : listeners) {
            if (listener->owner) listener->callback(args...);
        }
    }

private:
    struct Listener {
        Ref<QObject> owner;
        std::function<void(Args...)> callback;
    };
    std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace orvane
