#pragma once

#include <QString>

namespace orvane {

/// Judges the names that players choose, which strangers will see.
class NameFilter {
public:
    /// An offensive word, however it is disguised, a web domain, shouting, or a heap of
    /// punctuation. A harmless name that merely contains such a word passes.
    static bool FindsAnything(const QString& name);
};

}  // namespace orvane
