/*
 * Keeps the HUD's magic-spirit entry in step with two server replies: the level table, asked for
 * when the cache has none, and the change record, asked for whenever the panel enters. The change
 * record supplies the next level, the dot and the finished count. The emblem needs the table as
 * well, so both reply handlers lead to showLevel, and whichever reply comes second completes the
 * picture. A tap on the button and a panel request through Features open the same window.
 */
#include "app/views/growth/magicSpirit/MainUIPanel_magicSpirit.h"

#include <fmt/core.h>

#include "app/Features.h"
#include "app/models/GrowthCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/common/Pictures.h"
#include "app/views/common/Placing.h"
#include "app/views/common/ViewFunctions.h"
#include "app/views/growth/magicSpirit/MagicSpiritRules.h"
#include "app/views/growth/magicSpirit/MagicSpiritView.h"
#include "app/views/stage/HotPoints.h"
#include "app/views/stage/View_Guide.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Growth.h"

namespace {

using enum MAGIC_SPIRIT_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_MAGIC_SPIRIT;
constexpr Size kPanelSize{76, 80};

}  // namespace

MainUIPanel_magicSpirit::MainUIPanel_magicSpirit() {
    setContentSize(kPanelSize);
}

void MainUIPanel_magicSpirit::onEnter() {
    Node& root = addLayout("csb/mainUIView/MainUIPanel_magicSpirit.csb").find("Panel_Root");
    find("btn_open").onClick(Sound::Tab, [] { MagicSpiritView::open(); });
    Features::getInstance().addOpener(PanelID::MolingPanel,
                                      [](const PanelRequest&) { MagicSpiritView::open(); });
    HotPoints::getInstance().registerHotPointWidget(PanelID::MolingPanel, root);
    View_Guide::registerGuideWidget_click(find("btn_open"), "guide_vip_moling", "hitBtn");
    game_setHasNewWidget(root, false);

    // The handlers are in place before the requests below go out, so a reply finds them ready.
    onReply(kModule, FUNC_ID_SEND_BASE_INFO, &MainUIPanel_magicSpirit::showConfig);
    onReply(kModule, FUNC_ID_SEND_CHG_INFO, &MainUIPanel_magicSpirit::showChange);
    if (MainPlayerModelEx::getInstance().growth().returnMagicSpiritConfigInfo().absent())
        JsonMsg_postToGameServer(kModule, FUNC_ID_SEND_BASE_INFO);
    JsonMsg_postToGameServer(kModule, FUNC_ID_SEND_CHG_INFO);
}

void MainUIPanel_magicSpirit::showConfig(const Json&) {
    showLevel();
}

void MainUIPanel_magicSpirit::showChange(const Json& change) {
    if (change.absent()) return;
    // Kept in a field so that a table arriving after this record can still draw the emblem.
    nextLv_ = change["nextLv"].asInt();
    // The dot is the panel's count, as the server's tips set it.
    HotPoints::getInstance().changeHotPointStatus(PanelID::MolingPanel,
                                                  MagicSpiritRules::redPoint(change) ? 1 : 0);
    const auto [done, total] = MagicSpiritRules::progress(change);
    find<Label>("lab_spiritProgress").setString(fmt::format("进度 {}/{}", done, total));
    showLevel();
}

void MainUIPanel_magicSpirit::showLevel() {
    const Json config = MainPlayerModelEx::getInstance().growth().returnMagicSpiritConfigInfo();
    // A level that the table lacks leaves the emblem as it was.
    if (MagicSpiritRules::levelOf(config["config"], nextLv_).absent()) return;
    // The number is padded to two digits: level 3 asks for ui_mainView_menber_03.png.
    setPictureIfKnown(find<Sprite>("img_level"), fmt::format("ui_mainView_menber_{:02}.png", nextLv_));
}
