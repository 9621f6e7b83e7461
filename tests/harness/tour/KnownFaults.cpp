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

/// What is known and not mended yet, each with its reason.
constexpr std::array kKnownFaults = {
    // At 960x640 the first charge's and the seven stars' buttons are boxed in by the rows about them, the map
    // and the player's title: no step of the charge rows on their grid, the upper row's alone among them, is
    // clear of the player and the skill wheel, so even alone and wrapped over two rows those bubbles fold
    // one or two buttons there.
    KnownFault{"hud/offer-bubbles", "btn_sc/layout_levelBuy_tips_0", "960x640"},
    KnownFault{"hud/offer-bubbles", "MainScene/layout_sevenStar_tips", "960x640"},
    KnownFault{"hud/entry-bubbles", "btn_sc/layout_levelBuy_tips_0", "960x640"},
    KnownFault{"hud/entry-bubbles", "MainScene/layout_sevenStar_tips", "960x640"},
    // The seven stars' bubble popped on its own, as the offers show it, meets the same rows at 960x640.
    KnownFault{"offers/star-pop-tip", "MainScene/layout_sevenStar_tips", "960x640"},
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
