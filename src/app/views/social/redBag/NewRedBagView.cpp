/*
 * Drives the daily red-packet panel from three server replies: the configuration, the player's
 * state and the grab history. onEnter binds the handlers and then asks for all three. A state
 * reply ends in one of three ways: no grabs left, a cool-down with a timer, or a line and a prompt
 * chosen by status. When the cool-down runs out the panel asks for the state again, so the server
 * decides what comes next. lefttimes_ and lefttime_ also gate open(), and promptGrabs_ decides
 * what the prompt's button does.
 */
#include "app/views/social/redBag/NewRedBagView.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/Format.h"
#include "app/models/FriendCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Placing.h"
#include "app/views/stage/View_Guide.h"
#include "core/HTMLLabel.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "protocol/PanelID.h"
#include "protocol/UiEnums.h"
#include "protocol/functions/Social.h"

namespace {

constexpr ModuleID kModule = ModuleID::MODULE_ID_REDBAG_EX;
constexpr float kRuleFontSize = 16;
constexpr float kLeastRuleFrameHeight = 180;

std::string colored(std::string_view text, Color color) {
    return fmt::format("<font color='{}'>{}</font>", c4bToHexStr(color), text);
}

}  // namespace

// Reads the flag from the player's model, so it needs no panel to exist.
bool NewRedBagView::hasNew() {
    return MainPlayerModelEx::getInstance().friends().getRedBagFlag() == 1;
}

void NewRedBagView::onEnter() {
    cover_.enter(*this);
    addLayout("csb/redBag/newRedBagView.csb");
    onReply(kModule, NEW_REDBAG_FUNCID::FUN_BASE_CONFIG, &NewRedBagView::onBaseConfig);
    onReply(kModule, NEW_REDBAG_FUNCID::FUN_CHGINFO, &NewRedBagView::onChangeInfo);
    onReply(kModule, NEW_REDBAG_FUNCID::FUN_REDBAG_HISTORY, &NewRedBagView::onHistory);
    onNotify(NotifyTag::GOTO_MAINSCENE, guarded(&NewRedBagView::hidePanel));
    for (const char* name : {"panel_bg", "btn_close", "btn_promptClose"})
        find(name).onClick(Sound::Close, guarded(&NewRedBagView::hidePanel));
    bindClick("btn_open", &NewRedBagView::open);
    bindClick("btn_help", guarded([this] { find("panel_rule").setVisible(true); }));
    for (const char* name : {"panel_rule", "btn_ruleClose"})
        find(name).onClick(Sound::Close, guarded([this] { find("panel_rule").setVisible(false); }));
    bindClick("btn_prompt", guarded([this] {
                  // One button serves two purposes, and setPrompt decides which. The history is
                  // asked for after the grab, so that the list can already include it.
                  if (promptGrabs_) {
                      JsonMsg_postToGameServer(kModule, NEW_REDBAG_FUNCID::FUN_DRAW_REGBAG);
                      JsonMsg_postToGameServer(kModule, NEW_REDBAG_FUNCID::FUN_REDBAG_HISTORY);
                      find("panel_prompt").setVisible(false);
                      return;
                  }
                  postKivMsg(LocalMsgID::LM_KIV_ACTION_OPEN_PANEL,
                             Json::object({{"panelID", PanelID::RechargePanel}, {"isCloseOtherDlg", false}}));
              }));
    auto& list = find<ListView>("list_history");
    // The row is taken out before the list is cleared, and the reference keeps it alive as the
    // pattern that onHistory clones.
    historyRow_ = list.find("row_history");
    list.removeAllItems();
    find<Label>("lab_firstyb").setNumber(firstyb_);

    // Asked for last, because the replies need the handlers, the layout and historyRow_ in place.
    JsonMsg_postToGameServer(kModule, NEW_REDBAG_FUNCID::FUN_BASE_CONFIG);
    JsonMsg_postToGameServer(kModule, NEW_REDBAG_FUNCID::FUN_CHGINFO);
    JsonMsg_postToGameServer(kModule, NEW_REDBAG_FUNCID::FUN_REDBAG_HISTORY);
    // Hides the panel only after the set-up, so its handlers and requests work as usual during the
    // guide.
    if (View_Guide::isGuide()) hidePanel();
}

void NewRedBagView::onExit() {
    cover_.exit();
}

void NewRedBagView::onBaseConfig(const Json& config) {
    // The present value is passed as the fallback, so a reply without dayrecharge leaves it at 100
    // if nothing has changed it yet.
    daytimes_ = config["daytimes"].asInt(daytimes_);
    dayrecharge_ = config["dayrecharge"].asInt64(dayrecharge_);
    firstyb_ = config["firstyb"].asInt64(firstyb_);
    find<Label>("lab_firstyb").setNumber(firstyb_);
    Node& rules = find("panel_ruleText");
    // A later configuration replaces the old text instead of stacking a second one on it.
    rules.removeAllChildren();
    Node& text = rules.addChild(
        HTMLLabel::create(config["rule"].asText(), {rules.getContentSize().width, 0}, kRuleFontSize));
    text.setAnchorPoint({0, 1});
    // The rules' box is as tall as their text, so that a few lines stand in no near-empty frame.
    fitFrameBySpare(find("panel_ruleFrame"), rules.getContentSize().height - text.getContentSize().height,
                    kLeastRuleFrameHeight, find("panel_rule"));
    // With the anchor at the top left, y is the text's upper edge. It is set after the fit, so
    // that the text hangs from the top of the box at the height the box then has.
    text.setPosition({0, rules.getContentSize().height});
}

