/*
 * Plays matches by polling each device's state and answering it with taps and swipes. `PlayUntil`
 * drives this from inside a wait: each check that finds its condition unmet lets `PlayMove` act
 * once for each device, which does nothing out of turn. `FinishMatch` waits for the deal, rigs one
 * hand on all devices and plays on. Seat 0 is a device's own, so seats are matched between devices
 * by their cards.
 */
#include "tests/support/Match.h"

#include <algorithm>

namespace orvane::test {
namespace {

// A hand grows to eleven between draw and discard, which tells `PlayMove` which of the two is due.
constexpr size_t kDealtCards = 10;

/// Null outside a match.
Json MatchOf(Driver& device) { return device.State().value("match", Json()); }

Json Arrange(Driver& device, const Json& cards, bool jokers) {
    return device.Do({{"do", "arrange"}, {"cards", cards}, {"jokers", jokers}, {"sortLeft", true}});
}

// False while the pile is empty or a seat has drawn and not yet discarded.
bool IsBetweenTurns(const Json& match) {
    const auto isDealt = [](const Json& hand) { return hand.size() == kDealtCards; };
    return !match.is_null() && !match["pile"].empty() &&
           std::ranges::all_of(match["hands"], isDealt);
}

bool ShowsReward(const View& view) {
    return !view.screens.empty() && view.screens.back().find("Reward") != std::string::npos;
}

/// The seat that holds these cards, in whatever order.
int SeatOfHand(const Json& match, const Json& hand) {
    const Json& hands = match["hands"];
    const auto isSame = [&](const Json& other) {
        return std::is_permutation(other.begin(), other.end(), hand.begin(), hand.end());
    };
    // Without a match this is the number of hands, which is no valid seat.
    return static_cast<int>(std::find_if(hands.begin(), hands.end(), isSame) - hands.begin());
}

}  // namespace

void ChooseMatch(Driver& device, const std::string& mode, const std::string& seating) {
    device.Press(mode);
    if (!seating.empty()) device.Tap(seating);
    device.Press("Play");
}

void StartMatch(Driver& device, const std::string& mode, const std::string& seating) {
    device.Press("SinglePlayer");
    ChooseMatch(device, mode, seating);
    WaitForDeal({&device});
}

void WaitForDeal(const std::vector<Driver*>& devices) {
    const auto isInStep = [&] {
        const Json first = MatchOf(*devices.front());
        // The hands are left out of the comparison, as their order differs from device to device.
        return IsBetweenTurns(first) && std::ranges::all_of(devices, [&](Driver* device) {
                   const Json match = MatchOf(*device);
                   return IsBetweenTurns(match) && match["deck"] == first["deck"] &&
                          match["pile"] == first["pile"];
               });
    };
    WaitTogether(devices, isInStep, 60, "the deal");
}

bool PlayMove(Driver& device, bool jokers) {
    const Json match = MatchOf(device);
    if (match.is_null() || match["active"] != 0 || !device.CanTap("AutoPlay")) return false;
    Json hand = match["hands"][0];
    const Json melds = Arrange(device, hand, jokers);
    if (hand.size() > kDealtCards) {
        const std::string card = "Card:" + melds["left"].back().get<std::string>();
        device.Drag(card, {{0, -200}, {0, -400}});
        return true;
    }
    // Tries the pile's last card as an eleventh; a lower score is better. If the hand scores 30,
    // then 22 with that card takes the pile, while 30 again draws from the deck.
    hand.push_back(match["pile"].back());
    device.Tap(Arrange(device, hand, jokers)["score"] < melds["score"] ? "Pile" : "Deck");
    return true;
}

void PlayUntil(const std::vector<Driver*>& devices, const std::function<bool()>& condition,
               double seconds, bool jokers) {
    const auto playOn = [&] {
        // Asked before the moves, so that no card is played once it holds.
        if (condition()) return true;
        for (Driver* device : devices) PlayMove(*device, jokers);
        return false;
    };
    WaitTogether(devices, playOn, seconds, "the match to get that far");
}

bool IsMatchOver(Driver& device) {
    const View view = device.Look();
    return view.HasScreen("GameOverUI") || ShowsReward(view);
}

void FinishMatch(const std::vector<Driver*>& devices, int seat) {
    WaitForDeal(devices);
    // Copied before any rigging changes it. Between two devices, seat 1 here is seat 0 on the
    // other.
    const Json hand = MatchOf(*devices.front())["hands"].at(seat);
    for (Driver* device : devices) {
        device->Do({{"do", "rig"}, {"seat", SeatOfHand(MatchOf(*device), hand)}});
    }
    PlayUntil(devices, [&] {
        return std::ranges::all_of(devices, [](Driver* device) { return IsMatchOver(*device); });
    });
    AdvanceTogether(devices, 0.3);
}

void CollectRewards(Driver& device) {
    // Time passes before each look, so that a reward following the one just closed is found too.
    for (device.Advance(1.5); ShowsReward(device.Look()); device.Advance(1.5)) {
        device.Press("Close");
    }
}

void LeaveResults(Driver& device) {
    CollectRewards(device);
    device.Press("Home");
    device.WaitForScreen("MainMenuUI");
}

}  // namespace orvane::test
