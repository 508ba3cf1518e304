/*
 * Drives buttons, lists, text fields and sliders with simulated taps, drags and keys, then checks
 * the text handling beneath them. Controls::Show places a piece of QML under a PressLog, which
 * records the buttons that report a press. The RichText and JsonReader tests need no screen and
 * run tables of inputs through the functions.
 */
#include "platform/engine/RichText.h"
#include "platform/engine/controls/InputField.h"
#include "platform/engine/controls/Slider.h"
#include "tests/fixtures/GameTest.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;

struct PressLog : Component {
    void OnButtonPressed(const QString& name) override { presses << name; }
    QStringList presses;
};

struct Controls : EngineTest {
    void Show(const QString& qml) {
        screen = AddComponent<PressLog>(Stage::Persistent());
        // Putting the item under the PressLog lets presses reach it, and lets FindInChildren start
        // from the screen.
        Create("Item { width: 1080; height: 1920\n" + qml + "}")->setParentItem(screen);
        Advance(0.1);
    }
    // Reports a refused tap to the caller instead of failing the test.
    bool Taps(const char* name) { return Try({{"do", "tap"}, {"name", name}})["ok"]; }

    PressLog* screen = nullptr;
};

TEST_F(Controls, OnlyAnEnabledUncoveredButtonReleasedOverItselfIsPressed) {
    // Later siblings lie on top in QML, so the Shade covers just the button declared before it.
    Show(R"(PushButton { objectName: "Covered" }
            Shade {}
            PushButton { objectName: "Disabled"; y: 200; interactable: false }
            PushButton { objectName: "Free"; y: 400 })");
    EXPECT_THAT(Look().controls, ElementsAre("Free"));
    EXPECT_FALSE(Taps("Covered"));
    EXPECT_FALSE(Taps("Disabled"));
    // Released 400 away from the button, this must not count, which is why a single press is
    // expected at the end.
    Drag("Free", {{0, 400}});
    Tap("Free");
    EXPECT_THAT(screen->presses, ElementsAre("Free"));
}

TEST_F(Controls, AListScrollsToItsRowsAndADragThroughItPressesNone) {
    Show(R"(ScrollList {
        width: 600; height: 600
        Repeater { model: 30; PushButton { objectName: "Row" + index } }
    })");
    // The drag begins on a button, yet once it scrolls the list, Row2 must not be pressed.
    Drag("Row2", {{0, -20}, {0, -40}, {0, -80}, {0, -160}, {0, -240}});
    // Lets the list come to rest before rows at both ends are tapped, each of which has to be
    // scrolled into view.
    Advance(2);
    Tap("Row29");
    Tap("Row0");
    EXPECT_THAT(screen->presses, ElementsAre("Row29", "Row0"));
}

TEST_F(Controls, FieldsTakeKeysAndSlidersFollowThePointer) {
    Show(R"(TextField { objectName: "Name"; text: "old" }
            TextField { objectName: "Password"; y: 200; secret: true }
            SliderBar { objectName: "Volume"; y: 400; width: 400 })");
    InputField* name = FindInChildren<InputField>(screen).first();
    int submitted = 0;
    name->OnSubmit.Subscribe(screen, [&] { ++submitted; });
    // Typing replaces the old text, and the line break submits the field instead of becoming part
    // of it.
    Type("Name", "Zoë 🦊\n");
    Type("Password", "abc");
    EXPECT_EQ(*name->text, "Zoë 🦊");
    EXPECT_EQ(submitted, 1);
    EXPECT_THAT(Look().texts, ElementsAre("Zoë 🦊", "•••"));

    Drag("Volume", {{100, 0}});
    // The drag starts at the middle of a bar 400 wide: (200 + 100) / 400 = 0.75.
    EXPECT_DOUBLE_EQ(FindInChildren<Slider>(screen).first()->value, 0.75);
}

TEST(RichText, OnlyTheGamesOwnTagsAreMarkup) {
    // The tags put alpha last and Qt puts it first, so E2CF7180 becomes 80E2CF71. A tag that is
    // unknown or never closed is escaped and shows as typed.
    const std::pair<QString, QString> cases[] = {
        {"<color=#E2CF7180>a</color>", R"(<span style="color:#80E2CF71">a</span>)"},
        {"<size=40>a\nb</size>", R"(<span style="font-size:40px">a<br>b</span>)"},
        {"<img src=x> & <color=red>", "&lt;img src=x&gt; &amp; &lt;color=red&gt;"},
    };
    for (const auto& [markup, html] : cases) EXPECT_EQ(RichText::toQt(markup), html);

    // Literal protects a player's text: Plain strips the game's own bold tags but keeps the
    // <size=999> in the name.
    const QString greeting = "<b>Hi</b> " + RichText::Literal("<size=999>Eve");
    EXPECT_EQ(RichText::Plain(greeting), "Hi <size=999>Eve");
}

TEST(JsonReader, SaysNoToWhatIsMissingMistypedOrOutOfRange) {
    const auto accepts = [](const QString& text) {
        // Text that does not parse becomes null, which the reader then refuses like any other
        // value without a seat.
        const Json data = json::Parse(text).value_or(Json());
        JsonReader in(data);
        in.Int("seat", 0, 3);
        // An optional number may be absent, but one that is present still has to be valid:
        // 4294967296 is 2^32 and does not fit an int.
        in.IntOr("frame", 0);
        return in.Ok();
    };
    EXPECT_TRUE(accepts(R"({"seat": "3"})"));
    EXPECT_TRUE(accepts(R"({"seat": 0, "frame": "51"})"));
    for (const char* text : {"", "[]", "{}", R"({"seat": 4})", R"({"seat": 1.5})",
                             R"({"seat": [1]})", R"({"seat": 1, "frame": 4294967296})"}) {
        EXPECT_FALSE(accepts(text)) << text;
    }
    // Well formed but nested 100,000 deep, so it is refused for its depth.
    EXPECT_FALSE(json::Parse(QString(100'000, '[') + QString(100'000, ']')));
}

TEST(JsonReader, CutsOthersTextsToWhatShowsAsItIs) {
    using namespace std::string_view_literals;
    const struct {
        // The sv suffix keeps the length, without which the text holding U+0000 would end there.
        std::u16string_view sent, read;
    } cases[] = {
        {u"Ann\u202Eevil"sv, u"Annevil"sv},
        {u"\u2066Bob\u2069\u200F\u061C"sv, u"Bob"sv},
        {u"a\u0000b\u0007c\u001B[31m\u009B\t\n"sv, u"abc[31m"sv},
        {u"\u202A\u202B\u202C\u202D0123456789"sv, u"01234567"sv},
        {u"1234567\U0001F98A"sv, u"1234567"sv},
    };
    for (const auto& [sent, read] : cases) {
        const Json data{{"N", QString::fromUtf16(sent.data(), sent.size())}};
        JsonReader in(data);
        const QString expected = QString::fromUtf16(read.data(), read.size());
        // The limit of 8 applies after invisible characters are removed, so four direction marks
        // cost none of the digits. The fox takes two UTF-16 units and would end at 9, so it is
        // dropped whole instead of being split.
        EXPECT_EQ(in.Text("N", 8), expected) << expected.toStdString();
    }
}

}  // namespace
}  // namespace orvane::test
