/*
 * Joins presence, user details and incoming messages into a side panel of chat cards with a
 * history for each user. A message is stored first; if its sender has no card, the sender is noted
 * in newAlerts and asked for details, and the unread mark and sound follow once those arrive.
 * Friends keep their cards and histories, while strangers go through MakeRoomFor, which may push
 * others out through Forget. Cards, histories and pending alerts are all keyed by user id, so
 * forgetting a user has to clear each of them.
 */
#include "multiplayer/livechat/LiveChatHandler.h"

#include "foundation/analytics/AnalyticsController.h"
#include "foundation/prefs/AppPrefs.h"
#include "foundation/sound/SoundController.h"
#include "foundation/text/StringFormatMethods.h"
#include "multiplayer/MultiplayerHandler.h"
#include "multiplayer/friends/FriendsList.h"
#include "multiplayer/livechat/ui/LiveChatPopup.h"
#include "multiplayer/transport/ChatCloudHandler.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/Time.h"
#include "platform/engine/Tween.h"

namespace orvane {
namespace {

constexpr char kBlockedUsersPreference[] = "BlockedUsers";
/// After which a sender who has not answered for their details may be asked again.
constexpr double kSecondsToAnswer = 5;
constexpr QPointF kChatPanelTravel(300, 0);
constexpr Timing kChatPanelSlide{.seconds = 0.2, .easing = ease::easeOutQuad, .clock = Clock::Real};

void PlayNewMessageSound() { SoundController::PlaySoundWithSource("Message", "BubblePop"); }

}  // namespace

void LiveChatHandler::Create() { Instantiate(kTemplate, Stage::Find(kLiveCanvas)); }

void LiveChatHandler::Awake() {
    Instance = this;
    SetActive(false);
}

void LiveChatHandler::Start() {
    // The position from the layout is where the panel shows; it then waits 300 to the right, so a
    // panel laid out at x = 20 starts at 320.
    panelShowPos = geometry::LocalPosition(panel);
    geometry::SetLocalPosition(panel, panelShowPos + kChatPanelTravel);
    MultiplayerHandler::OnUserStatusEvent.Subscribe(this, &LiveChatHandler::OnUserStatusUpdate);
    MultiplayerHandler::OnUserDetailsEvent.Subscribe(this, &LiveChatHandler::OnUserDetailsEvent);
    MultiplayerHandler::OnLiveChatEvent.Subscribe(this, &LiveChatHandler::OnLiveMessageReceived);
    // A change of account and the end of LAN play leave a transport that follows nobody.
    ChatCloudHandler::OnConnectionMade.Subscribe(this, &LiveChatHandler::FetchOnlineFriends);
    LoadBlockedUsers();
    FetchOnlineFriends();
}

void LiveChatHandler::LoadBlockedUsers() {
    const auto list = json::Parse(AppPrefs::GetString(kBlockedUsersPreference));
    // A missing or malformed preference leaves the blocked list as it is.
    if (list && list->is_array()) {
        BlockedUsers = StringFormatMethods::GetStringListFromPrimitive(*list);
    }
}

void LiveChatHandler::FetchOnlineFriends() { FriendsList::Follow(FriendsList::Load()); }

void LiveChatHandler::OnButtonPressed(const QString& name) {
    if (name == "Show") {
        SlidePanel(true);
        AnalyticsController::LogEvent("LiveChatShowPressed");
    } else if (name == "Hide") {
        SlidePanel(false);
    }
}

void LiveChatHandler::OnButtonDown() { SoundController::ButtonClick(); }

void LiveChatHandler::SlidePanel(bool show) {
    // A slide still running is stopped first. Otherwise a "Hide" overtaken by "Show" would reach
    // its last step and make the panel invisible again.
    slide_.Stop();
    slide_ = StartRoutine(ShowPanel(show));
}

Routine LiveChatHandler::ShowPanel(bool show) {
    // Recorded before the movement, so a message that comes while the panel slides out already
    // raises the alert.
    isPanelShown_ = show;
    if (show) {
        panel->setVisible(true);
        alert = false;
    }
    AWAIT(MoveTo(panel, show ? panelShowPos : panelShowPos + kChatPanelTravel, kChatPanelSlide));
    // Takes effect after the movement: a closing panel stays visible until it is out of the way.
    panel->setVisible(show);
}

void LiveChatHandler::OnProfilePressed(ProfileDisplayUI* card) {
    SlidePanel(false);
    // Opening the conversation counts as reading it, so the unread mark goes.
    card->SetLockStatus(false);
    if (LiveChatPopup* shown = LiveChatPopup::ShowUI())
        shown->SetData(*card, Messages.value(card->UserId));
    AnalyticsController::LogEvent("LiveChatPopupShown");
}

void LiveChatHandler::OnUserStatusUpdate(const QString& userId, int status) {
    if (status == MultiplayerHandler::kOnline) MultiplayerHandler::Instance->AskUserDetails(userId);
}

void LiveChatHandler::OnUserDetailsEvent(const Json& data) {
    const auto profile = ProfileInfo::FromShortDictionary(data);
    const auto userId = json::AsText(json::Field(data, "I"));
    if (!profile || !userId) return;
    // The answer has come, so this user no longer takes up one of the places for awaited asks.
    asks_.Remove(*userId);
    // Comes before the card is taken, because a stranger pushed out here may leave the spare card
    // that TakeSpareCard then reuses.
    MakeRoomFor(*userId);
    LiveChatCardUI* card = CardOf(*userId);
    if (!card) {
        card = TakeSpareCard();
        card->UserId = *userId;
        OnlineFriends.append(card);
    }
    card->SetProfile(profile);
    // True only if a message came before the card did; its mark and sound, put off until now, are
    // given once.
    if (newAlerts.remove(*userId)) {
        MarkUnread(card);
        PlayNewMessageSound();
    }
}

void LiveChatHandler::OnLiveMessageReceived(const Json& data) {
    JsonReader in(data);
    const QString sender = in.Text("I");
    const LiveMessageInfo info{.message = in.Text("M", kLongestMessage), .isReceivedOrSend = true};
    // Malformed messages and those of blocked users end here, before anything is stored, marked or
    // asked for.
    if (!in.Ok() || IsBlocked(sender)) return;

    Keep(sender, info);
    if (ProfileDisplayUI* card = CardOf(sender)) {
        LiveChatPopup* window = LiveChatPopup::Instance;
        // With the sender's conversation open, the message goes straight into the window;
        // otherwise the card is marked unread.
        window && window->IsChattingWithUser(sender) ? window->AddMessage(info) : MarkUnread(card);
        PlayNewMessageSound();
    } else {
        newAlerts.insert(sender);
        if (MayAskDetailsOf(sender)) MultiplayerHandler::Instance->AskUserDetails(sender);
    }
    AnalyticsController::LogEvent("LiveChatMessageReceived");
}

void LiveChatHandler::SendLiveMessage(const QString& userId, const LiveMessageInfo& info) {
    // Sent messages share the conversation's history with received ones, and so count towards the
    // same limits.
    Keep(userId, info);
    MultiplayerHandler::Instance->SendLiveMessage(userId, info.message);
    AnalyticsController::LogEvent("LiveChatMessageSent");
}

void LiveChatHandler::SetBlockStatus(const QString& userId, bool isBlocked) {
    // Removing first keeps the list free of duplicates when a user is blocked twice.
    BlockedUsers.removeAll(userId);
    if (isBlocked) BlockedUsers.append(userId);
    AppPrefs::SetString(kBlockedUsersPreference, json::Dump(BlockedUsers));
    AnalyticsController::LogEvent(QString("LiveChatUser") + (isBlocked ? "Blocked" : "Unblocked"));
}

bool LiveChatHandler::IsPlayerChatDisabledForAnyReason(const QString& playerId,
                                                       QString& warningMessage) const {
    // With no temporary block the stored id is empty, so an empty playerId would match it without
    // the first test.
    const bool isDisabled = !playerId.isEmpty() && playerId == temporaryBlockedUser;
    warningMessage = isDisabled ? "You can't chat with this user right now." : "";
    return isDisabled;
}

void LiveChatHandler::HandleChatBlockingTemporaryForUser(const QString& userId, bool isBlocked) {
    // There is one place for a temporary block, so a later one replaces the earlier.
    temporaryBlockedUser = isBlocked ? userId : QString();
    if (LiveChatPopup::Instance) LiveChatPopup::Instance->CheckForChatBlocking();
}

LiveChatCardUI* LiveChatHandler::CardOf(const QString& userId) const {
    const auto found = std::ranges::find(OnlineFriends, userId, &LiveChatCardUI::UserId);
    return found == OnlineFriends.end() ? nullptr : *found;
}

void LiveChatHandler::Keep(const QString& userId, const LiveMessageInfo& info) {
    // Done before the reference below is taken, since forgetting a stranger erases entries from
    // the same map.
    MakeRoomFor(userId);
    QList<LiveMessageInfo>& history = Messages[userId];
    history.append(info);
    qsizetype characters = 0;
    for (const LiveMessageInfo& kept : history) characters += kept.message.size();
    // Both limits hold after each message. Six messages of 8000 characters make 48000, over the
    // 40000 allowed, so the oldest goes and the loop stops at exactly 40000.
    while (history.size() > kKeptMessages || characters > kKeptCharacters) {
        characters -= history.takeFirst().message.size();
    }
}

bool LiveChatHandler::MayAskDetailsOf(const QString& userId) {
    return asks_.Admit(userId, Time::Now(), kSecondsToAnswer);
}

void LiveChatHandler::MakeRoomFor(const QString& userId) {
    if (MultiplayerHandler::Instance->UserFriendIds.contains(userId)) {
        // Somebody who has become a friend leaves the strangers, and can then no longer be pushed
        // out.
        strangers_.Remove(userId);
        return;
    }
    const LiveChatPopup* window = LiveChatPopup::Instance;
    const auto isOpen = [window](const QString& id) {
        return window && window->IsChattingWithUser(id);
    };
    for (const QString& forgotten : strangers_.Put(userId, 0, isOpen)) Forget(forgotten);
}

void LiveChatHandler::Forget(const QString& userId) {
    Messages.remove(userId);
    newAlerts.remove(userId);
    if (LiveChatCardUI* card = CardOf(userId)) {
        OnlineFriends.removeOne(card);
        // One spare is enough; while it is unused, further cards are destroyed.
        if (spareCard_) return Destroy(card);
        card->SetActive(false);
        // Clears the unread mark, which would otherwise show up on the next user to get this card.
        card->SetLockStatus(false);
        spareCard_ = card;
    }
}

LiveChatCardUI* LiveChatHandler::TakeSpareCard() {
    LiveChatCardUI* card = spareCard_;
    if (!card) return ScreenBase::GetClonedSibling<LiveChatCardUI>(friendRef);
    spareCard_ = nullptr;
    const QList<QQuickItem*> rows = card->parentItem()->childItems();
    // A reused card moves behind its last sibling, matching its place at the end of OnlineFriends.
    // If it is already last it stays, as an item can't be stacked after itself.
    if (rows.last() != card) card->stackAfter(rows.last());
    card->SetActive(true);
    return card;
}

void LiveChatHandler::MarkUnread(ProfileDisplayUI* card) {
    card->SetLockStatus(true);
    // The alert is for a hidden panel; when the panel is shown, the mark on the card is enough.
    if (!isPanelShown_) alert = true;
}

}  // namespace orvane
