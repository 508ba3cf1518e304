#pragma once

#include <gmock/gmock.h>

#include <QFileInfo>

#include "foundation/menu/TitleBarUI.h"
#include "foundation/sound/SoundController.h"
#include "tests/support/Driver.h"

/// What the tests of items and rewards share.
namespace orvane::test {

/// Replaces the inventory, as in {"S2", "H0"}; the starting items stay unless they are named.
inline void Hold(Driver& device, const std::vector<std::string>& entries) {
    device.Prepare({{"INV", {{"II", entries}}}});
}

inline int Held(Driver& device, char id) {
    const Json save = device.Save();
    for (const std::string entry : save.at("INV").at("II")) {
        if (entry.front() == id) return std::stoi(entry.substr(1));
    }
    return 0;
}

/// The analytics events so far that begin with the prefix.
inline std::vector<std::string> EventsFrom(Driver& device, const std::string& prefix) {
    std::vector<std::string> events = device.State().at("events");
    std::erase_if(events, [&](const std::string& event) { return !event.starts_with(prefix); });
    return events;
}

/// The sections that a prize can change.
inline Json Belongings(Driver& device) {
    const Json save = device.Save();
    Json owned;
    for (const char* key : {"GCR", "INV", "PAT", "PCT", "PET", "PDB"}) owned[key] = save.at(key);
    return owned;
}

/// From the inventory panel to the scratch screen of that card.
inline void OpenScratchCard(Driver& device, const std::string& id) {
    device.Press("Item:" + id);
    device.Press("Scratch");
    device.WaitForControl("Coating");
}

/// Four quick strokes that stay on a scratch card's prize.
inline void RubThePrize(Driver& device) {
    device.Drag("Coating", {{-230, -230},
                            {230, -230},
                            {230, -70},
                            {-230, -70},
                            {-230, 90},
                            {230, 90},
                            {230, 230},
                            {-230, 230}});
}

/// The cash that the title bar shows once its counter has come to rest.
inline std::string ShownCash(Driver& device) {
    device.Advance(1.2);
    return TitleBarUI::Instance->cashAnimator->label->toStdString();
}

/// The name of the clip that the wallet's sound source played last; `mark` replaces it first.
inline QString CoinSound(const QString& mark = {}) {
    AudioSource* source = SoundController::Instance->Source("Coins");
    if (!mark.isEmpty()) source->Play(mark);
    return QFileInfo(source->Clip()).baseName();
}

}  // namespace orvane::test
