#include <QClipboard>

#include "foundation/analytics/AnalyticsController.h"
#include "foundation/clock/ServerDataTimeHandler.h"
#include "foundation/links/DynamicLinkHandler.h"
#include "foundation/notifications/LocalNotificationManager.h"
#include "foundation/push/CloudFunctionsHandler.h"
#include "foundation/push/PushNotificator.h"
#include "foundation/review/InAppReview.h"
#include "foundation/share/IntentShare.h"
#include "platform/device/Desktop.h"
#include "tests/fixtures/CloudTest.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;

class PhoneServices : public CloudTest {
protected:
    PhoneServices() { options_.game.link = build_settings::kInvitationDeepLink + "early"; }

    std::vector<std::string> Listed(const char* key) { return State()[key]; }

    QString InvitationOf(const QString& userId) {
        QString link;
        DynamicLinkHandler::Instance->GenerateDynamicLink(userId, [&](auto made) { link = made; });
        WaitUntil([&] { return !link.isEmpty(); });
        return link;
    }
    QString InviterAfterOpening(const QString& link) {
        TheCloud().links.Open(link);
        Advance(0.1);
        return DynamicLinkHandler::Instance->InviterUserId;
    }
};

TEST_F(PhoneServices, WithoutAServerTheGameSharesALongLinkAndDealsAMatch) {
    server_.Kill();
    LaunchGame();
    EXPECT_LT(Time::Real(), 4);
    EXPECT_FALSE(Network::IsReachable() || ServerDataTimeHandler::Instance->IsDateFetched());

    Press("Share");
    Press("CopyText");
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_THAT(copied.toStdString(), testing::MatchesRegex("Play @orvane with me .*&link=.+"));
    for (const char* control : {"Close", "SinglePlayer", "Play"}) Press(control);
    WaitUntil([this] { return State()["match"]["hands"][0].size() == 10; }, 20);
}

TEST_F(PhoneServices, EveryFormOfInvitationLeadsToTheInviter) {
    LaunchGame();
    EXPECT_EQ(DynamicLinkHandler::Instance->InviterUserId, "early");
    const QString shortLink = InvitationOf("ann");
    EXPECT_FALSE(shortLink.contains('?'));

    server_.Kill();
    EXPECT_EQ(InvitationOf("ann"), shortLink);
    EXPECT_EQ(InviterAfterOpening(InvitationOf("bob")), "bob");
    EXPECT_EQ(InviterAfterOpening("something else"), "something else");
    EXPECT_EQ(InviterAfterOpening(shortLink), "something else");
    server_.Restart();
    WaitUntil([] { return DynamicLinkHandler::Instance->InviterUserId == "ann"; });
}

TEST_F(PhoneServices, APushReachesItsTokenWhenAllowedAlsoAfterAnOutage) {
    LaunchGame();
    RegisterAccount();
    QObject owner;
    QStringList senders;
    TheCloud().push.OnMessageReceived.Subscribe(&owner, [&](auto push) { senders << push.from; });
    server_.Kill();
    server_.Restart();
    Advance(2);
    for (const bool allowed : {false, true}) {
        CloudFunctionsHandler::AllowSendPushRoom = allowed;
        CloudFunctionsHandler::Instance->SendPushToTokens({"", PushNotificator::PushToken});
        Advance(0.1);
        Advance(0.1);
    }
    EXPECT_THAT(senders, ElementsAre("sendPushToTokens"));
}

TEST_F(PhoneServices, AnalyticsWaitOutAnOutage) {
    server_.Kill();
    for (const char* name : {"First", "Bad\nName", "Second"}) AnalyticsController::LogEvent(name);
    Advance(1);
    server_.Restart();
    Advance(31);
    EXPECT_THAT(ReadFile(server_.DataDir() / "analytics.log"),
                testing::ContainsRegex("First.*Second"));
}

TEST_F(PhoneServices, EachReviewPromptNeedsItsOwnPreparation) {
    LaunchGame();
    const auto review = [this] {
        InAppReview::Instance->CacheReviewFlow();
        InAppReview::Instance->ShowReviewFlow();
        Advance(0.2);
    };
    review();
    server_.Kill();
    Advance(0.1);
    review();
    InAppReview::AllowReview = false;
    review();
    EXPECT_THAT(Listed("events"), ElementsAre("InAppReviewRequested", "InAppReviewFlowCompleted",
                                              "InAppReviewRequested", "InAppReviewCacheFailed"));
    EXPECT_EQ(Listed("notified").size(), 1u);
}

TEST_F(PhoneServices, OnlyTheLatestReminderFiresUnlessCancelled) {
    using Reminders = Quellin::LocalNotificationManager;
    Reminders::SendNotification("Replaced", "never", 1);
    Reminders::SendNotification("Soon", "Your match", 3);
    Advance(2);
    EXPECT_TRUE(Listed("notified").empty());
    Advance(2);
    Reminders::SendNotification("Cancelled", "never", 1);
    Reminders::CancelNotifications();
    Advance(2);
    EXPECT_THAT(Listed("notified"), ElementsAre("Soon\nYour match"));

    // The desktop's notifier cannot read the program's resources: it is given a picture file.
    const QStringList arguments = Desktop::NotifierArguments("Soon", "<b>Ann</b>");
    const qsizetype icon = arguments.indexOf("--icon") + 1;
    ASSERT_GT(icon, 0) << arguments.join(' ').toStdString();
    EXPECT_EQ(QImage(arguments[icon]).width(), 128);
    EXPECT_EQ(arguments.last(), "&lt;b&gt;Ann&lt;/b&gt;");
}

TEST_F(PhoneServices, NoticesComeAFewAMinuteAndTheRestFoldIntoOne) {
    for (int i = 0; i < 10; ++i) Desktop::Notify("Orvane", "Push " + QString::number(i));
    Advance(59);
    EXPECT_THAT(Listed("notified"),
                ElementsAre("Orvane\nPush 0", "Orvane\nPush 1", "Orvane\nPush 2"));
    Advance(2);
    EXPECT_EQ(Listed("notified").size(), 4u);
    EXPECT_EQ(Listed("notified").back(), "Orvane\nPush 9\nAnd 6 more.");
    Desktop::Notify("Orvane", "Later");
    Advance(1);
    EXPECT_EQ(Listed("notified").size(), 5u) << "once the minute has room";
}

TEST_F(PhoneServices, SharesTheTextAloneOrElseTheStorePageAndOpensOnlyWebAddresses) {
    Quellin::IntentShare::Share("");
    Quellin::IntentShare::Share("<b>Hi</b>");
    Advance(0.1);
    const std::string store = build_settings::StorePage().toStdString();
    EXPECT_THAT(Listed("shared"),
                ElementsAre("Play multiplayer @orvane game with me.\n" + store, "<b>Hi</b>"));
    Press("Close");
    EXPECT_TRUE(Look().controls.empty());

    for (const char* address : {"file:///bin/sh", "--help", "https://example.com/a"}) {
        Desktop::OpenUrl(address);
    }
    EXPECT_THAT(Listed("opened"), ElementsAre("https://example.com/a"));
}

}  // namespace
}  // namespace orvane::test
