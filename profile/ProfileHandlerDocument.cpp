/*
 * Turns the player's progress into one cloud document and back. GetFullUserData collects the
 * profile, the balances, the saved sections and the public room id under their keys; ApplyDocument
 * hands each part back to its owner. A part that cannot be read is logged and the others are still
 * applied.
 */
#include "foundation/prefs/AppPrefs.h"
#include "foundation/wallet/Global.h"
#include "platform/engine/Log.h"
#include "profile/ProfileHandler.h"
#include "profile/SavedSections.h"

namespace orvane {
namespace {

// Writing and reading both go through this table, so a balance cannot be stored under one key and
// sought under another.
constexpr std::array kWalletEntries{std::pair{"C", &Global::Coins}, std::pair{"M", &Global::Cash},
                                    std::pair{"R", &Global::Rupees}};

/// Null for a section that is no map. A legacy document is itself each of its sections.
Json SectionIn(const Json& document, const std::string& key) {
    if (!document.contains(key)) return document;
    return document[key].is_object() ? document[key] : Json();
}

void ReportUnreadableSection(const std::string& key) {
    Log::Error("A part of the progress on the server (" + QString::fromStdString(key) +
               ") cannot be read, so it is left out.");
}

}  // namespace

Json ProfileHandler::GetFullUserData() const {
    Json document{{"PRF", Profile.ToDictionary()}};
    for (const auto& [key, balance] : kWalletEntries)
        document["GCR"][key] = json::Decimal(*balance);
    for (const SavedSection& section : SavedSections()) document[section.cloudKey] = section.get();
    document["PR"] = AppPrefs::GetString("PublicRoomID");
    return document;
}

void ProfileHandler::ApplyDocument(const Json& document) {
    // Only the newer layout has a PRF key. Without it the version is 0, which tells each section
    // to expect legacy data.
    const int version = document.contains("PRF") ? kSerializationVersion : 0;
    if (const auto profile = ProfileInfo::FromDictionary(SectionIn(document, "PRF"))) {
        Profile = *profile;
    } else {
        ReportUnreadableSection("PRF");
    }
    const Json wallet = SectionIn(document, "GCR");
    // A balance that is absent or no number keeps its present value instead of dropping to zero.
    for (const auto& [key, balance] : kWalletEntries) {
        *balance = json::AsInt(json::Field(wallet, key)).value_or(*balance);
    }
    for (const SavedSection& section : SavedSections()) {
        if (!section.Load(SectionIn(document, section.cloudKey), version)) {
            ReportUnreadableSection(section.cloudKey);
        }
    }
    AppPrefs::SetString("PublicRoomID", json::AsText(json::Field(document, "PR")).value_or(""));
    if (version == 0) ShouldOverwriteOrMergeAll = true;
}

}  // namespace orvane
