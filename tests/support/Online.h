#pragma once

#include <deque>

#include "tests/support/Device.h"
#include "tests/support/Match.h"

namespace orvane::test {

/// Some people, each with a device at its main menu.
class Party {
public:
    /// One device for each address, which all lead to the same server.
    explicit Party(const std::vector<std::string>& serverUrls, int seed = 1);
    Party(const std::string& serverUrl, int people) : Party(std::vector(people, serverUrl)) {}

    Device& operator[](size_t person) { return devices_[person]; }
    size_t Size() const { return devices_.size(); }
    /// The devices that run.
    std::vector<Driver*> All();
    bool Everybody(const std::function<bool(Driver&)>& condition);
    void WaitForEverybody(const std::function<bool(Driver&)>& condition, double seconds = 10);

    /// Everybody searches, one after the other, so that the first is master. Ends with the deal.
    void StartQuickMatch(const std::string& mode = "Classic",
                         const std::string& seating = "Players2");

private:
    std::deque<Device> devices_;
};

/// From the main menu to the search.
void SearchQuickMatch(Driver& device, const std::string& mode = "Classic",
                      const std::string& seating = "Players2");

/// The device's match in a form that is the same on every device that agrees: the deck, the pile,
/// and the sorted hands in the order of play from the active seat on. Null until the deal is over.
Json TableOf(Driver& device);
/// Whether all show one and the same dealt table.
bool AgreeOnTable(const std::vector<Driver*>& devices);
/// How many matches the device has counted as "Won" or "Lose" since it started.
int CountResults(Driver& device, const std::string& outcome);

}  // namespace orvane::test
