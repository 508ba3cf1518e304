#pragma once

#include "multiplayer/OnlinePlayerData.h"
#include "profile/avatars/ui/ProfileDisplayUI.h"

namespace orvane {

/// Gives the seats their names and faces, and offers the people among them as friends.
class GamePlayProfileHandler : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline Ref<GamePlayProfileHandler> Instance;
    /// By seat, the own profile first; none for a seat that is not known. It outlives the scene,
    /// so the same bots stay at the table until Reset.
    static inline QList<std::optional<ProfileInfo>> Profiles;

    /// The seats' profile cards.
    FIELD_LIST(orvane::ProfileDisplayUI, profiles)
    /// Entry k belongs to seat k + 1.
    FIELD_LIST(QQuickItem, addFriendButtons)
    FIELD_LIST(QQuickItem, addedFriendMessages)

    static ProfileInfo CreateBotProfile();
    /// For a bot of an online match.
    static ProfileInfo CreateGuestProfile();
    static void GenerateBotProfiles() { SeatOwnProfileWith(CreateBotProfile); }
    static const QList<std::optional<ProfileInfo>>& GenerateGuestProfiles();
    static void Reset() { Profiles.clear(); }

    void OnAddFriendPressed(int index);

protected:
    void Awake() override { Instance = this; }
    void Start() override;

private:
    static void SeatOwnProfileWith(ProfileInfo (*createOther)());
    void LoadSinglePlayerProfiles();
    void LoadMultiplayerProfiles();
    void SetProfiles(const OnlineSeats& onlinePlayers);
    /// Offers the person at another seat as a friend, unless they are one or the list is full.
    void SetFriendButtonStatus(int seat, const QString& userId);

    /// The user whom each button would add.
    QHash<int, QString> offeredIds_;
};

}  // namespace orvane
