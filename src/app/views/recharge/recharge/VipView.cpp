/*
 * Builds the level list from the base reply, or from its cached copy, and only then asks for the
 * change reply that brings gift states, the player's level and the recharge total. The first
 * change after entering picks the next level and scrolls to it; later ones refresh the numbers and
 * the gift on show. Choosing a level redraws its privilege text, picture and awards from the
 * cached base data. Gift states and prices live in a per-game object outside the page, and a
 * purchase uses the level whose gift was drawn last.
 */
#include "app/views/recharge/recharge/VipView.h"

#include <fmt/core.h>

#include "app/Const.h"
#include "app/ConstColors.h"
#include "app/ServerConfig.h"
#include "app/SharedRecords.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/VipCache.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/common/items/PrizeCell.h"
#include "app/views/recharge/recharge/PrivilegeView.h"
#include "app/views/stage/UIRootView.h"
#include "base/Math.h"
#include "base/Runtime.h"
#include "core/HTMLLabel.h"
#include "core/LocalDataManager.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/theme/Theme.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "protocol/ActivityEnums.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Recharge.h"
#include "protocol/messages/Local.h"

namespace {

using enum VIP_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_VIP;
// Holds the whole base reply. `showVipInfo` reads from it by level, and its presence saves the
// request on later openings.
constexpr const char* kBaseKey = "vip_base_data";
constexpr int kDescTag = 100;
constexpr float kDescMargin = 20;
// Levels 1 to 3 go to the list's top and 13 upwards to its bottom; those between are scrolled to
// by offset.
constexpr int kFirstScrolledLevel = 4, kLastScrolledLevel = 12, kLevelsAtTop = 3;

/// What the page keeps between openings, for as long as the character plays.
struct VipGifts : Object {
    // The server's button state for each level's gift, stored as the number sent and read as
    // `BtnState` when drawn.
    std::map<int, int> states;
    struct Price {
        // The total recharge that reaches the level, while `needyb` is the price of its gift.
        double recharge = 0;
        int64_t needyb = 0;
    };
    std::map<int, Price> prices;
};

VipGifts& gifts() {
    return gameInstance<VipGifts>();
}

std::string levelName(int level) {
    return fmt::format("皇族特权{}", level);
}

}  // namespace

void VipView::onEnter() {
    View::onEnter();
    addLayout("csb/recharge/VipView.csb");
    find("btn_ljcz").onClick(Sound::Click, [] {
        // Asks for the recharge panel by message and leaves the other dialogs open.
        postKivMsg(LocalMsgID::LM_KIV_ACTION_OPEN_PANEL,
                   Json::object({{"panelID", toInt(PanelID::RechargePanel)}, {"isCloseOtherDlg", false}}));
    });
    Node& service = find("btn_tq");
    // Offered only to players who logged in through the account centre.
    service.setVisible(ServerConfig::getInstance().LOGIN_TYPE == AuthType::authAccountCenter);
    service.onClick(Sound::Click, guarded(&VipView::openPrivilegeView));
    find("btn_lqjl").onClick(Sound::Click, guarded(&VipView::buyGift));
    // Keeps the reply for `showVipInfo`, which takes the level's record from the cache and not
    // from the list handler.
    onReply(kModule, VIP_BASE_INFO, [](const Json& levels) { g_gameConfCache().set(kBaseKey, levels); });
    onReply(kModule, VIP_BASE_INFO, &VipView::showVipInfoView);
    onReply(kModule, VIP_CHANGE_INFO, &VipView::showVipInfoChangeDataView);

    // Both ways end in `showVipInfoView`, which itself asks for the change data, so no separate
    // request is needed here.
    if (const Json levels = g_gameConfCache()[kBaseKey]; levels.present()) {
        showVipInfoView(levels);
    } else {
        JsonMsg_postToGameServer(kModule, VIP_BASE_INFO);
    }
}

void VipView::onExit() {
    topLevel_ = kDefaultTopLevel;
    // If the page is entered again, its first change reply picks and scrolls to the next level
    // anew.
    firstChange_ = true;
    selectedLevel_ = 1;
    View::onExit();
}

