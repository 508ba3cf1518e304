// The joined room's match, its result, and paying the prize exactly once.

#include "foundation/analytics/AnalyticsController.h"
#include "foundation/prefs/AppPrefs.h"
#include "foundation/wallet/Global.h"
#include "multiplayer/MultiplayerDataController.h"
#include "multiplayer/publicrooms/CloudPublicRoomHandler.h"
#include "progression/rewards/ui/RewardPopupUI.h"

namespace orvane {
namespace {

/// The room whose match this device saw to its end. It counts even if the report never arrived.
constexpr char kResultTakenKey[] = "PublicRoomResultTaken";
/// Coins won and not handed over yet. They outlast an app that is closed in between.
constexpr char kPrizeOwedKey[] = "PublicRoomPrizeOwed";

}  // namespace

Routine CloudPublicRoomHandler::UpdateRoom(QString roomName, PublicRoomPlayStatus status,
                                           QList<int> winners, int collector) {
    AWAIT(Transact(roomName, [=](const auto& document) {
        return room_edits::UpdateRoom(document, status, winners, collector);
    }));
}

void CloudPublicRoomHandler::ChangeRoomStatusToStarted() {
    if (!RoomData) return;
    StartRoutine(
        UpdateRoom(RoomData->RoomName, PublicRoomPlayStatus::Started, {}, PublicRoomInfo::kNoSlot));
}

void CloudPublicRoomHandler::FinishGameRoom(const QList<int>& winnerSlots, int collector) {
    if (!RoomData) return;
    StartRoutine(
        UpdateRoom(RoomData->RoomName, PublicRoomPlayStatus::Finished, winnerSlots, collector));
}

void CloudPublicRoomHandler::StartRoomPlaying() {
    IsPlaying = true;
    PlayingRoomData = RoomData;
    joinedRoomInfo.reset();
}

void CloudPublicRoomHandler::EndRoomPlaying() {
    IsPlaying = false;
    PlayingRoomData.reset();
}

bool CloudPublicRoomHandler::IsPlayingInsideRoom() const {
    return IsPlaying && PlayingRoomData && MultiplayerDataController::IfOnline() &&
           GameRulesManager::Mode == GameRulesManager::GameMode::Default;
}

void CloudPublicRoomHandler::StartRematch() {
    Global::DebitCurrency(Global::CurrencyType::Coins, PlayingRoomData->EntryFee);
    AppPrefs::DeleteKey(kResultTakenKey);
    SaveNow();
    ChangeRoomStatusToStarted();
    AnalyticsController::LogEvent("PublicRoomMatchPlayAgain");
}

bool CloudPublicRoomHandler::HasTakenResultOf(const PublicRoomInfo& room) {
    return AppPrefs::GetString(kResultTakenKey) == room.RoomName;
}

void CloudPublicRoomHandler::ReportResult(bool isWin) {
    const PublicRoomData& room = *PlayingRoomData;
    if (isWin && !HasTakenResultOf(room)) AppPrefs::SetInt(kPrizeOwedKey, room.Reward);
    AppPrefs::SetString(kResultTakenKey, room.RoomName);
    SaveNow();

    const int slot = room.GetLocalPlayerSlot();
    QList<int> winners;
    if (slot != PublicRoomInfo::kNoSlot) {
        const int first = slot + (isWin ? 0 : 1);
        winners = {first % PublicRoomInfo::kSlots, (first + 2) % PublicRoomInfo::kSlots};
    }
    FinishGameRoom(winners, slot);
    AnalyticsController::LogEvent("PublicRoomMatchFinished");
}

bool CloudPublicRoomHandler::ShowOwedPrize(Action onClosed) {
    const int prize = AppPrefs::GetInt(kPrizeOwedKey);
    if (prize <= 0) return false;
    RewardPopupUI* shown = RewardPopupUI::ShowUI();
    if (!shown) return false;
    // Paid in the same step as the debt is forgotten, so that every save holds one or the other.
    AppPrefs::DeleteKey(kPrizeOwedKey);
    constexpr auto kCoins = Global::CurrencyType::Coins;
    shown->SetDescription("Hurray! You've won the public room match reward.")
        ->ShowPaidPrize(CurrencyPrize{kCoins, prize}, Global::CreditUnseen(kCoins, prize))
        ->SetOnDestroyCallback(Guard(this, [onClosed] { Invoke(onClosed); }));
    return true;
}

void CloudPublicRoomHandler::CollectResult() {
    const int slot = RoomData->GetLocalPlayerSlot();
    const bool isPaid = RoomData->Collectors.contains(slot) || HasTakenResultOf(*RoomData);
    if (RoomData->Winners.contains(slot) && !isPaid) {
        Global::CreditCurrency(Global::CurrencyType::Coins, RoomData->Reward);
    }
    CheckFinishedAndDeleteRoom(slot);
}

void CloudPublicRoomHandler::CheckFinishedAndDeleteRoom(int collector) {
    if (!RoomData || RoomData->Status != PublicRoomPlayStatus::Finished) return;
    // A report without a collector had no winners either, so nobody has anything to come back for.
    QList<int> pending = RoomData->Collectors.isEmpty() ? QList<int>() : RoomData->PendingSlots();
    const bool collects = pending.removeOne(collector);
    if (pending.contains(RoomData->GetLocalPlayerSlot())) return;

    if (pending.isEmpty()) {
        StartRoutine(DeleteRoom(RoomData->RoomName));
    } else if (collects) {
        FinishGameRoom({}, collector);
    }
    RemoveRoomEntryFromLocal();
}

}  // namespace orvane
