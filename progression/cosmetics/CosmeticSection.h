#pragma once

#include "platform/engine/Json.h"

namespace orvane {

/// Reads a family's saved section: "S" is the selection and "U" what was unlocked. In version 0 all
/// families share one map, so each puts a letter of its own before those keys.
class CosmeticSection {
public:
    /// `data` is null when nothing was saved.
    CosmeticSection(const Json& data, int version, char legacyLetter);

    /// False once something that was read turned out malformed.
    bool Ok() const { return isAbsent_ || in_.Ok(); }

    // An absent list is empty and an absent id is 0. Lists lose their repeats.
    int SelectedId() { return in_.IntOr(prefix_ + "S", 0); }
    QList<int> SelectedIds() { return Ids(prefix_ + "S"); }
    QList<int> UnlockedIds() { return Ids(prefix_ + "U"); }

    /// An empty list is left out.
    static void WriteIds(Json& data, const char* key, const QList<int>& ids);

private:
    QList<int> Ids(const std::string& key);

    JsonReader in_;
    bool isAbsent_;
    std::string prefix_;
};

}  // namespace orvane
