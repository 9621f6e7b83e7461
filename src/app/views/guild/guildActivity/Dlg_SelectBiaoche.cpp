/*
 * Shows the server's choice as a strip of cloned heads, whose positions come from the CartStrip.
 * Opening draws whatever the cache holds and centres the chosen cart at once; each later change
 * answer spins the strip to the new choice. A spin advances once per frame and ends with the same
 * instant centring, so the jump and the spin share one final position. Both buttons are off while
 * it runs.
 */
#include "app/views/guild/guildActivity/Dlg_SelectBiaoche.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/NotifyCenter.h"
#include "app/models/GuildCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/Resources.h"
#include "app/views/common/Pictures.h"
#include "app/views/common/boxes/LessResDialog.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"
#include "protocol/ItemID.h"
#include "protocol/UiEnums.h"
#include "protocol/functions/Guild.h"
#include "protocol/messages/Player.h"

namespace {

constexpr ModuleID kCart = ModuleID::MODULE_ID_GUILD_BIAOCHE;
constexpr const char* kHeadName = "head_";

GuildCache& cache() {
    return MainPlayerModelEx::getInstance().guild();
}

int64_t ingots() {
    return player_getResCount(static_cast<int>(CommonItemID::CI_ID_YB));
}

}  // namespace

Dlg_SelectBiaoche::Dlg_SelectBiaoche() : Window({.underGuide = UnderGuide::Stay}) {}

void Dlg_SelectBiaoche::onOpen() {
    onReply(kCart, GUILD_BIAOCHE_FUNCID::FUNC_ID_SEND_BASECONFIG, &Dlg_SelectBiaoche::buildStrip);
    onReply(kCart, GUILD_BIAOCHE_FUNCID::FUNC_ID_SEND_CHGINFO, guarded([this] {
                showPrice();
                showChoice(kSpinSeconds);
            }));
    // The main scene is called up by the server's answer to the start, not by the click, so an
    // unanswered start leaves the windows as they are.
    onReply(kCart, GUILD_BIAOCHE_FUNCID::FUNC_START_BIAOCHE,
            [] { NotifyCenter::getInstance().postNotify(NotifyTag::GOTO_MAINSCENE); });
    onNet<SM_IntValueChanged>(NetMsgID::SM_INTVALUE_CHANGED, &Dlg_SelectBiaoche::onIntValue);

    addLayout("csb/guildBiaoche/biaocheSelView.csb");
    bindClick("btn_close", guarded(&Dlg_SelectBiaoche::close));
    bindClick("Image_BG/btn_challenge",
              [] { JsonMsg_postToGameServer(kCart, GUILD_BIAOCHE_FUNCID::FUNC_START_BIAOCHE); });
    bindClick("Image_BG/btn_again", &Dlg_SelectBiaoche::refresh);
    // The strip comes first, because centring does nothing for a cart that has no head yet.
    buildStrip();
    showPrice();
    showChoice(0);
}

// Also serves as the handler of the base configuration, so it must be able to replace a strip that
// is already shown.
void Dlg_SelectBiaoche::buildStrip() {
    Node& frame = find("panel_kuang");
    // The answer may come in the middle of a spin. Cancelling it skips endSpin, so the buttons
    // that the spin turned off have to be turned on here.
    frame.stopAllActions();
    spin_.cancel();
    setButtonsTakeTouches(true);
    frame.removeAllChildren();
    // Without a list of carts the strip stays at zero heads, for which distanceTo gives nothing
    // and no spin can start.
    strip_ = {};
    const Json carts = cache().getGuilsBiaocheBaseInfo()["BiaoCheInfo"];
    if (!carts.isArray()) return;
    const Ref<Node> layout = loadLayout("csb/guildBiaoche/biaocheHead.csb");
    const float width = layout->find("panel").getContentSize().width;
    strip_ = CartStrip(carts.size(), width, frame.getContentSize().width);
    for (int i = 0; i < carts.size(); ++i) {
        const Json cart = carts[i];
        const int id = cart["BiaoCheID"].asInt();
        const Ref<Node> shown = layout->find("panel").clone();
        shown->setName(fmt::format("{}{}", kHeadName, id));
        // placeHeads and centreOn find a head by this tag, which is the cart's id and not its
        // index.
        shown->setTag(id);
        shown->setAnchorPoint(Anchor::Center);
        // For ids that run from 1 in list order this equals the strip's own placing at offset 0.
        shown->setPosition({static_cast<float>(i) * width, frame.getContentSize().height / 2});
        // A cart id the theme has no picture for keeps the layout's.
        setPictureIfKnown(shown->find<Sprite>("img_head"), fmt::format("ui_guild_biaoche_{}.png", id));
        auto& name = shown->find<Label>("txt_name");
        name.setString(cart["Name"].asText());
        name.setTextColor(EquipColor(cart["QualityLv"].asInt()));
        frame.addChild(shown);
    }
}

