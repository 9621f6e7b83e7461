#include "tests/harness/tour/KnownFaults.h"

#include <array>
#include <string>

#include <fmt/core.h>

namespace {

struct KnownFault {
    /// The stop, or empty for every stop.
    std::string_view stop;
    /// A piece of the name of what lies where it must not, as the defect gives it first.
    std::string_view node;
    /// "WxH" where it remains at one size only, or empty for every size.
    std::string_view size = {};
};

constexpr KnownFault kKnownFaults[] = {
    // Offer bubbles and the buff bubble stand over neighbouring buttons instead of pointing at
    // their own from a lane.
    {"hud/offer-bubbles", "MainScene/layout_sevenStar_tips"},
    {"hud/offer-bubbles", "btn_sc/layout_levelBuy_tips_0"},
    {"hud/offer-bubbles", "Button_recharge/layout_supreme_tips"},
    {"hudPanels/buffs", "panel_show/panel_bubble"},
    // Drop-downs of the HUD cover the captions of the rows beside their button.
    {"hudPanels/attack-mode", "Panel_AttackModeList"},
    {"tasks/quick-help", "panel_task/panel/context"},
    // Notices, banners and pushed buttons are placed without a lane of their own, over the HUD's
    // buttons or names in the world.
    {"tips/announcement", "MainScene/Node_1"},
    {"tips/friend-request", "MainScene/Panel_Root"},
    {"tips/super-equipment", "MainScene/Panel_bg"},
    {"boxes/banner", "MainScene/Panel_Root"},
    {"hud/arena-countdown", "MainScene/count_3"},
    {"hud/dungeon-warning", "MainScene/mojie_weixian_di_1"},
    {"hud/gathered-prize", "MainScene/Node_rewardInfo"},
    {"hud/drinking", "MainScene/(unnamed"},
    {"hud/drinking", "MainScene/bar_bg"},
    {"hud/drinking", "MainScene/panel_drinks"},
    {"hudPanels/banners", "MainScene/node_banners"},
    {"hudPanels/combat-score", "MainScene/figures"},
    {"hudPanels/kill-streak", "MainScene/badge"},
    {"hudPanels/promise-fight", "MainScene/layout"},
    {"hudPanels/server-text", "MainScene/offer_reward_panel"},
    {"pushed/buttons", "MainScene/Button_1"},
    {"pushed/buttons", "MainScene/ExtendButton_Ani_3"},
    {"pushed/buttons", "MainScene/Node_ColdTimeInfo"},
    {"guide/float-tip", "MainScene/mainmenu.hero"},
    {"guide/unlock-banner", "MainScene/dlg"},
    {"guide/new-module", "MainScene/marker"},
    {"guide/talk", "MainScene/marker"},
    {"guide/talk-right", "MainScene/marker"},
    {"guide/welcome", "MainScene/marker"},
    // The better piece's notice stands over names in the world: it has no lane of its own yet.
    {"bag/better-piece", "MainScene/bg"},
    // The guide's steps stand over the HUD on purpose, but over its captions too.
    {"guide/new-module", "MainScene/steps"},
    {"guide/talk-right", "MainScene/steps"},
    // The comparing tooltip's buttons stand on the quick-use slot of the skill wheel.
    {"items/compare", "MainScene/item_detail"},
};

/// The part of a defect that names what lies where it must not.
std::string_view culprit(std::string_view defect) {
    constexpr std::array kVerbs = {" lies over ", " overlaps ",    " stands on ",    " spills out ",
                                   " points at ", " stay bright ", " stays bright ", " shows "};
    size_t end = defect.size();
    for (const std::string_view verb : kVerbs) end = std::min(end, defect.find(verb));
    return defect.substr(0, end);
}

}  // namespace

bool isKnownFault(std::string_view stop, Size size, std::string_view defect) {
    const std::string_view named = culprit(defect);
    const std::string shownAt = fmt::format("{}x{}", size.width, size.height);
    for (const KnownFault& fault : kKnownFaults) {
        if ((fault.stop.empty() || fault.stop == stop) && (fault.size.empty() || fault.size == shownAt) &&
            named.find(fault.node) != std::string_view::npos)
            return true;
    }
    return false;
}
