/*
 * Subscribes to four kinds of report from the platform and files each as text under its own key.
 */
#include "tools/device/Journal.h"

#include "platform/cloud/Cloud.h"
#include "platform/device/Desktop.h"
#include "platform/device/ShareSheet.h"

namespace orvane {

Journal::Journal() {
    const auto listUnder = [this](const char* key) {
        // Each list exists from the start, so a kind that never occurred reads as an empty list,
        // not a missing key.
        entries_[key] = Json::array();
        return [this, key](const QString& text) { entries_[key].push_back(text); };
    };
    Cloud::Instance->analytics.OnLogged.Subscribe(this, listUnder("events"));
    ShareSheet::OnShown.Subscribe(this, listUnder("shared"));
    Desktop::OnUrlOpened.Subscribe(this, listUnder("opened"));
    Desktop::OnNotified.Subscribe(
        this, [note = listUnder("notified")](const QString& title, const QString& text) {
            note(title + '\n' + text);
        });
}

}  // namespace orvane
