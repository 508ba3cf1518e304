/*
 * Tests the live chat between two players who meet through a server process: one plays in this
 * process, the other on a separate device. The fixture names both, stores the first one's id among
 * the other's friends and restarts that device so that it starts with the list. Messages are typed
 * on one side, and then both sides are advanced together before either is checked. The cases
 * follow unread marks, blocking, friends across reconnects, the number of cards kept, and the
 * layout around the keyboard and other controls.
 */
#include <private/qinputmethod_p.h>
#include <qpa/qplatforminputcontext.h>

#include "foundation/social/FacebookProfilePictureHandler.h"
#include "multiplayer/MultiplayerDataController.h"
#include "multiplayer/MultiplayerHandler.h"
#include "multiplayer/friends/FriendsList.h"
#include "multiplayer/livechat/ui/LiveChatCardUI.h"
#include "multiplayer/livechat/ui/LiveChatPopup.h"
#include "tests/fixtures/GameTest.h"
#include "tests/support/GuestId.h"
#include "tests/support/Online.h"
#include "tests/support/ServerProcess.h"
#include "tools/device/Inspector.h"

namespace orvane::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

/// The badges on the chat's button and on the cards.
long UnreadMarks(Driver& phone) { return std::ranges::count(phone.Look().texts, "NEW"); }

// Starts from a closed panel, since Show is the button that opens it. The card is found by the
// name as displayed, markup included.
void OpenChat(Driver& phone, const std::string& name) {
    phone.Press("Show");
    phone.Press("ChatWith:" + name);
}

// Scene coordinates make items with different parents comparable with each other and with the
// keyboard's rectangle.
QRectF PlaceOf(const QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); }

/// The Qt::TextFormat of each label that holds this text.
std::vector<int> FormatsOf(const std::string& text) {
    // One entry for each label, so the length of the result also tells in how many places the text
    // is displayed.
    std::vector<int> formats;
    for (const QQuickItem* item : FindInChildren<QQuickItem>(Stage::Canvas())) {
        if (item->inherits("QQuickText") && item->property("text").toString() == text.c_str()) {
            formats.push_back(item->property("textFormat").toInt());
        }
    }
    return formats;
}

/// Ann plays in this process. Bob, on a device of his own, has her as a friend; she does not know
/// him.
class LiveChatTest : public GameTest {
protected:
    // The address has to be in the options before SetUp starts the game. As a member, server_ is
    // already constructed when this body runs.
    LiveChatTest() { options_.game.server = QString::fromStdString(server_.Url()); }

    // The order matters: the player's id is read only once she is connected, and Bob's stored list
    // can be written only with that id. He is then restarted so that he comes up with it.
    void SetUp() override {
        GameTest::SetUp();
        Prepare({{"PRF", {{"N", "Ann"}}}});
        WaitUntil([] { return MultiplayerHandler::Instance->IsConnected(); });
        const Json friends = Json::array({MultiplayerHandler::Instance->UserId});
        bob_.ReachMenu();
        bob_.Prepare({{"PRF", {{"N", kBob}}}}, {{"Friends", friends.dump()}});
        RestartBob();
    }

    void RestartBob() {
        bob_.Restart();
        bob_.ReachMenu();
        AdvanceTogether({this, &bob_}, 2);
    }

    // The newline sends the text, so the chat window must already be open on that phone. Both
    // sides then advance, or the message would not be seen to arrive.
    void Say(Driver& phone, const std::string& text) {
        phone.Type("Message", text + "\n");
        AdvanceTogether({this, &bob_}, 0.7);
    }

    // The name holds markup so that each place showing it also proves that names are displayed
    // literally.
    const std::string kBob = "<b>Bob</b>";
    ServerProcess server_;
    // Declared after server_, whose address it needs. Members are destroyed in reverse order, so
    // the server also outlives this device.
    Device bob_{{.server = server_.Url(), .seed = 2}};
    Driver& ann_ = *this;
};

