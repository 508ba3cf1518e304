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

void MultiplayerPublicRoomsUI::OnDestroy() {
    if (CloudPublicRoomHandler::Instance) CloudPublicRoomHandler::Instance->StopLobbyListener();
}

Routine MultiplayerPublicRoomsUI::FollowLobby() {
    CloudPublicRoomHandler* handler = CloudPublicRoomHandler::Instance;
    loadingText = "FETCHING PUBLIC ROOMS...";
    loader = true;
    handler->StartLobbyListener();
    AWAIT(Until([] { return ServerDataTimeHandler::Instance->IsDateFetched(); }));
    handler->OnLobbiesChanged.Subscribe(this, &MultiplayerPublicRoomsUI::OnLobbiesChanged);
    // Collecting a result frees the player for another room without any change of the lobby.
    handler->OnRoomDataChanged.Subscribe(this, &MultiplayerPublicRoomsUI::OnLobbiesChanged);
    OnLobbiesChanged();
}

void MultiplayerPublicRoomsUI::OnLobbiesChanged() {
    const CloudPublicRoomHandler* handler = CloudPublicRoomHandler::Instance;
    const RoomJoiningStatus status = handler->RoomJoiningStatus;
    const bool isFree = status == RoomJoiningStatus::NotJoined && !handler->RoomData;
    const bool isJoining = status == RoomJoiningStatus::JoiningInProgress;

    loadingText = "TAP ON ANY EMPTY SLOT TO JOIN";
    ShowRooms(handler->GetLobbies(), isFree);
    createButtonText = isFree ? "CREATE ROOM" : "SHOW ROOM";
    createButton->setObjectName(isFree ? "Create" : "Show");
    createButton->interactable = !isJoining;
    loader = isJoining || status == RoomJoiningStatus::LeavingInProgress;
    canLeave = std::ranges::any_of(handler->Lobbies, &PublicRoomInfo::HasLocalPlayer);
}

void MultiplayerPublicRoomsUI::ShowRooms(const QList<PublicRoomInfo>& rooms,
                                         bool allowSlotInteraction) {
    const qsizetype cards = std::max<qsizetype>(rooms.size(), 1);
    while (roomList.size() > cards) Destroy(roomList.takeLast());
    while (roomList.size() < cards) roomList.append(GetClonedSibling<PublicRoomElementUI>(roomRef));
    if (rooms.isEmpty()) return roomList.first()->SetDefault(allowSlotInteraction);

    for (qsizetype i = 0; i < rooms.size(); ++i) {
        PublicRoomElementUI* card = roomList[i];
        card->SetRoomInfo(rooms[i], allowSlotInteraction);
        card->OnTimerTickAtFinishing = [this, card](int) {
            if (card->isOwn && ShowOwnRoom()) Close();
        };
    }
}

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