void VipView::showVipInfoView(const Json& levels) {
    // The number of levels follows the reply; the default serves only until then.
    topLevel_ = static_cast<int>(levels.size());
    auto& list = find<ListView>("ListView_vip");
    list.removeAllItems();
    for (int level = 1; level <= topLevel_; ++level) {
        const Json record = levels[level - 1];
        const Ref<Node> cell = loadLayout("csb/recharge/singleVipCell.csb");
        cell->setName(fmt::format("vip_{}", level));
        // The level doubles as the tag by which `setCellSelected`, `selectLevel` and the red dots
        // find the cell again.
        cell->setTag(level);
        cell->find<Label>("text_vipLv").setString(fmt::format("皇族特权  {}", level));
        cell->find<Label>("text_vipLv").setTextColor(GameColorDefine::Color_1);
        cell->find("img_2").setVisible(false);
        cell->find("img_redPoint")
            .setVisible(MainPlayerModelEx::getInstance().vip().showVipViewRedPoint(level));
        cell->onClick(guarded([this, level] { selectLevel(level); }));
        list.pushBackItem(cell);
        gifts().prices[level] = {record["recharge"].asReal(), record["needyb"].asInt64()};
        // Awards get a cache key of their own for each level, which `showDiffVipLevelAwards` reads
        // back.
        g_gameConfCache().set(fmt::format("vip_level_{}", level), record["awards"]);
    }
    list.scrollToTop();
    // Set before the request below, since a change reply is ignored until the cells exist.
    drawn_ = true;
    JsonMsg_postToGameServer(kModule, VIP_CHANGE_INFO);
}

void VipView::showVipInfoChangeDataView(const Json& change) {
    if (!drawn_) return;
    for (const Json& flag : change["btnflags"]) {
        // States are merged: a level not named in this reply keeps its last one, and an entry
        // without a usable id is skipped.
        if (const auto level = flag["id"].toInt()) gifts().states[*level] = flag["btnflag"].asInt();
    }
    auto& list = find<ListView>("ListView_vip");
    for (const Ref<Node>& cell : list.getItems()) {
        cell->find("img_redPoint")
            .setVisible(
                MainPlayerModelEx::getInstance().vip().showVipViewRedPoint(static_cast<int>(cell->getTag())));
    }

    const int level = change["viplv"].asInt();
    const double total = change["totalrecharge"].asReal();
    const bool atTop = level >= topLevel_;
    // At the top there is no next level, so the bar and labels use the top level itself.
    const int next = atTop ? topLevel_ : level + 1;
    find("Node_4").setVisible(!atTop);
    if (!atTop) {
        // Never below zero, even when the total has already passed the threshold. With a total of
        // 800 and a next level at 1000, 200 is shown.
        const double need = std::max(0.0, gifts().prices[next].recharge - total);
        find<Label>("txt_rechargeInfo").setString(fmt::format("再充值{}元即可成为", need));
    }
    find<Label>("curVipLv").setNumber(level);
    // The bar, the next level's name and the chosen level follow every change, so that a recharge made with
    // the page open moves them all.
    find<ProgressBar>("LoadingBar_1").setPercent(percentOf(total, gifts().prices[next].recharge));
    find<Label>("nextVipLv").setNumber(next);
    find<Label>("txt_nextLv").setString(levelName(next));
    // Only the first change moves the selection, so a later reply does not pull the player away
    // from a level picked by hand.
    if (firstChange_) {
        // Must run before `selectedLevel_` changes, or the old cell would stay highlighted.
        setCellSelected(selectedLevel_, false);
        selectedLevel_ = next;
        setCellSelected(selectedLevel_, true);
        showVipInfo(selectedLevel_);
        showDiffVipLevelAwards(selectedLevel_);
        scrollToLevel(selectedLevel_);
    } else {
        // Redraws the gift on show, so its button follows a state that has just changed, for
        // example after a purchase.
        showDiffVipLevelAwards(giftLevel_);
    }
    firstChange_ = false;
}

void VipView::scrollToLevel(int level) {
    auto& list = find<ListView>("ListView_vip");
    if (level < kFirstScrolledLevel) return list.scrollToTop();
    if (level > kLastScrolledLevel) return list.scrollToBottom();
    // Puts the level about three places down with those before it in view: level 4 scrolls by 61.2
    // and level 12 by 9 * 61.2 = 550.8.
    list.scrollTo({0, static_cast<float>(level - kLevelsAtTop) * kCellPitch});
}

void VipView::setCellSelected(int level, bool selected) {
    Node* cell = find<ListView>("ListView_vip").getInnerContainer().getChildByTag(level);
    // A level without a cell is ignored, as when the list is shorter than the level asked for.
    if (!cell) return;
    cell->find("img_2").setVisible(selected);
    cell->find<Label>("text_vipLv")
        .setTextColor(selected ? GameColorDefine::White : GameColorDefine::Color_1);
}

