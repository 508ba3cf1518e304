/*
 * Tests the four handlers that keep a player's chat messages, emoticons, deck backs and themes:
 * what they read from a save and write back, which rewards they draw, and how emoticons and themes
 * look. Save cases run through a shared template that loads a section and compares what the
 * handler would store next. Theme tests set the current theme, let a moment pass and read colours
 * from a small QML item whose bindings follow it.
 */
#include <cmath>
#include <set>

#include "foundation/prefs/AppPrefs.h"
#include "progression/cosmetics/ChatMessageHandler.h"
#include "progression/cosmetics/DeckBackHandler.h"
#include "progression/cosmetics/EmoticonsHandler.h"
#include "progression/cosmetics/ThemeSetter.h"
#include "progression/cosmetics/ThemesHandler.h"
#include "tests/fixtures/GameTest.h"

namespace orvane::test {
namespace {

using CosmeticHandlers = GameTest;

/// The contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double Contrast(const QColor& one, const QColor& other) {
    // Each channel is first made linear, then weighted by how bright the eye finds it: green
    // counts most, blue least.
    const auto luminance = [](const QColor& colour) {
        const auto linear = [](double c) {
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
               0.0722 * linear(colour.blueF());
    };
    const auto [dark, light] = std::minmax(luminance(one), luminance(other));
    return (light + 0.05) / (dark + 0.05);
}

struct CosmeticSave {
    const char* saved;
    int version;
    /// What is saved next; null when the section must be refused.
    const char* becomes;
};

// Loads each case into the same handler in turn, so state carries over from one to the next. A
// refused section must leave the handler as the case before left it, which is why its data is
// taken down first.
template <class Handler>
void ExpectCosmeticSaves(Handler& handler, const std::vector<CosmeticSave>& cases) {
    for (const auto& [saved, version, becomes] : cases) {
        const std::string before = handler.GetPurchasedData().dump();
        EXPECT_EQ(handler.SetPurchasedData(Json::parse(saved), version), becomes != nullptr)
            << saved;
        EXPECT_EQ(handler.GetPurchasedData().dump(), becomes ? becomes : before) << saved;
    }
}

TEST_F(CosmeticHandlers, ReadBothSavedLayoutsAndRefuseMalformedOnes) {
    // The old layout keeps all four kinds in one object under two-letter keys. At version 0 each
    // handler picks out its own; at version 1 those keys mean nothing, so the chat messages come
    // out as "{}".
    const char* flat =
        R"({"CS":["1"],"CU":["12"],"ES":["5"],"EU":["5"],"BS":"3","BU":["3"],"TU":["4"]})";
    // A null section selects the first nine messages. The doubled "7" is kept once, in its first
    // place, and the number 20 becomes the text "20"; an id that is no number refuses the whole
    // section.
    ExpectCosmeticSaves(*ChatMessageHandler::Instance,
                        {{"null", 0, R"({"S":["0","1","2","3","4","5","6","7","8"]})"},
                         {flat, 0, R"({"S":["1"],"U":["12"]})"},
                         {flat, 1, "{}"},
                         {R"({"S":["7","4","7"],"U":[20]})", 1, R"({"S":["7","4"],"U":["20"]})"},
                         {R"({"S":["1"],"U":["x"]})", 1, nullptr},
                         {"[]", 1, nullptr}});
    // An empty selection is replaced by the first four emoticons, while a text in place of the
    // list is refused.
    ExpectCosmeticSaves(*EmoticonsHandler::Instance,
                        {{flat, 0, R"({"S":["5"],"U":["5"]})"},
                         {R"({"S":"1"})", 1, nullptr},
                         {R"({"S":[]})", 1, R"({"S":["0","1","2","3"],"U":["0","1","2","3"]})"}});
    // Only one deck back is selected, so "S" is a single id here, and an empty section falls back
    // to "0".
    ExpectCosmeticSaves(*DeckBackHandler::Instance, {{flat, 0, R"({"S":"3","U":["3"]})"},
                                                     {R"({"S":"5"})", 1, R"({"S":"5"})"},
                                                     {R"({"S":"five"})", 1, nullptr},
                                                     {"{}", 1, R"({"S":"0"})"}});
    // The saved selection is not taken over: "3" goes in and "0" comes out, though the purchase is
    // kept. The theme in use is restored from the SelectedTheme preference instead.
    ExpectCosmeticSaves(*ThemesHandler::Instance,
                        {{flat, 0, R"({"S":"0","U":["4"]})"},
                         {R"({"S":"3","U":["3"]})", 1, R"({"S":"0","U":["3"]})"}});
}

/// The kinds of entry that many rewards of the rarity come out as.
template <class Handler>
std::set<std::string> RewardedPrices(const Handler& handler, RarityType rarity) {
    std::set<std::string> kinds;
    // The draws are random, so many are needed to bring out a rarity that mixes kinds. The caller
    // expects a set of exactly one.
    for (int draw = 0; draw < 200; ++draw) {
        const EarnableInfo* entry = handler.GetRandomReward(rarity);
        kinds.insert(!entry               ? "none"
                     : entry->isEarneable ? "won"
                                          : Global::GetName(entry->currency).toStdString());
    }
    return kinds;
}

TEST_F(CosmeticHandlers, HaveARewardOfTheRightKindForEveryRarity) {
    using enum RarityType;
    // The columns are the rarity, then the kind a chat message must have, then that of a deck
    // back. A Special reward, for example, is a message that must be won or a deck back priced in
    // Cash.
    const std::tuple<RarityType, const char*, const char*> cases[]{{Common, "won", "Cash"},
                                                                   {Classified, "Cash", "Cash"},
                                                                   {Rare, "Coins", "Coins"},
                                                                   {Legendary, "won", "won"},
                                                                   {Special, "won", "Cash"}};
    for (const auto& [rarity, message, deckBack] : cases) {
        EXPECT_THAT(RewardedPrices(*ChatMessageHandler::Instance, rarity),
                    testing::ElementsAre(message));
        EXPECT_THAT(RewardedPrices(*DeckBackHandler::Instance, rarity),
                    testing::ElementsAre(deckBack));
        const EmoticonInfo* emoticon = EmoticonsHandler::Instance->GetRandomReward(rarity);
        ASSERT_TRUE(emoticon);
        // Emoticons carry a rarity of their own, so the reward is compared with it directly.
        EXPECT_EQ(emoticon->rarity, rarity);
    }
}

TEST_F(CosmeticHandlers, EveryEmoticonHasASoundAndLoopsWithoutAJump) {
    for (const EmoticonInfo* emoticon : EmoticonsHandler::Instance->GetEmoticons()) {
        SCOPED_TRACE(emoticon->id);
        EXPECT_TRUE(resources::Read("Sounds/" + emoticon->SoundName() + ".ogg"));

        double longestStep = 0;
        auto last = emoticon->animation.Pose(0);
        // Follows the animation for 3 seconds in steps of 2 ms. If the end of a loop did not meet
        // its beginning, one step would come out far longer than the rest.
        for (double seconds = 0; seconds < 3; seconds += 0.002) {
            const auto pose = emoticon->animation.Pose(seconds);
            for (qsizetype bone = 0; bone < pose.size(); ++bone) {
                // A point 20 units from the bone's origin also moves when the bone merely turns or
                // scales; the origin itself would not.
                const QPointF tip(20, 0);
                const QLineF step(last[bone].transform.map(tip), pose[bone].transform.map(tip));
                longestStep = std::max(longestStep, step.length());
                // Allows 0 to 1 with a little room for rounding.
                ASSERT_NEAR(pose[bone].opacity, 0.5, 0.5001);
            }
            last = pose;
        }
        // The lower bound catches an animation that stands still, the upper one a jump.
        EXPECT_GT(longestStep, 0.01);
        EXPECT_LT(longestStep, 3);
    }
}

TEST_F(CosmeticHandlers, RestoreTheThemeByNameOrNumber) {
    // A name no theme has falls back to the default, and a number saved as text is taken as the
    // theme's position, so "2" gives PitchBlack.
    for (const auto& [saved, theme] : {std::pair{"Golden", ThemeType::Golden},
                                       {"Plaid", ThemeType::Default},
                                       {"2", ThemeType::PitchBlack}}) {
        AppPrefs::SetString("SelectedTheme", saved);
        ThemeSetter::LoadSelectedTheme();
        EXPECT_EQ(ThemeSetter::Theme, theme) << saved;
    }
}

TEST_F(CosmeticHandlers, EachThemeRestylesMenuAndTableAndAnUnknownOneLooksDefault) {
    const QQuickItem* probe = Create(
        "Item { property var look: [Theme.groundTop, Theme.felt, Theme.teal.top].map(String) }");
    const auto lookOf = [&](int theme) {
        ThemeSetter::Theme = static_cast<ThemeType>(theme);
        // Gives the new theme time to reach the item's bindings before they are read.
        Advance(0.05);
        return probe->property("look").toStringList();
    };
    const QStringList authored = lookOf(0);
    QStringList colours = authored;
    for (int theme = 1; theme < 5; ++theme) colours += lookOf(theme);
    EXPECT_EQ(colours.size(), 15);
    // Three colours from each of five themes make 15. None removed means that no colour is shared,
    // neither between themes nor within one.
    EXPECT_EQ(colours.removeDuplicates(), 0);
    // The themes run from 0 to 4, so 9 is none of them and must look like theme 0.
    EXPECT_EQ(lookOf(9), authored);
}

TEST_F(CosmeticHandlers, EveryThemeKeepsTextReadableOnWhatItLiesOn) {
    // Pairs of ink and ground; the felt and the buttons change with the theme.
    const QQuickItem* probe = Create(R"(Item {
        property var pairs: [[Theme.feltInk, Theme.felt], [Theme.teal.ink, Theme.teal.bottom],
                             [Theme.slate.ink, Theme.slate.bottom], [Theme.text, Theme.panelTop],
                             [Theme.accent, Theme.panelTop], [Theme.textDim, Theme.groundTop]]
    })");
    for (int theme = 0; theme < 5; ++theme) {
        ThemeSetter::Theme = static_cast<ThemeType>(theme);
        Advance(0.05);
        const QVariantList pairs = probe->property("pairs").toList();
        for (int pair = 0; pair < pairs.size(); ++pair) {
            // Ink first, ground second; the pair's number in the message is its place in the list
            // above.
            const QVariantList colours = pairs[pair].toList();
            EXPECT_GE(Contrast(colours[0].value<QColor>(), colours[1].value<QColor>()), 2.5)
                << "theme " << theme << ", pair " << pair;
        }
    }
}

}  // namespace
}  // namespace orvane::test
