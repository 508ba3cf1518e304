/*
 * Pins down the exact results of the random numbers, the text formatting and parsing, and the
 * replacement of label texts by another language. The first two need no game, so they are plain
 * tests; the last builds a label and looks at the screen.
 */
#include "foundation/PseudoRandom.h"
#include "foundation/text/LocalizationController.h"
#include "foundation/text/StringFormatMethods.h"
#include "tests/fixtures/GameTest.h"

namespace orvane::test {
namespace {

using Format = StringFormatMethods;
using testing::ElementsAre;

TEST(PseudoRandom, GivesTheSequenceThatPeersRelyOn) {
    PseudoRandom::Seed = 0;
    for (const int value : {1, 134775814, 596792289, 870078618, 902636291}) {
        EXPECT_EQ(PseudoRandom::Value(), value);
    }
    // The draws above moved the seed on, so it is set back. Range takes the same sequence modulo
    // 52: 134775814 leaves 30.
    PseudoRandom::Seed = 0;
    for (const int value : {1, 30, 41, 6, 11}) EXPECT_EQ(PseudoRandom::Range(0, 52), value);
}

TEST(StringFormat, NumbersClocksAndNames) {
    // Among the edge cases, a negative amount becomes 0, and 90061 seconds are 86400 + 3600 + 60 +
    // 1, a one in every part. In the last name a fox takes two QChars, so the cut falls before it
    // instead of splitting it.
    const std::pair<QString, QString> cases[] = {
        {Format::CommaFormatted(-7), "0"},
        {Format::CommaFormatted(999), "999"},
        {Format::CommaFormatted(12005000), "12,005,000"},
        {Format::GetFormattedStringOfGivenSeconds(-5), "00:-05"},
        {Format::GetFormattedStringOfGivenSeconds(3599), "59:59"},
        {Format::GetFormattedStringOfGivenSeconds(3600), "01:00:00"},
        {Format::GetFormattedStringOfGivenSeconds(90061), "1:01:01:01"},
        {Format::GetShortString("TwelveLetter"), "TwelveLetter"},
        {Format::GetShortString("Thunderbolt Express"), "Thunderbolt"},
        {Format::GetShortString("Red Fox Hunters"), "Red Fox"},
        {Format::GetShortString("Ace Of Spades Club"), "Ace Of Spa.."},
        {Format::GetShortString("123456789🦊🦊🦊"), "123456789.."},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);

    EXPECT_EQ(Format::GetTimeFromString(" 1 : 05 "), 65);
    // Each part counts sixty of the next, so this is 60 * 60 * 60.
    EXPECT_EQ(Format::GetTimeFromString("1:00:00:00"), 216000);
    // Empty text, text without a number and a time too large for a 32-bit int all give the
    // fallback.
    for (const char* bad : {"", "soon", "9999999:0:0:0"}) {
        EXPECT_EQ(Format::GetTimeFromString(bad, 1800), 1800);
    }
    const Json data{{"U", {"3", 3, "x", "5"}}};
    // Text and numbers are both read and "x" is skipped; the flag decides whether the second 3 is
    // kept.
    EXPECT_THAT(Format::ParseIntListFromDictionary(data, "U", false), ElementsAre(3, 5));
    EXPECT_THAT(Format::ParseIntListFromDictionary(data, "U", true), ElementsAre(3, 3, 5));
}

using Localization = GameTest;

TEST_F(Localization, AnotherLanguageReplacesTheLabelsThatItHasTextsFor) {
    Create("Label { LocalizationSetter { key: 'Two'; prefix: '['; suffix: ']' } }");
    LocalizationController::Instance->SetLanguage("xx");
    // A second equals sign ends the text, an empty or missing text leaves the label as it was, and
    // a written \n becomes a line break.
    LocalizationController::Instance->languageData =
        LocalizationController::Parse("Map=KARTE=dropped\nGift=\nOptions\nTwo=a\\nb");
    Advance(0.1);
    EXPECT_THAT(Look().texts, testing::IsSupersetOf({"KARTE", "GIFT", "OPTIONS", "[a\nb]"}));
}

}  // namespace
}  // namespace orvane::test
