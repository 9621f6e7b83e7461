/*
 * Fills the boss park screen, in either form, from two server replies. The config brings the
 * prizes, the rules, the ticket and the daily maximum; the changes bring the tries left and the
 * cool-down. showChanges prints the maximum that showConfig stored, which is why the config is
 * shown or asked for first. The visibility of the cool-down node is also state: enter() reads it
 * to decide whether to ask the player. The wheel functions are static and work through UIRootView,
 * so they need no open screen.
 */
#include "app/views/bosses/bossPark/BossParkContent.h"

#include <fmt/core.h>

#include "app/Const.h"
#include "app/ConstColors.h"
#include "app/models/BossCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/bosses/bossPark/BossSelView.h"
#include "app/views/common/CountdownLabel.h"
#include "app/views/common/Labels.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/common/boxes/MessageHelper.h"
#include "app/views/common/items/PrizeCell.h"
#include "app/views/stage/UIRootView.h"
#include "core/HTMLLabel.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/theme/Theme.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/functions/Bosses.h"

namespace {

using enum BOSS_HOME_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_SINGLE_BOSS_HOME;
constexpr int kColumns = 5;
constexpr float kRowHeight = 85;

// Minutes are not carried into hours: 3725 seconds give "62:05", and 45 give "00:45".
std::string minutesAndSeconds(int64_t seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace

bool BossParkContent::hasNew() {
    return MainPlayerModelEx::getInstance().bosses().getBossParkHasNew();
}

// With a wheel already open the push is dropped here; that wheel listens to the same message and
// updates itself.
void BossParkContent::showWheel(const Json& push) {
    if (!UIRootView::getBossSelView()) UIRootView::addBossSelView(make<BossSelView>(push));
}

void BossParkContent::hideWheel() {
    if (Node* wheel = UIRootView::getBossSelView()) wheel->removeFromParent();
}

void BossParkContent::onEnter() {
    View::onEnter();
    onReply(kModule, &BossParkContent::onRecv);
    addLayout("csb/bossPark/bossParkView");
    find("lab_count").setVisible(false);
    find("node_cd").setVisible(false);
    // The panel form has no ticket line, and showConfig skips filling it there.
    find("node_ticket").setVisible(form_ == Form::Page);
    find("btn_enter").onClick(Sound::Click, guarded(&BossParkContent::enter));
    const Json cached = MainPlayerModelEx::getInstance().bosses().getBossParkConfigInfo();
    if (cached.present()) {
        showConfig(cached);
    } else {
        JsonMsg_postToGameServer(kModule, FUNC_ID_SEND_BASECONFIG);
    }
    // Asked for even when the config was cached, since the tries and the cool-down are not kept
    // with it.
    JsonMsg_postToGameServer(kModule, FUNC_ID_SEND_CHANGEINFO);
}

void BossParkContent::onRecv(FuncID function, const Json& reply) {
    switch (function.as<BOSS_HOME_FUNCID>()) {
        case FUNC_ID_SEND_BASECONFIG: return showConfig(reply);
        case FUNC_ID_SEND_CHANGEINFO: return showChanges(reply);
        // closeHost_ comes last, because it closes what holds this screen; no member is used after
        // it.
        case FUNC_ID_SHOW_BOSS_TURNTABLE: showWheel(reply); return closeHost_();
        case FUNC_ID_HIDE_BOSS_TURNTABLE: return hideWheel();
        default: return;
    }
}

void BossParkContent::showConfig(const Json& config) {
    if (form_ == Form::Page) showTicket(config);
    showPrizes(config["PrizeList"]);
    maxTimes_ = config["MaxTimes"].asInt64();
    // A config without rules leaves the list as it is.
    if (config["RuleInfo"].present()) showRules(config["RuleInfo"]);
}

void BossParkContent::showTicket(const Json& config) {
    if (config["NeedItemID"].absent()) return;
    const int ticket = config["NeedItemID"].asInt();
    if (const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(ticket)) {
        auto& icon = find<Sprite>("img_ticket");
        // The number is padded to four digits, so picture ID 57 gives "itm0057.png". The icon
        // stays unchanged if the item is unknown or the theme lacks the picture.
        const std::string picture = fmt::format("itm{:04}.png", item->getPicID());
        if (Theme::getInstance().hasPicture(picture)) icon.setPicture(picture);
    }
    // The count goes by the item ID, so it is right even when the lookup above found nothing. One
    // ticket is enough to leave red.
    const int64_t held = MainPlayerModel::getInstance().getBagItemTotalCnt(ticket);
    const Color count = held < 1 ? TextColor::cl_red : TextColor::cl_green;
    Label_setColorString(find<Label>("lab_ticket"), {{"(剩余乐园入场券：", GameColorDefine::Color_1},
                                                     {std::to_string(held), count},
                                                     {")", GameColorDefine::Color_1}});
    find<Label>("lab_need").setColor(held < 1 ? TextColor::cl_red : TextColor::cl_white);
}

// Lays the prizes out in rows of five, from the top down, replacing those of an earlier config.
void BossParkContent::showPrizes(const Json& prizes) {
    auto& grid = find<ScrollView>("scroll_prizes");
    Node& inner = grid.getInnerContainer();
    inner.removeAllChildren();
    // Rounds up: 11 prizes need (11 + 4) / 5 = 3 rows, and none need 0.
    const int rows = (prizes.size() + kColumns - 1) / kColumns;
    const float width = grid.getContentSize().width;
    const float content = kRowHeight * static_cast<float>(rows);
    const float height = std::max(grid.getContentSize().height, content);
    grid.setInnerContainerSize({width, height});
    // Rows that do not fill the grid stand in its middle, so that a short list leaves no blank half under it.
    const float top = height - (height - content) / 2;
    int index = 0;
    for (const Json entry : prizes) {
        // Counted before the lookup, so an unknown item leaves its place blank and the later cells
        // keep the place and name of their position in the list.
        const int at = index++;
        const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(entry["ItemID"].asInt());
        if (!item) continue;
        auto& cell =
            inner.add<PrizeCell>(Prize{.id = item->getItemID()}, PrizeLook{.side = 72, .compare = false});
        cell.setName(fmt::format("prize_{}", at + 1));
        // The eighth entry has at = 7, which is column 2 of row 1, both counted from 0.
        const int column = at % kColumns, row = at / kColumns;
        cell.setPosition({width / kColumns * (static_cast<float>(column) + 0.5f),
                          top - kRowHeight * (static_cast<float>(row) + 0.5f)});
    }
    grid.scrollToTop();
}

void BossParkContent::showRules(const Json& rules) {
    auto& list = find<ListView>("list_rules");
    list.removeAllItems();
    list.pushBackItem(
        HTMLLabel::create(rules.asText(), {list.getContentSize().width, 0}, WordFonts::defaultBigSize));
    list.refreshView();
}

void BossParkContent::showChanges(const Json& changes) {
    const int64_t left = changes["LeftTimes"].asInt64();
    if (left == 0) find<Button>("btn_enter").setEnabled(false);
    auto& count = find<Label>("lab_count");
    count.setVisible(true);
    const std::string numbers = fmt::format("{}/{}", left, maxTimes_);
    if (form_ == Form::Page) {
        Label_setColorString(
            count, {{"今日可挑战次数：", GameColorDefine::Color_1}, {numbers, TextColor::cl_white}});
    } else {
        count.setString("今日可挑战次数：" + numbers);
    }
    Node& cooling = find("node_cd");
    auto& time = cooling.find<Label>("lab_cd");
    // The old countdown stops before the early return below, so that it cannot go on writing to
    // the label after a reply without a cool-down.
    CountdownLabel::stop(time);
    const int64_t seconds = changes["CDTime"].asInt64();
    cooling.setVisible(seconds > 0);
    if (seconds <= 0) return;
    time.setString(minutesAndSeconds(seconds));
    // The label is held weakly, so the countdown does not keep it alive, and a step after it is
    // gone does nothing. The second callback hides the node at the end, which also brings back the
    // question in enter().
    CountdownLabel::run(time, seconds, unowned([weak = Weak<Label>(time)](int64_t shown) {
                            if (const Ref<Label> label = weak.lock())
                                label->setString(minutesAndSeconds(shown));
                        }),
                        guarded([this] { find("node_cd").setVisible(false); }));
}

void BossParkContent::enter() {
    // Captures nothing, so the message box can hold it without depending on this screen.
    const auto send = [] { JsonMsg_postToGameServer(kModule, FUNC_ID_ENTER_ACTIVITY); };
    // During the cool-down the request goes out without the question, and the answer is left to
    // the server.
    if (find("node_cd").isVisible()) return send();
    const std::string text =
        form_ == Form::Page ? "是否前往BOSS乐园进行挑战？" : "Boss乐园内十分凶险，请确保药品足够再前往挑战？";
    if (MessageHelper::isPromptSkippedToday(UserDefaultKey::bossPark)) return send();
    // Either button remembers a ticked box, so the next press today enters at once.
    MessageBoxView::showMessageBoxView({.text = text,
                                        .buttonsInfo = {{"取  消", {}}, {"确  认", send}},
                                        .promptKey = UserDefaultKey::bossPark});
}