TEST_F(LiveChatTest, CardsFetchPicturesOnlyOnShowAndNoFrameHoldsMoreThanAreKept) {
    const auto details = [](const QString& name) {
        const Json profile{{"N", name}, {"A", {{"I", "-1"}, {"T", "-1"}}}, {"F", name}, {"f", "0"}};
        return Json{{"T", "R"}, {"W", "D"}, {"D", profile}};
    };
    const FacebookProfilePictureHandler& pictures = *FacebookProfilePictureHandler::Instance;
    for (const char* name : {"Hidden", "Shown"}) {
        // The message is handed straight to the handler, without the server. A sender id made from
        // the name makes each one a different user.
        MultiplayerHandler::Instance->HandleMessage(QString(name) + "-sender", details(name));
        Advance(0.5);
        EXPECT_FALSE(pictures.IsKept(name)) << "in the closed panel";
    }
    Press("Show");
    Advance(0.5);
    EXPECT_TRUE(pictures.IsKept("Hidden") && pictures.IsKept("Shown"));

    // However many come within one frame, the cards are as many as are kept, and one to spare.
    for (int i = 0; i < 100; ++i) {
        const QString name = "Stranger" + QString::number(i);
        MultiplayerHandler::Instance->HandleMessage(name + "-sender", details(name));
    }
    // No frame has passed since the loop, so this counts the cards while the messages are still
    // being taken in, not after a later tidying.
    const qsizetype cards = FindInChildren<LiveChatCardUI>(Stage::Canvas()).size();
    EXPECT_GE(cards, kept::kChatStrangers);
    EXPECT_LE(cards, kept::kChatStrangers + 1);
}

TEST_F(LiveChatTest, MessagesArriveAsPlainTextAndAreMarkedUntilRead) {
    const std::string markup = "<img src='x'><color=#FF0000>hi</color> &amp;";
    OpenChat(bob_, "Ann");
    Say(bob_, markup);
    // A message of blanks is not delivered: of the three sent here, the window below holds only
    // two.
    Say(bob_, "   ");
    Say(bob_, "Fancy a game?");

    // Two messages have arrived, yet there is one mark. It shows that something is unread, not how
    // much.
    EXPECT_EQ(UnreadMarks(ann_), 1) << "on the button";
    Press("Show");
    EXPECT_EQ(UnreadMarks(ann_), 1) << "on the card";
    Press("Hide");
    EXPECT_EQ(UnreadMarks(ann_), 0);
    OpenChat(ann_, kBob);
    EXPECT_THAT(Look().texts, IsSupersetOf({kBob, markup, std::string("Fancy a game?")}));
    EXPECT_EQ(LiveChatPopup::Instance->leftRef->Clones().size(), 2);
    EXPECT_THAT(FormatsOf(markup), ElementsAre(Qt::PlainText));
    EXPECT_THAT(FormatsOf(kBob), ElementsAre(Qt::PlainText, Qt::PlainText)) << "card and window";

    // Typed and sent without advancing Bob; the Say that follows moves both sides and so delivers
    // both messages.
    Type("Message", "Deal me in");
    Press("Send");
    Say(bob_, "Coming");
    EXPECT_TRUE(bob_.Shows("Deal me in"));
    EXPECT_TRUE(Shows("Coming"));
    EXPECT_EQ(*LiveChatPopup::Instance->input->text, "");
    Press("Close");
    Press("Show");
    EXPECT_EQ(UnreadMarks(ann_), 0) << "what came into the open window has been read";

    // Arrives while the panel is open but the chat window is closed. The button therefore stays
    // unmarked after Hide, while the card keeps its mark until the chat is opened.
    Say(bob_, "Still there?");
    Press("Hide");
    EXPECT_EQ(UnreadMarks(ann_), 0) << "the panel was open";
    Press("Show");
    EXPECT_EQ(UnreadMarks(ann_), 1);
    Press("ChatWith:" + kBob);
    EXPECT_THAT(Look().texts, IsSupersetOf({"Deal me in", "Coming", "Still there?"}));
}