void Dlg_SelectBiaoche::placeHeads() {
    for (const Ref<Node>& head : find("panel_kuang").getChildren())
        head->setPositionX(strip_.headX(static_cast<int>(head->getTag())));
}

// A cost of zero or less shows the free label in place of price and icon. Before the first change
// answer the layout stays as it is.
void Dlg_SelectBiaoche::showPrice() {
    const Json change = cache().getGuilsBiaocheChangeInfo();
    if (change.absent()) return;
    const int64_t cost = change["refreshNeedYB"].asInt64();
    Node& again = find("Image_BG/btn_again");
    auto& price = again.find<Label>("txt_price");
    price.setVisible(cost > 0);
    again.find("img_gold").setVisible(cost > 0);
    again.find("txt_free").setVisible(cost <= 0);
    if (cost <= 0) return;
    price.setNumber(cost);
    price.setTextColor(cost <= ingots() ? Color::White : TextColor::cl_red);
}

void Dlg_SelectBiaoche::showChoice(double seconds) {
    const Json change = cache().getGuilsBiaocheChangeInfo();
    if (change.absent()) return;
    const int chosen = change["currChooseID"].asInt();
    // No choice yet counts as cart 1, so that the strip has something in its middle.
    centreOn(chosen > 0 ? chosen : 1, seconds);
}

// The strip always spins leftwards: three turns, then the way to the cart.
void Dlg_SelectBiaoche::centreOn(int cart, double seconds) {
    const std::optional<float> distance = strip_.distanceTo(cart);
    // Needs both a place in the strip and a head on screen; otherwise the strip and any running
    // spin are left alone.
    if (!distance || !find("panel_kuang").getChildByTag(cart)) return;
    // A near-zero time jumps. endSpin relies on this: it passes 0 and so cannot begin another
    // spin.
    if (seconds < 0.01) {
        strip_.moveBy(-*distance);
        return placeHeads();
    }
    find("panel_kuang").stopAllActions();
    spin_.cancel();
    spinTarget_ = cart;
    spinSeconds_ = seconds;
    elapsed_ = 0;
    moved_ = 0;
    // With a turn of 500 and a cart 250 away the spin covers 1750.
    spinDistance_ = 3 * strip_.turn() + *distance;
    setButtonsTakeTouches(false);
    spin_ = everyFrame(guarded(&Dlg_SelectBiaoche::spinStep));
}

void Dlg_SelectBiaoche::spinStep(double step) {
    if (elapsed_ >= spinSeconds_) return endSpin();
    elapsed_ += step;
    // The eased way is counted from the start of the spin, and the strip moves by its difference
    // from the last frame. Halfway through the time the ease is 0.5, so a spin of 1750 stands at
    // 875. The minus sign makes the move leftward.
    const auto target = static_cast<float>(spinDistance_ * CartStrip::ease(elapsed_ / spinSeconds_));
    strip_.moveBy(-(target - moved_));
    moved_ = target;
    placeHeads();
    if (elapsed_ >= spinSeconds_) endSpin();
}

void Dlg_SelectBiaoche::endSpin() {
    setButtonsTakeTouches(true);
    spin_.cancel();
    // Removes the rounding left by the many small steps. After a slight overshoot the distance is
    // almost a whole turn, which wraps to the same place.
    centreOn(spinTarget_, 0);
}

void Dlg_SelectBiaoche::refresh() {
    const Json change = cache().getGuilsBiaocheChangeInfo();
    if (change.absent()) return;
    // A free refresh costs 0 and so passes with an empty purse; too few ingots open the dialog
    // without asking the server.
    if (change["refreshNeedYB"].asInt64() <= ingots())
        return JsonMsg_postToGameServer(kCart, GUILD_BIAOCHE_FUNCID::FUNC_RANDOM_CHOOSE);
    showLessResDialog(LessResErrorCode::Less_YuanBao, {}, false);
}

// Off during a spin, so that neither a start nor another refresh can be sent before the choice is
// shown.
void Dlg_SelectBiaoche::setButtonsTakeTouches(bool take) {
    for (const char* button : {"Image_BG/btn_challenge", "Image_BG/btn_again"})
        find(button).setTouchEnabled(take);
}

void Dlg_SelectBiaoche::onIntValue(const SM_IntValueChanged& change) {
    // Changes of other objects or other values do not affect the price, whose colour depends on
    // the player's own ingots.
    if (change.getObjID() == MainPlayerModel::getInstance().getObjID() &&
        change.getType() == IntValueType::INTVALUE_GAMEGOLD)
        showPrice();
}
