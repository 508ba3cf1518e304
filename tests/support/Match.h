#pragma once

#include "tests/support/Driver.h"

/// Plays matches by real taps and swipes. Where a function takes several devices, they are all the
/// devices of one online match.
namespace orvane::test {

/// Answers the mode chooser. An empty `seating` is for the one that offers none.
void ChooseMatch(Driver& device, const std::string& mode = "Classic",
                 const std::string& seating = "Players2");
/// From the main menu to a dealt match against bots.
void StartMatch(Driver& device, const std::string& mode = "Classic",
                const std::string& seating = "Players2");
/// Waits until the cards are dealt and the devices agree on where they are.
void WaitForDeal(const std::vector<Driver*>& devices);

/// Draws or discards sensibly. False when the player is not being asked for a move.
bool PlayMove(Driver& device, bool jokers = false);
/// Plays every device's seat until the condition holds; the test ends after `seconds` without it.
void PlayUntil(const std::vector<Driver*>& devices, const std::function<bool()>& condition,
               double seconds = 120, bool jokers = false);
/// The results are up, or a reward that comes before them.
bool IsMatchOver(Driver& device);

/// Waits for the deal, gives a complete hand to `seat`, as the first device numbers the seats, and
/// plays until the match is over everywhere.
void FinishMatch(const std::vector<Driver*>& devices, int seat);
inline void WinMatch(Driver& device) { FinishMatch({&device}, 0); }
inline void LoseMatch(Driver& device) { FinishMatch({&device}, 1); }

/// Lets the results screen finish counting and collects every reward before and above it.
void CollectRewards(Driver& device);
/// Collects the rewards and goes home to the main menu.
void LeaveResults(Driver& device);

}  // namespace orvane::test
