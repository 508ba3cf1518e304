/*
 * Moves a family's id lists between JSON and memory, with the key prefix settled once at
 * construction.
 */
#include "progression/cosmetics/CosmeticSection.h"

#include "profile/avatars/OwnedIds.h"

namespace orvane {

// Version 0 repeats the letter once, so 'C' reads "CS"; other versions repeat it zero times and
// read "S".
CosmeticSection::CosmeticSection(const Json& data, int version, char legacyLetter)
    : in_(data), isAbsent_(data.is_null()), prefix_(version == 0 ? 1 : 0, legacyLetter) {}

QList<int> CosmeticSection::Ids(const std::string& key) { return ReadDistinctIds(in_, key); }

void CosmeticSection::WriteIds(Json& data, const char* key, const QList<int>& ids) {
    if (!ids.isEmpty()) data[key] = json::Decimals(ids);
}

}  // namespace orvane
