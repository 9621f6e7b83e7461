#pragma once

#include "app/Features.h"
#include "app/views/hud/MainUIView.h"
#include "protocol/PanelID.h"
#include "protocol/messages/Hud.h"
#include "tests/client/Fixtures.h"

/// The advanced character took its first recharge's gifts days ago, so its button is gone: this gives it the
/// first recharge still to take, for the tests of a HUD that shows every offer.
inline void reopenFirstRecharge(Player& player) {
    player.server(
        R"({"clear": ["firstPaidDay", "firstClaim", "base.closedSwitches"], "run": "@sendSwitches"})",
        "recharge");
    player.settle();
}

class HudTest : public InGame {
protected:
    /// Replaces the panel's opener by one that lists what it is told: {f, e, g} for each call.
    static Json watchOpener(PanelID panel) {
        const Json calls = Json::array();
        Features::getInstance().addOpener(
            panel, unowned([calls](const PanelRequest& request) {
                Json(calls).push(Json::object(
                    {{"f", request.frameID}, {"e", request.extParam}, {"g", request.guideMode}}));
            }));
        return calls;
    }

    /// Shown or not.
    static Node& part(std::string_view path) { return MainUIView::getInstance()->find(path); }
};