TEST_F(LiveChatTest, StoredFriendsAreFollowedAgainUnderANewIdentity) {
    FriendsList::Add("an-old-friend");
    MultiplayerDataController::Instance->ConnectToServer(true);
    WaitUntil([] { return MultiplayerHandler::Instance->UserFriendIds.contains("an-old-friend"); });
}

TEST_F(LiveChatTest, AReconnectThatKeepsTheRoomStillFollowsFriends) {
    // Bob's own list is emptied and he leaves, so his card can appear later only because the other
    // side still follows him.
    bob_.Prepare(Json::object(), {{"Friends", "[]"}});
    bob_.Quit();
    FriendsList::Add(QString::fromStdString(UserIdOf(bob_)));
    // Adding a friend only stores the id; following is a separate step while already connected.
    FriendsList::Follow(FriendsList::Load());
    MultiplayerHandler& hub = *MultiplayerHandler::Instance;
    bool joined = false;
    hub.JoinNewRoomAndLeaveOlder("a-room", [&joined](bool ok) { joined = ok; });
    WaitUntil([&joined] { return joined; });

    // As when a check of the sign-in ends after the player has entered the room.
    MultiplayerDataController::Instance->ConnectToServer(true);
    Advance(2);
    EXPECT_EQ(hub.RoomName, "a-room");
    RestartBob();
    Press("Show");
    EXPECT_TRUE(CanTap("ChatWith:" + kBob));
}

TEST_F(LiveChatTest, ABlockDropsMessagesBothWaysAndOutlivesACrash) {
    OpenChat(bob_, "Ann");
    Say(bob_, "Hello");
    OpenChat(ann_, kBob);
    // Left unsent on purpose: Block must disable the field and the button even with text waiting.
    bob_.Type("Message", "half a thought");
    bob_.Press("Block");
    EXPECT_FALSE(bob_.CanTap("Send") || bob_.CanTap("Message"));

    // Killed right after the press, so the block must already have been stored by then.
    bob_.Kill();
    RestartBob();
    // The blocked side can still write. The words raise no mark here, and they must not turn up
    // after Unblock either.
    Say(ann_, "Lost words");
    EXPECT_EQ(UnreadMarks(bob_), 0);
    OpenChat(bob_, "Ann");
    EXPECT_TRUE(bob_.Shows("You've blocked this user."));
    EXPECT_FALSE(bob_.CanTap("Send") || bob_.CanTap("Block"));

    bob_.Press("Unblock");
    Say(ann_, "Friends again?");
    Say(bob_, "Of course");
    EXPECT_TRUE(bob_.Shows("Friends again?"));
    EXPECT_FALSE(bob_.Shows("Lost words"));
    EXPECT_TRUE(Shows("Of course"));

    LiveChatHandler* chat = LiveChatHandler::Instance;
    chat->HandleChatBlockingTemporaryForUser(LiveChatPopup::Instance->profile->UserId, true);
    EXPECT_FALSE(CanTap("Send"));
    // The block is lifted with {} instead of his id, and the open window must still unlock.
    chat->HandleChatBlockingTemporaryForUser({}, false);
    EXPECT_TRUE(CanTap("Send") && Shows("You can now chat with the user."));
}

/// What a phone's input method tells Qt.
class SoftKeyboard : public QPlatformInputContext {
public:
    // While testContext is set, Qt's input method asks it in place of the platform's own context.
    // The destructor clears it, or later tests would reach a destroyed object.
    SoftKeyboard() { QInputMethodPrivate::get(QGuiApplication::inputMethod())->testContext = this; }
    ~SoftKeyboard() override {
        QInputMethodPrivate::get(QGuiApplication::inputMethod())->testContext = nullptr;
    }

