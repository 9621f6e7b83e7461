/*
 * Draws health and mana as liquid in two orbs, with a bar for each. onEnter moves the panel out of
 * its own layout into the strip, starts the looping pictures and notes the full size of the
 * liquid. After that each change of the player's values runs through resetHpMP, which turns them
 * into fractions, to resetHpMPEx, which sizes everything from that noted size.
 */
#include "app/views/social/roleChat/strip/HpMpOrbs.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include <fmt/core.h>

#include "core/GameController.h"
#include "core/MainPlayerModel.h"
#include "engine/actions/Action.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/ProgressBar.h"

namespace {

constexpr int kFrames = 12;
constexpr double kFrameSeconds = 0.1;
constexpr double kGlintFrom = 0.05;
constexpr double kGlintTo = 0.95;

// A maximum of zero or less gives 0 and avoids the division; a value above its maximum is held at
// 1. So 80 of 200 gives 0.4, and 250 of 200 gives 1.
double fraction(int64_t value, int64_t most) {
    return most > 0 ? std::clamp(static_cast<double>(value) / static_cast<double>(most), 0.0, 1.0) : 0.0;
}

void animateLiquid(Node& image, std::string_view pattern) {
    std::vector<std::string> pictures;
    for (int frame = 1; frame <= kFrames; ++frame)
        pictures.push_back(fmt::format(fmt::runtime(pattern), frame));
    image.runAction(act::repeatForever(act::animate(std::move(pictures), kFrameSeconds)));
}

}  // namespace

void HpMpOrbs::onEnter() {
    Node& host = root().find("node_hpmp");
    panel_ = loadLayout("csb/mainUIView/MainUIPanel_HpMp.csb")->find("panel");
    // The panel must leave its old parent before it can join the host; panel_ holds a reference,
    // which keeps it alive once the loaded layout is gone.
    panel_->removeFromParent();
    host.addChild(panel_);
    panel_->setAnchorPoint({0.5f, 1});
    panel_->setPosition({host.getContentSize().width / 2, host.getContentSize().height});
    animateLiquid(panel_->find("img_ani_mp_1"), "ui_mainView_blue{:02d}.png");
    animateLiquid(panel_->find("img_ani_mp_2"), "ui_mainView_blueflash{:02d}.png");
    animateLiquid(panel_->find("img_ani_hp_1"), "ui_mainView_red{:02d}.png");
    animateLiquid(panel_->find("img_ani_hp_2"), "ui_mainView_redflash{:02d}.png");
    // Read before the first resetHpMP, which takes this size as the full orb.
    cs_panel_ani_HpMp_ = panel_->find("img_ani_mp_1").getContentSize();
    resetHpMP();
    onLocal(LocalMsgID::LM_MAIN_PLAYER_HPMP_CHANGED, &HpMpOrbs::resetHpMP);
}

void HpMpOrbs::resetHpMP() {
    const Ref<MainPlayerModel> player = GameController::getInstance().getMainPlayer();
    // With no player yet, the orbs keep what they show until the next change message.
    if (!player) return;
    resetHpMPEx(fraction(player->getHP(), player->getMaxHP()), fraction(player->getMP(), player->getMaxMP()));
}

void HpMpOrbs::resetHpMPEx(double hp, double mp) {
    const Size full = cs_panel_ani_HpMp_;
    panel_->find<ProgressBar>("LoadingBar_hp").setPercent(static_cast<float>(100 * hp));
    panel_->find<ProgressBar>("LoadingBar_mp").setPercent(static_cast<float>(100 * mp));
    panel_->find("panel_ani_mp").setContentSize({full.width, static_cast<float>(full.height * mp)});
    panel_->find("panel_ani_hp").setContentSize({full.width, static_cast<float>(full.height * hp)});
    for (const auto& [name, liquid, share] :
         {std::tuple{"img_ani_mp_2", "panel_ani_mp", mp}, std::tuple{"img_ani_hp_2", "panel_ani_hp", hp}}) {
        Node& glint = panel_->find(name);
        // Near empty or full the surface in a round orb is too narrow for a glint, so it shows
        // from 5 to 95 percent only.
        glint.setVisible(share >= kGlintFrom && share <= kGlintTo);
        if (!glint.isVisible()) continue;
        const float bottom = panel_->find(liquid).getPosition().y;
        glint.setPositionY(bottom + static_cast<float>(full.height * share));
        // The width of a circle at this height, as a share of its diameter: 1 at half full, 0.8 at
        // a fifth or four fifths.
        glint.setScale(static_cast<float>(2 * std::sqrt(share * (1 - share))));
    }
}