void VipView::selectLevel(int level) {
    // A second click on the chosen level changes nothing and does not count as a visit.
    if (level == selectedLevel_) return;
    setCellSelected(selectedLevel_, false);
    selectedLevel_ = level;
    showVipInfo(level);
    showDiffVipLevelAwards(level);
    setCellSelected(level, true);
    VipCache& vip = MainPlayerModelEx::getInstance().vip();
    // The visit is recorded first, so the dot is then drawn from the state after it.
    vip.visitVipViewRedPoint(level);
    if (Node* cell = find<ListView>("ListView_vip").getInnerContainer().getChildByTag(level))
        cell->find("img_redPoint").setVisible(vip.showVipViewRedPoint(level));
}

void VipView::showVipInfo(int level) {
    // Levels count from 1 and the cached records from 0.
    const Json record = g_gameConfCache()[kBaseKey][level - 1];
    Node& picture = find("Node_1");
    picture.removeAllChildren();
    if (const Json idx = record["picidx"]; idx.present()) {
        const std::string name =
            fmt::format("image/textures/privilege/ui_privilege_beijingtu_{}.png", idx.asInt());
        // A level whose picture is not available keeps the frame empty, as the old picture is
        // already gone.
        if (Theme::getInstance().hasPicture(name)) {
            auto& sprite = picture.add<Sprite>(name);
            sprite.setPosition(picture.getContentSize().center());
        }
    }
    Node& panel = find("panel_desc");
    // Only the former text is removed, by its tag; the panel's other children stay.
    if (Node* old = panel.getChildByTag(kDescTag)) old->removeFromParent();
    const Size area = panel.getContentSize();
    // The width is 20 less than the panel's and the text starts at 10, which leaves 10 free on
    // each side.
    auto& text = panel.addChild(
        HTMLLabel::create(record["Desc"].asText(), {area.width - kDescMargin, 0}, WordFonts::defaultBigSize),
        0, kDescTag);
    text.setAnchorPoint({0, 1});
    text.setPosition({kDescMargin / 2, area.height});
}

void VipView::showDiffVipLevelAwards(int level) {
    // Remembered for `buyGift` and for the redraw after a later change reply.
    giftLevel_ = level;
    auto& button = find<Button>("btn_lqjl");
    if (const auto state = gifts().states.find(level); state != gifts().states.end()) {
        switch (static_cast<BtnState>(state->second)) {
            case BtnState::STATUS_CAN_DRAW:
                button.setTitleText("可购买");
                button.setTouchEnabled(true);
                break;
            case BtnState::STATUS_HAVE_DRAW:
                button.setTitleText("已购买");
                button.setTouchEnabled(false);
                break;
            // Every other state, including a number this code does not know, counts as not for
            // sale.
            default:
                button.setTitleText("不可购买");
                button.setTouchEnabled(false);
                break;
        }
    }
    find<Label>("label_gift_name").setString(levelName(level));
    find<Label>("Text_2").setNumber(gifts().prices[level].needyb);
    const Json awards = g_gameConfCache()[fmt::format("vip_level_{}", level)];
    for (int slot = 1; slot <= kShownAwards; ++slot) {
        Node& node = find(fmt::format("node_{}", slot));
        node.removeAllChildren();
        node.setVisible(true);
        const Json award = awards[slot - 1];
        // An absent award, or one whose item has no local data, leaves its slot empty. Awards
        // beyond the fifth are not drawn.
        if (award.absent() || !LocalDataManager::getInstance().lookupItemInfo(award["id"].asInt())) continue;
        PrizeCell::showIn(node, Prize::from(award), {.compare = false});
    }
}

void VipView::buyGift() const {
    // Copied when the box opens, so confirming buys the gift whose price was shown even if another
    // level is chosen meanwhile. The callback holds only this number and does not touch the page.
    const int level = giftLevel_;
    MessageBoxView::showMessageBoxView(
        {.text = fmt::format("是否花费<font color='0xFF0CFF00'>{}</font>绑定元宝购买皇族特权礼包",
                             gifts().prices[level].needyb),
         .isRichText = true,
         .buttonsInfo = cancelAndConfirm(unowned([level] {
             // Only the level is sent; the price in the box is for display.
             JsonMsg_postToGameServer(kModule, VIP_GET_REWARD, Json::object({{"id", level}}));
         }))});
}

void VipView::openPrivilegeView() const {
    UIRootView::addPrivilegeView(make<PrivilegeView>());
}
