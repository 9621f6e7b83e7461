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
    /// "WxH" for that size only (a fault left at some sizes has a line for each), or empty for every size.
    std::string_view size = {};
};

constexpr KnownFault kKnownFaults[] = {
    // Notices, banners and pushed buttons stand in the nearest room clear of the HUD's buttons and the
    // names in the world, but where the screen has none left they stay over them.
    {"tips/announcement", "MainScene/Node_1", "960x640"},
    {"tips/friend-request", "MainScene/Panel_Root"},
    {"tips/super-equipment", "MainScene/Panel_bg"},
    {"boxes/banner", "MainScene/Panel_Root"},
    {"hud/dungeon-warning", "MainScene/mojie_weixian_di_1"},
    {"hud/gathered-prize", "MainScene/Node_rewardInfo"},
    // At 960x640, with every group open, the banners' lane finds no room clear of the names around the
    // player.
    {"hudPanels/banners", "MainScene/node_banners", "960x640"},
    {"hudPanels/combat-score", "MainScene/figures"},
    {"hudPanels/kill-streak", "MainScene/badge"},
    {"hudPanels/promise-fight", "MainScene/layout"},
    {"hudPanels/server-text", "MainScene/offer_reward_panel"},
    {"pushed/buttons", "MainScene/Button_1"},
    {"pushed/buttons", "MainScene/ExtendButton_Ani_3"},
    {"pushed/buttons", "MainScene/Node_ColdTimeInfo", "960x640"},
    {"guide/float-tip", "MainScene/mainmenu.hero"},
    // At 960x640 the better piece's notice finds no room clear of the names in the world.
    {"bag/better-piece", "MainScene/bg", "960x640"},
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
