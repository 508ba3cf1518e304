#pragma once

#include "multiplayer/publicrooms/PublicRoomInfo.h"

namespace orvane {

enum class PublicRoomPlayStatus { NotStarted, Started, Finished };

/// A public room's own document: its lobby entry, and how its match stands.
struct PublicRoomData : PublicRoomInfo {
    static constexpr char STATUS_KEY[] = "Z", WINNERS_KEY[] = "W", COLLECTOR_KEY[] = "C";

    PublicRoomPlayStatus Status = PublicRoomPlayStatus::NotStarted;
    QList<int> Winners;
    /// The slots whose devices have taken their result.
    QList<int> Collectors;

    PublicRoomData() = default;
    explicit PublicRoomData(const PublicRoomInfo& entry) : PublicRoomInfo(entry) {}

    Json ToDictionary() const override;
    static std::optional<PublicRoomData> FromDictionary(const Json& data);

    /// The occupied slots that have not taken their result yet.
    QList<int> PendingSlots() const;
};

}  // namespace orvane
