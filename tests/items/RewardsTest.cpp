/*
 * Checks when rewards are paid by the reward popup, the challenge popup, a level gained in a match
 * and a watched video. The popups show a reward first and have granted it once they are closed, so
 * tests compare the save or the wallet around that step. Some put a disturbance in between, such
 * as a second reward, a pause or a video closed early, and expect each reward once or not at all.
 */
#include "progression/cosmetics/EmoticonsHandler.h"
#include "progression/items/InventoryHandler.h"
#include "progression/rewards/RewardMiniGame.h"
#include "progression/rewards/ui/ChallengeRewardPopup.h"
#include "progression/rewards/ui/RewardPopupUI.h"
#include "tests/fixtures/GameTest.h"
#include "tests/items/Holdings.h"
#include "tests/support/Device.h"
#include "tests/support/Match.h"

namespace orvane::test {
namespace {

using Rewards = GameTest;

TEST_F(Rewards, EveryKindAndRarityIsShownAndThenGrantedToItsOwner) {
    // Pairs each kind with the section of the save that must change; both item kinds go to the
    // inventory.
    const std::pair<PrizeKind, const char*> kinds[]{
        {PrizeKind::ChatMessage, "PCT"}, {PrizeKind::Avatar, "PAT"},
        {PrizeKind::DeckBack, "PDB"},    {PrizeKind::Emoticon, "PET"},
        {PrizeKind::ItemDrop, "INV"},    {PrizeKind::ItemReward, "INV"}};
    for (const auto& [kind, section] : kinds) {
        for (const auto rarity :
             {RarityType::Classified, RarityType::Rare, RarityType::Legendary}) {
            SCOPED_TRACE(section + RarityName(rarity).toStdString());
            Json before = Belongings(*this);
            RewardPopupUI::ShowUI()->SetPrize(PickPrize({kind, rarity}));
            Advance(0.3);
            EXPECT_EQ(Belongings(*this), before);
            Tap("Close");

            const Json after = Belongings(*this);
            EXPECT_NE(after[section], before[section]);
            // Once the changed section is copied over, the comparison fails if any other section
            // has moved.
            before[section] = after[section];
            EXPECT_EQ(after, before);
        }
    }
}

TEST_F(Rewards, ASecondRewardOnTheOpenPopupLosesNeither) {
    SetWallet(0, 0);
    int coinsAtTheEnd = 0;
    RewardPopupUI::ShowUI()->SetCurrencyReward(Global::CurrencyType::Coins, 1200);
    // The popup is still open, so this reward arrives before the first has been collected.
    RewardPopupUI::ShowUI()
        ->SetInventoryReward(InventoryHandler::Instance->GetItem('L'))
        ->SetOnDestroyCallback([&] { coinsAtTheEnd = Global::Coins; });
    Advance(0.5);
    Press("Close");
    EXPECT_EQ(coinsAtTheEnd, 1200);
    EXPECT_EQ(Held(*this, 'L'), 1);
}

TEST_F(Rewards, OnlyTheChallengePopupTurnsEmoticonCardsIntoEmoticons) {
    SetWallet(0, 0);
    auto* widget = static_cast<RewardElementUI*>(Create("RewardElement {}"));
    widget->SetReward({}, 0, {{RarityType::Special, 3}});
    // A lone emoticon card is drawn at 1.7 times its size, but beside other rewards at its plain
    // size.
    EXPECT_EQ(widget->emoticon->Clones().at(0)->scale(), 1.7);
    widget->SetReward({{'S', 2}, {'H', 1}}, 1500, {{RarityType::Special, 2}});
    ASSERT_EQ(widget->emoticon->Clones().size(), 1);
    EXPECT_EQ(widget->emoticon->Clones().at(0)->scale(), 1);

    const Json emoticons = Save()["PET"];
    // Collecting from the widget pays coins and items and leaves the emoticon cards unpaid.
    widget->CollectReward();
    EXPECT_EQ(Save()["INV"]["II"], Json({"R1", "H11", "S2"}));
    EXPECT_EQ(Save()["PET"], emoticons);

    ChallengeRewardPopup::ShowUI()->SetReward(widget);
    // The popup must hold the reward itself, since the widget is gone before Close.
    DestroyImmediate(widget);
    Advance(0.3);
    Do({{"do", "pause"}});
    Do({{"do", "resume"}});
    Press("Close");
    // Once from the widget and once from the popup; a pause that paid as well would make it more.
    EXPECT_EQ(Coins(), 2 * 1500);
    EXPECT_EQ(Held(*this, 'S'), 2 * 2);
    EXPECT_EQ(EventsFrom(*this, "EmoticonRewarded_").size(), 2);
    const EmoticonsHandler& owner = *EmoticonsHandler::Instance;
    EXPECT_EQ(owner.GetEmoticon(owner.Unlocked().last())->rarity, RarityType::Special);
}

TEST_F(Rewards, ALevelGainedInAMatchPaysALegendaryCard) {
    Prepare({{"PRF", {{"X", "999"}}}});
    StartMatch(*this);
    WinMatch(*this);
    WaitForText("Hurray! You've leveled up - 2.");
    LeaveResults(*this);
    EXPECT_EQ(Held(*this, 'L'), 1);
}

TEST_F(Rewards, AVideoClosedEarlyPaysNothingAndIsOfferedAgain) {
    SetWallet(0, 0);
    std::vector<RewardMiniGame::ResultCode> results;
    RewardMiniGame::Show([&](auto result) { results.push_back(result); },
                         Global::CurrencyType::Coins);
    WaitForText("Press \"WATCH\" to watch video and get 25 coins.");
    Press("Yes");
    // The video is closed at once, so the offer returns, and No ends it with a single result.
    Press("CloseAd");
    Press("No");
    WaitUntil([&] { return !results.empty(); });
    EXPECT_THAT(results, testing::ElementsAre(RewardMiniGame::ResultCode::UserDenied));
    EXPECT_EQ(Coins(), 0);
}

TEST(VideoOffer, AWatchedVideoIsPaidAndStoredAtOnceWithWhatWasBoughtBefore) {
    Device device;
    device.ReachMenu();
    // Exactly the price of S, so the 150 at the end is the video's cash alone.
    device.SetWallet(1500, 0);
    for (const char* button : {"Options", "More", "Item:S", "Purchase", "FreeCash", "Yes"})
        device.Press(button, 0);
    device.Advance(6);
    device.Press("CloseAd");
    device.WaitForText("You have received 150 Cash.");

    // A kill right after the message leaves no later moment for saving the payment.
    device.Kill();
    device.Restart();
    device.ReachMenu();
    EXPECT_EQ(device.Cash(), 150);
    EXPECT_EQ(Held(device, 'S'), 1);
}

}  // namespace
}  // namespace orvane::test
