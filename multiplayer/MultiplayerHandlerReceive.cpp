// What a device does with the messages that it receives, and from whom it takes them.

#include "match/flow/GameController.h"
#include "multiplayer/Envelope.h"
#include "multiplayer/MultiplayerDataController.h"
#include "multiplayer/MultiplayerHandler.h"
#include "multiplayer/RoomType.h"
#include "multiplayer/friends/Invitations.h"
#include "platform/engine/Time.h"

namespace orvane {
namespace {

using namespace envelope;

constexpr qsizetype kLongestRoomName = 100;

/// The text under that key; empty when it is anything else.
QString TextField(const Json& map, std::string_view key) {
    const Json& value = json::Field(map, key);
    return value.is_string() ? *json::AsText(value) : QString();
}

Json SignedBy(const QString& sender, Json data) {
    data["I"] = sender;
    return data;
}

bool NamesRoom(const Json& data) {
    const QString room = TextField(data, "R");
    return !room.isEmpty() && room.size() <= kLongestRoomName;
}

bool HasNoBadRoom(const Json& data) {
    return data.is_null() || (data.is_object() && (!data.contains("R") || NamesRoom(data)));
}

bool IsHostOffer(const Json& data) {
    return ProfileInfo::FromShortDictionary(data) && RoomType::Parse(TextField(data, "T")) &&
           HasNoBadRoom(data);
}

}  // namespace

void MultiplayerHandler::HandleMessage(const QString& sender, const Json& message) {
    const QString type = TextField(message, K_Type), kind = TextField(message, K_What);
    const Json& data = json::Field(message, K_Data);
    // A kind is handled only once it is listed, so that whatever is done for every kind, such as
    // testing floods of it, takes it in.
    if (sender.isEmpty() || !std::ranges::count(kKinds, kind)) return;

    if (type == V_Request) {
        HandleRequest(sender, kind, data);
    } else if (type == V_Response) {
        HandleResponse(sender, kind, data);
    } else if (type == V_Public && IsRoomMember(sender)) {
        // Relayed first, so that the others see it before whatever this device answers.
        if (IsLan() && IsMaster() && sender != UserId) {
            ForwardPublicMessageToOthersExceptSender(sender, message);
        }
        HandleBroadcast(sender, kind, data);
    }
}

void MultiplayerHandler::HandleRoomMessage(const QString& room, const QString& sender,
                                           const Json& message) {
    if (room == RoomName) HandleMessage(sender, message);
}

/// The pop-up shows one invitation at a time; the others wait their turn behind it, or are
/// declined.
void MultiplayerHandler::ShowInvitePopup(const Json& data) { Invitations::Offer(data); }

void MultiplayerHandler::HandleRequest(const QString& sender, const QString& kind,
                                       const Json& data) {
    if (kind == V_Details) {
        if (MayAnswer(sender, V_Details)) SendUserDetailsToUser(sender);
    } else if (kind == V_Invite && IsHostOffer(data)) {
        IsLan() ? AcceptInvite(sender, data) : ShowInvitePopup(SignedBy(sender, data));
    } else if (kind == V_GameData && IsRoomMember(sender)) {
        MultiplayerDataController::Instance->UserAskedForGameData(sender, data);
    }
}

void MultiplayerHandler::HandleResponse(const QString& sender, const QString& kind,
                                        const Json& data) {
    if (!data.is_object()) return;
    if (kind == V_Details) {
        HandleDetails(sender, SignedBy(sender, data));
    } else if (kind == V_Invite) {
        const QString answer = TextField(data, K_InviteAction);
        if (answer == V_Accept || answer == V_Reject) {
            OnUserInvitationResponseEvent(SignedBy(sender, data));
        }
    } else if (kind == V_Confirm) {
        // It takes the player out of a running match, so it must have been asked for.
        if (!IsHostOffer(data) || !acceptedHosts_.removeOne(sender)) return;
        MultiplayerDataController::Instance->HandleFriendInviteConfirmation(SignedBy(sender, data));
    } else if (kind == V_Ready) {
        const QString ready = TextField(data, "R");
        if (ready == "0" || ready == "1") OnReadyStatusEvent(SignedBy(sender, data));
    } else if (kind == V_SearchStart) {
        OnSearchStartEvent(SignedBy(sender, data));
    } else if (kind == V_HostClosed) {
        MultiplayerDataController::Instance->HandleHostClosedGame(sender);
    } else if (kind == V_LiveChatMessage) {
        if (json::Field(data, "M").is_string()) OnLiveChatEvent(SignedBy(sender, data));
    } else {
        HandleRoomResponse(sender, kind, data);
    }
}

void MultiplayerHandler::HandleRoomResponse(const QString& sender, const QString& kind,
                                            const Json& data) {
    const bool isMember = IsRoomMember(sender);
    // Before a match, a host leads a partner who is in no room yet.
    const bool mayLead = isMember || !GameController::Instance;
    // A search's leader names the match's room to each player alone, and again to one who lost
    // its connection and may be out of any channel.
    if ((IsInSearchChannel() || IsLostLeader(sender)) && NamesRoom(data)) {
        if (kind == V_LoadScene) return TakeCommand(V_LoadScene, sender, SignedBy(sender, data));
        if (kind == V_JoinRoom) return TakeCommand(V_JoinRoom, sender, SignedBy(sender, data));
    }
    if (kind == V_JoinRoom && mayLead && NamesRoom(data)) OnJoinRoomEvent(SignedBy(sender, data));
    if (kind == V_LoadScene && mayLead && HasNoBadRoom(data))
        OnLoadSceneEvent(SignedBy(sender, data));
    if (kind == V_FullGameData && isMember) OnFullGameDataEvent(data);
    if (kind == V_GameData && isMember) {
        MultiplayerDataController::Instance->RequestedGameDataReceived(data);
    }
}

void MultiplayerHandler::HandleDetails(const QString& sender, const Json& details) {
    const auto player = MultiplayerDataController::GetOnlinePlayerData(details);
    if (!player) return;
    PlayersData[sender] = *player;
    Friends[sender] = kOnline;
    if (!IsKnown(sender)) MakeRoomForStranger(sender);
    NoteSearchAnswer(sender);
    OnUserDetailsEvent(details);
}

bool MultiplayerHandler::IsKnown(const QString& userId) const {
    return UserFriendIds.contains(userId) || IsRoomMember(userId) ||
           acceptedHosts_.contains(userId);
}

void MultiplayerHandler::MakeRoomForStranger(const QString& userId) {
    const auto isKnown = [this](const QString& id) { return IsKnown(id); };
    for (const QString& forgotten : strangers_.Put(userId, 0, isKnown)) {
        PlayersData.remove(forgotten);
        Friends.remove(forgotten);
    }
}

bool MultiplayerHandler::MayAnswer(const QString& sender, const char* kind) {
    Newest<>& answered = IsKnown(sender) ? answeredKnown_ : answeredStrangers_;
    return answered.Admit(kind + ('/' + sender), Time::Real(), kept::kSecondsOfAnswers,
                          kept::kAnswersToOne);
}

void MultiplayerHandler::HandleBroadcast(const QString& sender, const QString& kind,
                                         const Json& data) {
    const bool isOwn = sender == UserId;
    const bool isLeader = MayLead(sender);
    if (kind == V_Profiles) {
        if (isOwn || !MaySeat(sender, data)) return;
        if (!IsInSearchChannel() && master_.isEmpty()) SetMaster(sender);
        OnProfileDataEvent(data);
    } else if (kind == V_LoadScene) {
        if (HasNoBadRoom(data)) TakeCommand(V_LoadScene, sender, SignedBy(sender, data));
    } else if (!data.is_object()) {
        return;
    } else if (kind == V_JoinRoom) {
        if (NamesRoom(data)) TakeCommand(V_JoinRoom, sender, SignedBy(sender, data));
    } else if (kind == V_TeamFormed) {
        if (isLeader) OnTeamFormedEvent(SignedBy(sender, data));
    } else if (kind == V_GameData) {
        isOwn ? OnOwnGameDataEvent(data) : OnGameDataEvent(sender, data);
    } else if (kind == V_ChatData) {
        if (!isOwn) MultiplayerDataController::Instance->ReceiveChatEmoticon(data);
    } else if (kind == V_PlayAgain) {
        if (!isOwn) OnPlayAgainEvent(SignedBy(sender, data));
    } else if (kind == V_ChangeMaster) {
        if (MayTakeOver(sender)) SetMaster(sender);
    }
}

}  // namespace orvane
