#include "app/views/guide/GuideOperations.h"
#include "app/views/guide/GuideView.h"
#include "tests/harness/tour/Steps.h"

/// With the guide's identifier.
TOUR_CALL(startGuide) {
    player.push("SM_MOBILE_CLIENT_TIP",
                Json::object({{"TipType", "execGuilde"}, {"Params", Json::array({with})}}));
}

/// The talk box on the right, which otherwise comes only late in a guide.
TOUR_CALL(guideTalk) {
    const auto steps = [] {
        return std::vector<GuideStep>{
            {guideOp::talk("现在让我们继续冒险吧！", guideOp::Side::Right, "playerInfo", HitDir::Left)}};
    };
    dynamic_cast<GuideView&>(*View_Guide::getInstance()).openGuide({.id = 9, .tag = "skill", .steps = steps});
}
