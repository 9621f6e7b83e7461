#include "app/views/hud/HudLayouts.h"

#include "engine/services/FileUtils.h"

namespace {

/// Outside the HUD's folder: the world's figures, portals and cover, the HUD's buttons' effects, the skill
/// wheel, the task list, the team and chat strips, the helper, the hero swap and the notices.
constexpr const char* kHeldLayouts[] = {
    "world/figure",
    "world/portal",
    "world/vignette",
    "buffShowView",
    "interaction/bossBtn",
    "interaction/limitBtn",
    "Animation/emoqixi/emoqixi",
    "Animation/emoqixi/emoqixi_0",
    "effect/orbit",
    "roleSkill/skillButton",
    "roleSkill/quickUseButton",
    "Animation/zhujiemian_jineng/jineng",
    "roleTask/RoleTaskPanel",
    "roleTask/SingleTask",
    "sns_team",
    "ChatMesBox",
    "ChatView_CS",
    "Animation/RedEnvelopes/Effect_RedEnvelopes_UI",
    "Activity/Activity_Helper",
    "Activity/Activity_Helper_Item_Equip",
    "Hero/HeroSwap",
    "TipsView",
};

}  // namespace

std::vector<std::string> hudLayouts() {
    constexpr std::string_view kFolder = "layouts/", kSuffix = ".xml";
    std::vector<std::string> names(std::begin(kHeldLayouts), std::end(kHeldLayouts));
    for (const std::string& file : FileUtils::getInstance().list("layouts/mainUIView", kSuffix)) {
        names.push_back(file.substr(kFolder.size(), file.size() - kFolder.size() - kSuffix.size()));
    }
    return names;
}
