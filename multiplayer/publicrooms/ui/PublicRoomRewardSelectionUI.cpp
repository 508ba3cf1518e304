/*
 * Offers a fixed table of stakes and passes the chosen prize and fee to the callback. Awake turns
 * the table into texts in the same order, so one index serves the buttons, the texts and the
 * table.
 */
#include "multiplayer/publicrooms/ui/PublicRoomRewardSelectionUI.h"

#include "foundation/text/StringFormatMethods.h"

namespace orvane {
namespace {

struct RoomStake {
    int prize, fee;
};
// "Prize2" gives index 2, a prize of 500 for a fee of 250. Only the last digit of the name is
// read, so the table cannot grow beyond ten entries without another way of naming.
constexpr RoomStake kRoomStakes[] = {{100, 0},    {200, 100},  {500, 250},
                                     {1000, 500}, {1500, 750}, {2000, 1000}};

}  // namespace

PublicRoomRewardSelectionUI* PublicRoomRewardSelectionUI::ShowUI() {
    return InstantiateOnce("Prefabs/UI/Multiplayer/PublicRoomRewardSelection");
}

void PublicRoomRewardSelectionUI::Awake() {
    QStringList prizeTexts, feeTexts;
    for (const RoomStake& stake : kRoomStakes) {
        prizeTexts.append(StringFormatMethods::CommaFormatted(stake.prize));
        feeTexts.append(stake.fee > 0 ? StringFormatMethods::CommaFormatted(stake.fee) : "FREE");
    }
    fees = feeTexts;
    prizes = prizeTexts;
}

void PublicRoomRewardSelectionUI::OnButtonPressed(const QString& name) {
    if (name.startsWith("Prize")) ItemPressed(name.back().digitValue());
    StackedUI::OnButtonPressed(name);
}

void PublicRoomRewardSelectionUI::ItemPressed(int index) {
    Invoke(confirmCallback, kRoomStakes[index].prize, kRoomStakes[index].fee);
    Close();
}

}  // namespace orvane
