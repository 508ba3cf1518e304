#pragma once

#include <QtGlobal>
#include <utility>

namespace orvane {

/// Counts the changes of one owner's saved state. The owner bumps it with every change, so that
/// the end of a frame learns that a save is due from a few numbers instead of building and
/// comparing the whole document.
class Revision {
public:
    void Bump() { ++count_; }
    quint64 Count() const { return count_; }

    /// Gives the field the value, and bumps when that is another than it had.
    template <class T, class U>
    void Set(T& field, U&& value) {
        if (field == value) return;
        field = std::forward<U>(value);
        Bump();
    }

private:
    quint64 count_ = 0;
};

}  // namespace orvane
