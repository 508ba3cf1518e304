/*
 * Follows the ways in which one player gets another into the friends list: from a match, by user
 * id, through a shared link and through a social network. Ann looks at the list in the team lobby
 * while Bob's device quits and restarts, so the tests cover both who is a friend and who is
 * online.
 */
#include "tests/friends/Friends.h"
#include "tests/support/AccountSteps.h"

namespace orvane::test {
namespace {

class FindingFriends : public FriendsFixture {
protected:
    FindingFriends() : FriendsFixture(2) {}
};

TEST_F(FindingFriends, AnOpponentIsAddedInTheMatchAndSeenToGoAndCome) {
    party_.StartQuickMatch();
    Press(ann_, "AddFriend1");
    EXPECT_FALSE(ann_.CanTap("AddFriend1"));

    // The friend has to survive a restart, which also brings up the unfinished match; "No" turns
    // it down to reach the menu.
    ann_.Restart();
    ann_.WaitForText("ACTIVE MATCH");
    ann_.Press("No");
    OpenTeamLobby(ann_);
    Await(ann_, "INVITE FRIENDS");
    EXPECT_TRUE(ann_.Shows("Bob"));

    bob_.Quit();
    Await(ann_, "NO FRIENDS ONLINE");
    EXPECT_FALSE(ann_.Shows("Bob"));
    // Without anybody to invite the seat can't be tapped, but the host may still start.
    EXPECT_FALSE(ann_.CanTap("Slot0"));
    EXPECT_TRUE(ann_.CanTap("Start"));

    bob_.Restart();
    Await(ann_, "Bob", 20);
    EXPECT_TRUE(ann_.CanTap("Slot0"));
}

TEST_F(FindingFriends, APlayerIsFoundByIdAndStaysAFriend) {
    // A friends list that can't be parsed must count as empty and not stop the lobby from opening.
    ann_.Prepare(Json::object(), {{"Friends", "{broken"}});
    OpenTeamLobby(ann_);
    EXPECT_TRUE(ann_.Shows("NO FRIENDS ONLINE"));
    ann_.Press("AddFriend");

    ann_.Type("UserId", "  \n");
    ann_.WaitForText("INVALID USER ID");
    ann_.Press("Yes");
    // Neither an unknown id nor the player's own finds anybody.
    for (const std::string& nobody : {std::string("nobody"), UserIdOf(ann_)}) {
        ann_.Type("UserId", nobody);
        Press(ann_, "Search");
        // The button is blocked while the search runs and comes back with the answer.
        EXPECT_FALSE(ann_.CanTap("Search"));
        AwaitControl(ann_, "Search");
    }

    // Blanks and a line end around a pasted id are ignored.
    ann_.Type("UserId", " " + UserIdOf(bob_) + " \n");
    Await(ann_, "Bob");
    Press(ann_, "Confirm");
    Await(ann_, "INVITE FRIENDS");

    ann_.Restart();
    ann_.ReachMenu();
    OpenTeamLobby(ann_);
    Await(ann_, "Bob");
}

TEST_F(FindingFriends, WhoeverOpensTheSharedLinkIsListedWhileOnline) {
    bob_.Quit();
    OpenTeamLobby(ann_);
    ann_.Press("ShareLink");
    const std::string shared = ann_.State().at("shared").at(0), words = "Play @orvane with me ";
    ASSERT_THAT(shared, testing::StartsWith(words + server_.Url()));
    ann_.Press("Close");

    // Cuts off the words before the link and starts Bob's program with the link alone, as if he
    // had opened it.
    bob_.options.moreArguments = {shared.substr(words.size())};
    bob_.Restart();
    Await(ann_, "Bob", 20);
    bob_.Quit();
    Await(ann_, "NO FRIENDS ONLINE");
}

TEST_F(FindingFriends, TheSocialNetworksFriendsAreListedAndItsLoginIsOfferedOnce) {
    RegisterWithFacebook(ann_, "Ann");
    RegisterWithFacebook(bob_, "Bob");
    AdvanceTogether(party_.All(), 2);
    OpenTeamLobby(ann_);
    Await(ann_, "Bob");

    ann_.Restart();
    ann_.ReachMenu();
    CloseAllScreens(ann_);
    // After the restart the login is offered on the first visit to the lobby, and once closed it
    // doesn't return on the next.
    OpenTeamLobby(ann_);
    ASSERT_TRUE(ann_.CanTap("SandboxContinue"));
    ann_.Press("Close");
    EXPECT_TRUE(ann_.Shows("NO FRIENDS ONLINE"));
    CloseAllScreens(ann_);
    OpenTeamLobby(ann_);
    EXPECT_FALSE(ann_.CanTap("SandboxContinue"));
}

}  // namespace
}  // namespace orvane::test
