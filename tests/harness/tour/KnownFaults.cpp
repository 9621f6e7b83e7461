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
constexpr std::array<KnownFault, 0> kKnownFaults = {};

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
