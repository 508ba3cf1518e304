/*
 * Chooses advertisements by keyword from a catalogue that Initialize has to read first. The
 * request's order matters: the first keyword with any entries wins.
 */
#include "platform/device/ads/AdNetwork.h"

#include "platform/engine/Resources.h"

namespace orvane {

AdNetwork::Configuration AdNetwork::Settings;

void AdNetwork::Initialize() { catalogue_ = resources::ReadCatalogue("Ads"); }

std::optional<AdCreative> AdNetwork::Fill(const AdRequest& request) {
    for (const QString& keyword : request.keywords) {
        const Json& creatives = json::Field(catalogue_, keyword.toStdString());
        if (creatives.empty()) continue;
        // One counter serves all keywords. With three creatives, counts 3, 4 and 5 pick entries 0,
        // 1 and 2.
        JsonReader in(creatives[served_++ % creatives.size()]);
        return AdCreative{in.Text("pictogram"), in.Text("headline"), in.Text("line"),
                          '#' + request.extras.value("color_bg", "000000")};
    }
    return std::nullopt;
}

}  // namespace orvane
