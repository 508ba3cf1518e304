#pragma once

#include <vector>

#include "platform/engine/Resources.h"
#include "progression/cosmetics/CosmeticInfo.h"

namespace orvane {

/// The entries of one family in display order. They never change or move.
template <class Info>
class CosmeticCatalogue {
public:
    using Entries = QList<const Info*>;

    /// Reads the list `key` of "Catalogues/<name>".
    CosmeticCatalogue(const char* name, const char* key) {
        const Json catalogue = resources::ReadCatalogue(name);
        for (const Json& entry : json::Field(catalogue, key)) {
            JsonReader in(entry);
            entries_.emplace_back(in);
            if (!in.Ok()) qFatal("Malformed entry in the catalogue %s", name);
        }
    }

    template <class Predicate>
    Entries Where(Predicate matches) const {
        Entries found;
        for (const Info& entry : entries_) {
            if (matches(entry)) found.append(&entry);
        }
        return found;
    }

    Entries All() const {
        return Where([](const Info&) { return true; });
    }

    /// Null when no entry has the id.
    const Info* Find(int id) const {
        return Where([id](const Info& entry) { return entry.id == id; }).value(0);
    }

private:
    std::vector<Info> entries_;
};

using ChatMessageInfoScriptable = CosmeticCatalogue<ChatMessageInfo>;
using DeckBackInfoScriptable = CosmeticCatalogue<DeckBackInfo>;
using EmoticonInfoScriptable = CosmeticCatalogue<EmoticonInfo>;
using ThemeInfoScriptable = CosmeticCatalogue<ThemeInfo>;

}  // namespace orvane
