#include "startup/ReviewMode.h"

#include "app/Config.h"
#include "base/Log.h"
#include "core/GameController.h"
#include "core/LocalSettingMgr.h"
#include "engine/services/FileUtils.h"
#include "startup/UpdateFolder.h"

namespace {

constexpr int kReviewSetting = 1;
constexpr int kMapColorSetting = 2;
constexpr int kSpriteColorSetting = 3;

std::string reviewPackage() {
    const Config& config = Config::getInstance();
    const auto info = UpdateFolder::readShipped(config.gameResInfoFile);
    if (!info) return "revision/res";
    return Json::parse(GameController::decodeWithBase64AndDes(*info, config.reviewResourceKey))["tar_review"]
        .asText();
}

}  // namespace

void mountReviewResources() {
    const std::string package = reviewPackage();
    if (Disk::isContainedName(package)) {
        FileUtils::getInstance().addSearchPathInFront(FileUtils::shippedFolder() + '/' + package);
    } else {
        Log::warning("the resource-info file names no review package");
    }
}

void applyReviewSettings(bool review) {
    LocalSettingMgr& settings = LocalSettingMgr::getInstance();
    settings.setConfig(kReviewSetting, review ? 1 : 0);
    if (!review) return;
    settings.setConfig(kMapColorSetting, Config::getInstance().g_auditmaprndcolor);
    settings.setConfig(kSpriteColorSetting, Config::getInstance().g_auditspriterndcolor);
}