    bool isInputPanelVisible() const override { return isUp; }
    // Only the flag changes and no signal is emitted, so the window must ask for the keyboard's
    // state again as frames pass.
    void showInputPanel() override { isUp = true; }
    void hideInputPanel() override { isUp = false; }
    QRectF keyboardRect() const override {
        const QSizeF window = Stage::Window().size();
        // The keyboard covers the lowest 45% of the window: in one 1000 high it spans 550 to 1000.
        return {0, window.height() * 0.55, window.width(), window.height() * 0.45};
    }

    bool isUp = false;
};

TEST_F(LiveChatTest, TheWindowKeepsItsInputAndNewestBubbleAboveTheKeyboard) {
    OpenChat(bob_, "Ann");
    // These lines are typed without advancing the clocks; the Say after them gives both sides time
    // for the whole batch.
    for (int i = 0; i < 20; ++i) bob_.Type("Message", "Line " + std::to_string(i) + "\n");
    Say(bob_, std::string(150, 'w'));
    OpenChat(ann_, kBob);
    LiveChatPopup* window = LiveChatPopup::Instance;
    // Taken before the keyboard comes up, to check at the end that the input returns to exactly
    // this place.
    const QRectF restingPlace = PlaceOf(window->input);
    EXPECT_EQ(window->input->editor->property("maximumLength"), LiveChatHandler::kLongestMessage)
        << "as long a message as the game keeps of others";

    SoftKeyboard keyboard;
    Press("Message");
    ASSERT_TRUE(keyboard.isUp);
    const QQuickItem* newest = window->leftRef->Clones().last();
    EXPECT_EQ(newest->property("bgWidth"), 950);
    EXPECT_LE(PlaceOf(window->input).bottom(), keyboard.keyboardRect().top());
    EXPECT_LE(PlaceOf(newest).bottom(), PlaceOf(window->input).top());
    EXPECT_GE(PlaceOf(newest).top(), PlaceOf(window->profile).bottom());
    EXPECT_TRUE(CanTap("Close"));

    // A phone's keyboard commits whole text instead of pressing keys. A newline inside that text
    // must send the message just as a key would.
    QInputMethodEvent typed;
    typed.setCommitString("word\n");
    QCoreApplication::sendEvent(window->input->editor, &typed);
    AdvanceTogether({this, &bob_}, 0.7);
    EXPECT_THAT(bob_.Look().texts, Contains("word"));

    keyboard.isUp = false;
    Advance(0.1);
    EXPECT_EQ(PlaceOf(window->input), restingPlace);
}

TEST_F(LiveChatTest, TheButtonCoversNoControlInTheMenuOnAPageOrAtTheTable) {
    const auto expectClear = [&](const char* where) {
        const QList<PointerArea*> controls = inspector::VisibleControls();
        const auto button = std::ranges::find(controls, "Show", &QObject::objectName);
        // Also guards the lines below: without such a button the search gives the end of the list,
        // which must not be dereferenced. The assertion leaves only this lambda.
        ASSERT_TRUE(CanTap("Show")) << where;
        for (PointerArea* other : controls) {
            // Controls that lie beneath another screen may overlap the button, since they cannot
            // be tapped.
            EXPECT_FALSE(other != *button && inspector::CanBeTapped(other) &&
                         PlaceOf(other).intersects(PlaceOf(*button)))
                << where << ": " << other->objectName().toStdString();
        }
    };
    expectClear("menu");
    OpenChat(bob_, "Ann");
    Say(bob_, "Hello");
    Press("Options");
    expectClear("options");
    Press("Close");
    StartMatch(ann_, "Classic", "Players4");
    expectClear("table");
    EXPECT_EQ(UnreadMarks(ann_), 1);
    OpenChat(ann_, kBob);
    Say(ann_, "In a match");
    EXPECT_TRUE(bob_.Shows("In a match"));
}

}  // namespace
}  // namespace orvane::test
