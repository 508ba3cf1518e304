/*
 * Plays through the cosmetic shops, the options and the quick chat by pressing controls and
 * reading what is on show. The long journey uses a Device, which can be restarted to prove that
 * purchases last; the other tests run on the game fixture. Both can be driven by the same helper,
 * which presses a list of controls one after another. Outcomes are checked on the screen, in the
 * save, in the wallet and in the logged events.
 */
#include "foundation/sound/SoundController.h"
#include "match/cards/CardDeck.h"
#include "match/flow/GameController.h"
#include "match/ui/GameChatEmoticonsHandler.h"
#include "platform/device/Settings.h"
#include "progression/cosmetics/DeckBackHandler.h"
#include "tests/fixtures/GameTest.h"
#include "tests/support/Device.h"
#include "tests/support/Match.h"

namespace orvane::test {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

struct Control {
    // Not explicit, so that a plain name can stand in a list of controls next to one with a
    // position.
    Control(const char* controlName, int position = -1) : name(controlName), index(position) {}
    std::string name;
    int index;
};
// The first "More" of the options is the inventory's.
const Control kMoreEmoticons{"More", 1}, kMoreMessages{"More", 2};

// The order matters, as a press often opens the screen that holds the next control.
void PressInTurn(Driver& device, std::initializer_list<Control> controls) {
    for (const Control& control : controls) device.Press(control.name, control.index);
}

std::vector<std::string> LoggedEvents(Driver& device) { return device.State().at("events"); }

TEST(CosmeticJourney, OneOfEachKindIsBoughtSelectedKeptAndUsed) {
    Device device;
    device.ReachMenu();
    // Cash first, then coins. The theme takes 1500 coins and the emoticon 300, which leaves 200;
    // the deck back and the message together take 2500 Cash.
    device.SetWallet(10000, 2000);
    PressInTurn(device, {"Options", "Theme:3"});
    EXPECT_TRUE(device.Shows("Unlock this theme with \n1,500 Coins?"));
    PressInTurn(device, {"Purchase", "DeckBacks", "DeckBack:2", "Purchase", "Close"});
    // The first press on the emoticon leads to its purchase, the second selects it.
    PressInTurn(device, {kMoreEmoticons, "Emoticon:10", "Purchase", "Emoticon:10", "Close"});
    // Nine messages are selected from the start, so the bought one does not fit until message 0 is
    // given up. "Hello!" is then gone from the selected ones.
    PressInTurn(device, {kMoreMessages, "Message:9", "Purchase", "Message:9"});
    EXPECT_TRUE(device.Shows("MAX SELECTED"));
    PressInTurn(device, {"Yes", "Message:0", "Message:9", "Selected"});
    EXPECT_TRUE(device.Shows("One more?"));
    EXPECT_FALSE(device.Shows("Hello!"));
    EXPECT_THAT(
        LoggedEvents(device),
        IsSupersetOf({"ThemePurchased_Golden", "SelectedTheme_Golden", "DeckBackPurchased_2",
                      "DeckBackSelected_2", "EmoticonPurchased_10", "EmoticonSelected_10"}));

    // What is checked from here on must have come from storage.
    device.Restart();
    device.ReachMenu();
    const Json save = device.Save();
    EXPECT_EQ(save["THS"].dump(), R"({"S":"3","U":["3"]})");
    EXPECT_EQ(save["PDB"].dump(), R"({"S":"2","U":["2"]})");
    EXPECT_EQ(device.Cash(), 10000 - 2000 - 500);
    EXPECT_EQ(device.Coins(), 2000 - 1500 - 300);
    EXPECT_THAT(LoggedEvents(device), Contains("LoadedTheme_Golden"));

    StartMatch(device);
    PressInTurn(device, {"Chat", "Message:9"});
    EXPECT_TRUE(device.Shows("One more?"));
    // Chat stays closed while the player's own message is on show, so the next press gets through
    // only when that has gone.
    EXPECT_FALSE(device.CanTap("Chat"));
    PressInTurn(device, {"Chat", "Emoticon:10"});
    EXPECT_FALSE(device.Shows("One more?"));
    device.WaitForControl("Chat");
}

using CosmeticShops = GameTest;

TEST_F(CosmeticShops, TooLittleCurrencyAndPrizesThatMustBeWonChangeNothing) {
    // One coin short of the emoticon's price of 300.
    SetWallet(0, 299);
    // Taken after the wallet is set, so that any difference at the end comes from the attempts
    // below.
    const Json before = Save();
    PressInTurn(*this, {"Options", kMoreEmoticons, "Emoticon:10", "Purchase"});
    EXPECT_TRUE(Shows("NOT ENOUGH COINS"));
    EXPECT_TRUE(Shows("You don't have enough coins to unlock this emoticon."));
    Press("No");
    EXPECT_FALSE(HasScreen("EmoticonUnlockUI"));

    // Opens a prize, checks that its reason is given and that there is nothing to buy with, and
    // closes it again so the next cell can be reached.
    const auto expectNotForSale = [this](const char* cell, const char* reason) {
        Press(cell);
        EXPECT_TRUE(Shows(reason)) << cell;
        EXPECT_FALSE(CanTap("Purchase")) << cell;
        Press("Close");
    };
    expectNotForSale("Emoticon:15", "This emoticon can only be unlocked by rewards.");
    expectNotForSale("Emoticon:21", "This emoticon can only be unlocked in Events.");
    PressInTurn(*this, {"Close", "DeckBacks"});
    expectNotForSale("DeckBack:13", "This deck back can only be unlocked by rewards.");
    EXPECT_EQ(Save(), before);
}

TEST_F(CosmeticShops, TheSeventhEmoticonIsRefusedUntilOneMakesRoom) {
    // Fills all six places. Emoticon 6 is owned but not selected, so room is the only thing it
    // lacks.
    Prepare({{"PET", {{"S", {"0", "1", "2", "3", "5", "4"}}, {"U", {"4", "5", "6"}}}}});
    PressInTurn(*this, {"Options", kMoreEmoticons, "Emoticon:6"});
    EXPECT_TRUE(Shows("You have already selected max allowed emoticons."));
    PressInTurn(*this, {"Yes", "Emoticon:0", "Emoticon:6"});
    // Giving up "0" closes the gap without reordering the rest, and the newcomer goes to the end.
    EXPECT_EQ(Save()["PET"]["S"].dump(), R"(["1","2","3","5","4","6"])");
}

using OptionsScreen = GameTest;

TEST_F(OptionsScreen, VolumesAndTheNoticesSwitchAreAppliedAndStored) {
    Press("Options");
    Drag("MusicSlider", {{-60, 0}, {-128, 0}});
    // Pulled well beyond the slider's end, so the volume must stop at exactly 0.
    Drag("SfxSlider", {{-60, 0}, {-400, 0}});
    EXPECT_NEAR(SoundController::MusicVolume(), 0.25, 0.01);
    EXPECT_EQ(SoundController::SoundVolume(), 0);

    PressInTurn(*this, {"NoticesOff", "Close", "Options"});
    // Reads the settings back from storage. The default asked for below is 1, so a 0 can only be
    // the stored value.
    Settings::Load();
    EXPECT_EQ(Settings::GetInt("IsGamePlayPopups", 1), 0);
    EXPECT_FALSE(GameController::AllowGamePlayPopups);
}

using QuickChat = GameTest;

TEST_F(QuickChat, SpeechShowsAtItsSeatAndUnknownSeatsAndIdsShowNothing) {
    // Selected before the match starts, so that the deck is set up with this back.
    DeckBackHandler::Instance->Select(1);
    StartMatch(*this);
    EXPECT_EQ(QUrl(CardDeck::Instance->cardBackFace), resources::Sprite("DeckBacks/Sapphire"));

    GameChatEmoticonsHandler* chat = GameChatEmoticonsHandler::Instance;
    const auto shown = [chat] {
        auto displays = FindInChildren<CosmeticDisplayUI>(chat->seatLayer);
        // Displays that are not active do not count as shown.
        displays.removeIf([](const Component* display) { return !display->IsActive(); });
        return displays;
    };
    // Seats 2 and -1 do not exist in this match, whereas seat 1 does and fails only for the
    // unknown id 999.
    for (const auto& [seat, id] : {std::pair{2, 0}, {-1, 0}, {1, 999}}) {
        chat->ShowEmoticon(seat, id);
        chat->ShowMessage(seat, id);
    }
    EXPECT_TRUE(shown().isEmpty());

    chat->ShowEmoticon(1, 21);
    chat->ShowMessage(1, 26);
    // Both are still there after 2.8 seconds and gone after 3.1, which brackets how long speech
    // stays up.
    Advance(2.8);
    ASSERT_EQ(shown().size(), 2);
    for (const CosmeticDisplayUI* display : shown())
        EXPECT_LT(display->mapToItem(chat, {}).y(), 500);
    // The message was shown after the emoticon, so the last display is the bubble; the cast relies
    // on that order.
    const auto* bubble = static_cast<const ChatMessageDisplayUI*>(shown().last());
    // The bubble grows with its text and adds 60 for the margins.
    EXPECT_DOUBLE_EQ(bubble->width(), bubble->textWidth + 60);
    Advance(0.3);
    EXPECT_TRUE(shown().isEmpty());
}

}  // namespace
}  // namespace orvane::test
