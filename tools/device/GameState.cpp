#include "tools/device/GameState.h"

namespace orvane {

Json DescribeGameState() {
    Json state = Json::object();
    // PENDING(ProfileHandler): state["save"] = the whole cloud document

    // PENDING(AnalyticsController): state["events"] = the names logged so far

    // PENDING(GameController): state["match"], in a match
    return state;
}

}  // namespace orvane
