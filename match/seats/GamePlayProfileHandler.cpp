/*
 * Fills the seats' profile cards and the static list behind them. Offline, the list is reused from
 * the previous scene and refilled with bots only when it is empty or has gaps. Online, the own
 * card is set at once, and the others follow when the seat records arrive; these also go to the
 * players and decide which friend buttons show. A shown button has its user id stored until it is
 * pressed.
 */
#include "match/seats/GamePlayProfileHandler.h"

#include "match/flow/GameController.h"
#include "multiplayer/MultiplayerDataController.h"
#include "multiplayer/MultiplayerHandler.h"
#include "multiplayer/friends/FriendsList.h"
#include "multiplayer/livechat/LiveChatHandler.h"
#include "platform/engine/Random.h"
#include "profile/ProfileHandler.h"
#include "profile/avatars/AvatarFrameHandler.h"
#include "profile/avatars/ProfileAvatarHandler.h"

namespace orvane {
namespace {

constexpr int kMostSeatsAtTable = 4;
constexpr int kFirstDecoratedFrame = 51;
constexpr int kFullFriendsList = 50;
constexpr double kFriendAddedSeconds = 3;

ProfileInfo InventProfile(const QString& name, Global::CurrencyType avatarKind) {
    ProfileInfo profile;
    profile.name = name;
    profile.avatar = Random::Pick(ProfileAvatarHandler::Instance->GetAvatars(false, avatarKind));
    // Apart from the default frame, the catalogue's ids run without a gap.
    const auto others = AvatarFrameHandler::Instance->GetAvatarFrames(true).size() - 1;
    // The draw is an offset from the first id after the default frame, which is why that frame is
    // taken off the count.
    profile.avatarFrame = kFirstDecoratedFrame + Random::Range(0, static_cast<int>(others));
    return profile;
}

}  // namespace

ProfileInfo GamePlayProfileHandler::CreateBotProfile() {
    return InventProfile("Bot" + QString::number(Random::Range(11, 99)),
                         Global::CurrencyType::None);
}

ProfileInfo GamePlayProfileHandler::CreateGuestProfile() {
    using enum Global::CurrencyType;
    const QString name = "Guest" + QString::number(Random::Range(1111, 9999));
    const double luck = Random::Value();
    // One draw serves both tests: 0.7 gives None, 0.3 Cash and 0.05 Coins.
    return InventProfile(name, luck > 0.5 ? None : luck > 0.1 ? Cash : Coins);
}

const QList<std::optional<ProfileInfo>>& GamePlayProfileHandler::GenerateGuestProfiles() {
    SeatOwnProfileWith(CreateGuestProfile);
    return Profiles;
}

// Replaces the whole list, and calls `createOther` anew for each seat. It always makes four
// entries, even for a smaller table.
void GamePlayProfileHandler::SeatOwnProfileWith(ProfileInfo (*createOther)()) {
    Profiles = {ProfileHandler::Instance->Profile};
    while (Profiles.size() < kMostSeatsAtTable) Profiles.append(createOther());
}

void GamePlayProfileHandler::Start() {
    MultiplayerDataController::IfOnline() ? LoadMultiplayerProfiles() : LoadSinglePlayerProfiles();
}

void GamePlayProfileHandler::LoadSinglePlayerProfiles() {
    // What an online table left behind may have empty seats.
    if (Profiles.isEmpty() || Profiles.contains(std::nullopt)) GenerateBotProfiles();
    // The list is not empty after the check above. The own entry is renewed because the list
    // outlives the scene and may hold an older profile.
    Profiles.first() = ProfileHandler::Instance->Profile;
    // Runs over the cards, not the list, so a table of two shows the first two of the four
    // entries.
    for (int seat = 0; seat < profiles.size(); ++seat) profiles[seat]->SetProfile(Profiles[seat]);
}

void GamePlayProfileHandler::LoadMultiplayerProfiles() {
    profiles.first()->SetProfile(ProfileHandler::Instance->Profile);
    MultiplayerDataController::Instance->SetProfiles(
        Guard(this, [this](const OnlineSeats& seats) { SetProfiles(seats); }));
}

void GamePlayProfileHandler::SetProfiles(const OnlineSeats& onlinePlayers) {
    // A count that does not match the table is ignored as a whole, and the list and cards stay as
    // they were.
    if (onlinePlayers.size() != profiles.size()) return;
    // Starts with four empty entries. After an online match of two, the last two stay empty, which
    // makes the next offline load invent new bots.
    Profiles = QList<std::optional<ProfileInfo>>(kMostSeatsAtTable);
    for (const OnlineSeat& record : onlinePlayers) {
        const int seat = record->localIndex;
        profiles[seat]->SetProfile(record->profile);
        Profiles[seat] = record->profile;
        GameController::Instance->players[seat]->OnlinePlayerData = record;
        if (!record->isBot) SetFriendButtonStatus(seat, record->userId);
    }
}

void GamePlayProfileHandler::SetFriendButtonStatus(int seat, const QString& userId) {
    // The own seat asks for index -1, for which value() returns null, so it gets no button.
    QQuickItem* button = addFriendButtons.value(seat - 1);
    const QStringList friends = FriendsList::Load();
    if (!button || friends.size() >= kFullFriendsList || friends.contains(userId)) return;
    offeredIds_[seat - 1] = userId;
    button->setVisible(true);
}

void GamePlayProfileHandler::OnAddFriendPressed(int index) {
    if (!offeredIds_.contains(index)) return;
    // Taking the id out makes a second press on the same button do nothing.
    const QString userId = offeredIds_.take(index);
    FriendsList::Add(userId);

    addFriendButtons[index]->setVisible(false);
    QQuickItem* message = addedFriendMessages[index];
    message->setVisible(true);
    After(Seconds(kFriendAddedSeconds), [message] { message->setVisible(false); });
    // There may be no chat in the scene. The new friend sits at this table and is reported as
    // online straight away.
    if (LiveChatHandler* chat = LiveChatHandler::Instance)
        chat->OnUserStatusUpdate(userId, MultiplayerHandler::kOnline);
}

}  // namespace orvane
