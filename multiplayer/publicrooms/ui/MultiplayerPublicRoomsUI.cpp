/*
 * Shows the lobby as a scrolling list of room cards, with one button that creates a room or opens
 * the player's own. Start launches FollowLobby, which subscribes to the handler once the server
 * date is there; from then on either event runs OnLobbiesChanged, which works out the screen anew
 * and passes the rooms to ShowRooms. LateUpdate moves the few live cards along with the scroll
 * position and opens the player's room shortly before its match. Joining, creating and leaving go
 * through the handler, whose answers take the loader down or refresh the screen.
 */
#include "multiplayer/publicrooms/ui/MultiplayerPublicRoomsUI.h"

#include "foundation/ads/AdController.h"
#include "foundation/clock/ServerDataTimeHandler.h"
#include "foundation/popups/PopupUI.h"
#include "match/ui/GameModeSelectionUI.h"
#include "multiplayer/MultiplayerDataController.h"
#include "multiplayer/publicrooms/CloudPublicRoomHandler.h"
#include "multiplayer/publicrooms/ui/PublicRoomJoinedUI.h"
#include "multiplayer/publicrooms/ui/PublicRoomRewardSelectionUI.h"

namespace orvane {

MultiplayerPublicRoomsUI* MultiplayerPublicRoomsUI::ShowUI() {
    return InstantiateTemplate("Prefabs/UI/Multiplayer/MultiplayerPublicRooms");
}

void MultiplayerPublicRoomsUI::Start() {
    StackedUI::Start();
    StartRoutine(FollowLobby());
}

// Ends the listening that FollowLobby began. The check covers a teardown in which the handler has
// gone first.
void MultiplayerPublicRoomsUI::OnDestroy() {
    if (CloudPublicRoomHandler::Instance) CloudPublicRoomHandler::Instance->StopLobbyListener();
}

Routine MultiplayerPublicRoomsUI::FollowLobby() {
    CloudPublicRoomHandler* handler = CloudPublicRoomHandler::Instance;
    loadingText = "FETCHING PUBLIC ROOMS...";
    loader = true;
    handler->StartLobbyListener();
    AWAIT(ServerDataTimeHandler::Instance->WaitForDate());
    // The wait can end without a date, so success is asked for separately. Without one nothing is
    // subscribed and no card is made, which LateUpdate allows for.
    if (!ServerDataTimeHandler::Instance->IsDateFetched()) {
        loader = false;
        loadingText = "NO INTERNET CONNECTION!";
        co_return;
    }
    handler->OnLobbiesChanged.Subscribe(this, &MultiplayerPublicRoomsUI::OnLobbiesChanged);
    // Collecting a result frees the player for another room without any change of the lobby.
    handler->OnRoomDataChanged.Subscribe(this, &MultiplayerPublicRoomsUI::OnLobbiesChanged);
    // A subscription only tells of later changes, so this call draws what the handler holds
    // already.
    OnLobbiesChanged();
}

void MultiplayerPublicRoomsUI::OnLobbiesChanged() {
    const CloudPublicRoomHandler* handler = CloudPublicRoomHandler::Instance;
    const RoomJoiningStatus status = handler->RoomJoiningStatus;
    // Both conditions count: a status of NotJoined with RoomData still held keeps the slots locked
    // and the button on "SHOW ROOM".
    const bool isFree = status == RoomJoiningStatus::NotJoined && !handler->RoomData;
    const bool isJoining = status == RoomJoiningStatus::JoiningInProgress;

    loadingText = "TAP ON ANY EMPTY SLOT TO JOIN";
    ShowRooms(handler->GetLobbies(), isFree);
    createButtonText = isFree ? "CREATE ROOM" : "SHOW ROOM";
    createButton->setObjectName(isFree ? "Create" : "Show");
    // During a join isFree is false as well, so the button reads "SHOW ROOM" but cannot be pressed
    // until the join is settled.
    createButton->interactable = !isJoining;
    loader = isJoining || status == RoomJoiningStatus::LeavingInProgress;
    canLeave = std::ranges::any_of(handler->Lobbies, &PublicRoomInfo::HasLocalPlayer);
}

void MultiplayerPublicRoomsUI::ShowRooms(const QList<PublicRoomInfo>& rooms,
                                         bool allowSlotInteraction) {
    // Kept as members because scrolling fills cards from them later, without any event from the
    // handler.
    rooms_ = rooms;
    allowSlotInteraction_ = allowSlotInteraction;
    ShowRoomsInView(true);
    WatchOwnRoom();
}

void MultiplayerPublicRoomsUI::ShowRoomsInView(bool refill) {
    // An empty lobby counts as one row, for the placeholder card. It also keeps the upper bound of
    // the clamp below from falling under its lower bound.
    const qsizetype count = std::max<qsizetype>(rooms_.size(), 1);
    const qsizetype first = std::clamp<qsizetype>(qFloor(listScroll / rowPitch), 0, count - 1);
    // With a pitch of 100, a height of 400, a scroll of 250 and 20 rooms, first is 2 and 4 + 1
    // cards show rooms 2 to 6. The extra card fills the gap when the top one is partly scrolled
    // out. Near the end, count - first limits the number.
    const qsizetype cards = std::min<qsizetype>(count - first, qCeil(listHeight / rowPitch) + 1);
    if (!refill && first == firstShown_ && cards == roomList.size()) return;

    while (roomList.size() > cards) Destroy(roomList.takeLast());
    // Cards from this index on are new and must be filled even if the list has not moved.
    const qsizetype kept = roomList.size();
    while (roomList.size() < cards) roomList.append(GetClonedSibling<PublicRoomElementUI>(roomRef));
    // Cards are reused by position, card i showing room first + i, so a shift by one row gives
    // every card another room.
    const bool isShift = std::exchange(firstShown_, first) != first;
    for (qsizetype i = 0; i < cards; ++i) {
        PublicRoomElementUI* card = roomList[i];
        // When only the height has grown, the older cards still show the right rooms and are left
        // alone, along with their loaders and countdowns.
        if (!refill && !isShift && i < kept) continue;
        // A card that now shows another room is no longer busy with a seat of the one before.
        card->loader = false;
        if (rooms_.isEmpty()) {
            card->SetDefault(allowSlotInteraction_);
        } else {
            card->SetRoomInfo(rooms_[first + i], allowSlotInteraction_);
        }
    }
    rowsFrom = double(first) * rowPitch;
    // The spacing after the last card is no part of the list.
    rowsHeight = double(count) * rowPitch - (rowPitch - roomList.first()->height());
}

// Starts the countdown again from the new list. Clearing the last second makes LateUpdate act at
// once, even if the new countdown stands at the same second as the old one.
void MultiplayerPublicRoomsUI::WatchOwnRoom() {
    ownRoomStart_.reset();
    ownRoomSeconds_.reset();
    const auto own = std::ranges::find_if(rooms_, &PublicRoomInfo::HasLocalPlayer);
    if (own == rooms_.end()) return;
    ownRoomStart_.emplace().Set(own->TimeLeft());
}

void MultiplayerPublicRoomsUI::LateUpdate() {
    // No card stands for anything before the lobby has been read.
    if (roomList.isEmpty()) return;
    ShowRoomsInView(false);
    if (!ownRoomStart_) return;
    // As the room's card does, so that the room opens in time wherever the list is scrolled to.
    const int seconds = ownRoomStart_->SecondsLeft();
    // The exchange comes first, so the second is stored even when it is too early to act. At 16
    // nothing happens, at 15 the room is opened, and if that fails the next try comes at 14, not
    // in the next frame.
    if (std::exchange(ownRoomSeconds_, seconds) == seconds ||
        seconds > PublicRoomElementUI::kRoomClosingSeconds) {
        return;
    }
    if (ShowOwnRoom()) Close();
}

// Relies on the handler's RoomData and not on the lobby's entry. While that data is absent or
// lacks the player nothing opens, and LateUpdate leaves this screen up.
bool MultiplayerPublicRoomsUI::ShowOwnRoom() {
    const auto& room = CloudPublicRoomHandler::Instance->RoomData;
    return room && room->HasLocalPlayer() && PublicRoomJoinedUI::ShowUI();
}

void MultiplayerPublicRoomsUI::OnButtonPressed(const QString& name) {
    if (name == "Create") ChooseNewRoom();
    if (name == "Show") ShowOwnRoom();
    if (name == "Leave") PublicRoomJoinedUI::ConfirmLeaving(Guard(this, [this] { Leave(); }));
    StackedUI::OnButtonPressed(name);
}

// Runs through two screens: the first picks the game type, the second the stake, whose prize and
// fee become the arguments of OnRoomCreation. The callback holds a copy of `create`, since it runs
// after this method has returned.
void MultiplayerPublicRoomsUI::ChooseNewRoom() {
    const auto create =
        Guard(this, std::bind_front(&MultiplayerPublicRoomsUI::OnRoomCreation, this));
    if (GameModeSelectionUI* shown =
            GameModeSelectionUI::ShowUI(GameModeSelectionUI::ModeType::GameTypeOnly))
        shown->SetPlayCallback([create] {
            GameRulesManager::TeamType = GameRulesManager::PlayerTeamType::Team2v2;
            // The mode of an earlier match would become part of the room's type.
            GameRulesManager::Mode = GameRulesManager::GameMode::Default;
            if (PublicRoomRewardSelectionUI* shown = PublicRoomRewardSelectionUI::ShowUI())
                shown->SetConfirmCallBack(create);
        });
}

// There is no separate call for creating: the player joins slot 0 of a room that has only a stake
// and a type. The type comes from the current game rules, so ChooseNewRoom must have set them
// before.
void MultiplayerPublicRoomsUI::OnRoomCreation(int prize, int fee) {
    loader = true;
    PublicRoomInfo room;
    room.Reward = prize;
    room.EntryFee = fee;
    room.GameType = MultiplayerDataController::GetCurrentRoomType();
    CloudPublicRoomHandler::Instance->JoinSlot(room, 0,
                                               Guard(this, [this](bool) { loader = false; }));
    if (CloudPublicRoomHandler::AllowPublicRoomCreationAds) {
        AdController::Instance->ShowInterstitial("default");
    }
}

void MultiplayerPublicRoomsUI::Leave() {
    loader = true;
    const auto refresh = Guard(this, [this] { OnLobbiesChanged(); });
    // The refresh comes first and for both outcomes, since it sets the loader from the handler's
    // status. The popup is added only after a failure.
    CloudPublicRoomHandler::Instance->LeaveJoinedLobby([refresh](bool left) {
        refresh();
        if (left) return;
        if (PopupUI* shown = PopupUI::ShowUI(PopupType::PopupWithOneButton))
            shown->SetData("FAILED!",
                           "Due to some network problem, leaving the room was failed. You may try "
                           "again later.");
    });
}

}  // namespace orvane