// Every state ends the count-down before it, so that no old one writes over the new status.
void NewRedBagView::onChangeInfo(const Json& state) {
    countdown_.cancel();
    find("panel_status").setVisible(true);
    find("lab_status").setVisible(false);
    find("img_first").setVisible(false);
    lefttime_ = state["lefttime"].asInt();
    lefttimes_ = state["lefttimes"].asInt();
    // The prompt starts disabled, so that both early returns below leave it so. Only the states
    // after them enable it.
    setPrompt("前往充值", false, false);
    find<Label>("lab_total").setString(state["total"].asText("0"));
    find<Label>("lab_ybnum").setString(state["ybnum"].asText("0"));

    // Comes before the cool-down check: with no grabs left and 30 seconds to go, the player reads
    // that the day's grabs are used up, and no timer starts.
    if (lefttimes_ <= 0) return showStatus(colored("今日抢红包次数已用完！", GameColorDefine::Red));
    if (lefttime_ > 0) {
        // Draws the first value at once, since the timer's first call comes a second later.
        tickCooldown();
        countdown_ = every(1, guarded([this](double) { tickCooldown(); }));
        return;
    }
    // From here on recharging is the default offer. A status that the switch doesn't know keeps
    // this enabled button and shows no line.
    setPrompt("前往充值", true, false);
    auto& info = find<RichText>("rich_info");
    info.setVisible(false);
    const int64_t recharge = state["recharge"].asInt64();
    const auto line = [&info](const std::string& markup) {
        info.setString(markup);
        info.setVisible(true);
    };
    switch (state["status"].asInt()) {
        case STATUS_FIRST_NOT_DRAW:
            find("img_first").setVisible(true);
            line(colored("充值任意金额即可收入", GameColorDefine::RedBagGet));
            break;
        case STATUS_NOT_DRAW: line(colored("充值任意金额即可收入", GameColorDefine::RedBagGet)); break;
        case STATUS_NEED_RECHARGE:
            // Shows what is still missing: with dayrecharge_ at 100 and 40 recharged, the line
            // asks for 60 more.
            line(colored("再充值", GameColorDefine::Color_1) +
                 colored(std::to_string(dayrecharge_ - recharge), GameColorDefine::Red) +
                 colored(fmt::format("元，即可获得{}次的抢夺", daytimes_), GameColorDefine::Color_1));
            break;
        case STATUS_CAN_DRAW:
            // The line needs the day's full recharge, but the button below turns to grabbing
            // whatever the amount.
            if (recharge >= dayrecharge_) {
                line(colored("今日还能抢夺红包", GameColorDefine::RedBagGet) +
                     colored(std::to_string(lefttimes_), GameColorDefine::Green_1) +
                     colored("次", GameColorDefine::RedBagGet));
            }
            setPrompt("立即领取", true, true);
            break;
        case STATUS_ALL_DRAW:
            line(colored("今日抢红包次数已用完！", GameColorDefine::RedBagGet));
            setPrompt("立即领取", false, true);
            break;
        default: break;
    }
}

// Shows the remaining time before lowering it. At zero it asks the server for the state instead of
// unlocking anything itself, and the reply goes through onChangeInfo.
void NewRedBagView::tickCooldown() {
    showStatus(colored("冷却时间：", GameColorDefine::White) +
               colored(Time_sencondToMMSSCHINESE(lefttime_), GameColorDefine::Red));
    if (--lefttime_ > 0) return;
    countdown_.cancel();
    JsonMsg_postToGameServer(kModule, NEW_REDBAG_FUNCID::FUN_CHGINFO);
}

void NewRedBagView::showStatus(const std::string& markup) {
    auto& status = find<RichText>("lab_status");
    status.setString(markup);
    status.setVisible(true);
}

// Caption, look and promptGrabs_ change together here, so that the click handler does what the
// button says. Setting the caption alone elsewhere would part them.
void NewRedBagView::setPrompt(std::string_view caption, bool enabled, bool grabs) {
    auto& button = find<Button>("btn_prompt");
    button.setTitleText(caption);
    button.setEnabled(enabled);
    button.setBright(enabled);
    promptGrabs_ = grabs;
}

void NewRedBagView::onHistory(const Json& history) {
    auto& list = find<ListView>("list_history");
    list.removeAllItems();
    // Walks backwards, so the last entry of the reply becomes the top row. An empty history leaves
    // the list empty.
    for (int i = history.size() - 1; i >= 0; --i) {
        const Json grab = history[i];
        const Ref<Node> copy = historyRow_->clone();
        auto& name = copy->find<Label>("lab_name");
        name.setString(grab["name"].asText());
        name.setTextColor(GameColorDefine::Color_6);
        copy->find<Label>("lab_word").setTextColor(GameColorDefine::Color_5);
        auto& num = copy->find<Label>("lab_num");
        num.setString(grab["num"].asText("0") + "元宝");
        num.setTextColor(GameColorDefine::Green_1);
        list.pushBackItem(copy);
    }
    list.refreshView();
}

// Checks the stored state without asking the server. lefttimes_ starts at 0, so taps are refused
// until the first state arrives. The prompt is shown by the effect's callback, not directly.
void NewRedBagView::open() {
    if (lefttimes_ <= 0) return showTip("您已达今日抢红包上限，请明日再来！");
    if (lefttime_ > 0) return showTip("冷却时间中，请稍后再来！");
    Node& button = find("btn_open");
    playEffectOnce(button, "csb/Animation/zhaocaijinbao/ui_animation_zhaocai02.csb",
                   guarded([this] { find("panel_prompt").setVisible(true); }));
}

// Hides the two inner panels as well, so that the next showing starts with the plain panel. The
// cool-down timer is left running.
void NewRedBagView::hidePanel() {
    setVisible(false);
    find("panel_rule").setVisible(false);
    find("panel_prompt").setVisible(false);
}
