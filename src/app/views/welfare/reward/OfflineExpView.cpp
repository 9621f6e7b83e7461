/*
 * Offers three ways to collect experience for time spent offline, one per layout. The
 * configuration supplies the two prices, the description and the rules; the change reply supplies
 * the experience and level of each way and the flag that says whether a claim is open. A click
 * goes through choose, which checks that flag, asks for confirmation and posts the request only
 * when confirmed.
 */
#include "app/views/welfare/reward/OfflineExpView.h"

#include <fmt/core.h>

#include "app/Format.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "core/HTMLLabel.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "protocol/functions/Welfare.h"

namespace {

using enum OFFLINE_EXP_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_OFFLINE_EXP_COMPENSATION;
constexpr float kRuleFontSize = 16;

std::string line(std::string_view text, std::string_view color = "0xFFFFFFFF") {
    return fmt::format("<font size='20' color='{}'>{}</font>", color, text);
}

}  // namespace

void OfflineExpView::onEnter() {
    View::onEnter();
    addLayout("csb/reward/offLineExpView.csb");
    // The three layouts share their child names, so the number in the path is the choice and later
    // the CompType sent.
    for (int choice = 1; choice <= 3; ++choice) {
        auto& button = find<Button>(fmt::format("layout_{}/btn_choose", choice));
        button.setZoomScale(1.02F);
        button.onClick(Sound::Click, guarded([this, choice] { this->choose(choice); }));
    }
    find("layout_1/cost_1").setVisible(false);
    JsonMsg_postToGameServer(kModule, FUNC_ID_SEND_BASECONFIG);
    JsonMsg_postToGameServer(kModule, FUN_CHG_INFO);
    onReply(kModule, FUNC_ID_SEND_BASECONFIG, &OfflineExpView::showConfig);
    onReply(kModule, FUN_CHG_INFO, &OfflineExpView::showChange);
}

void OfflineExpView::showConfig(const Json& config) {
    needBindYB_ = config["NeedBindYB"].asInt64();
    needYB_ = config["NeedYB"].asInt64();
    find<Label>("layout_2/lab_cost").setString(std::to_string(needBindYB_));
    find<Label>("layout_3/lab_cost").setString(std::to_string(needYB_));
    find<Label>("lab_desc").setString(config["TipInfo"].asText());
    // Each configuration replaces the rules before it.
    Node& area = find("list_rule/lab_rule");
    area.removeAllChildren();
    Node& rule = area.addChild(
        HTMLLabel::create(config["RuleInfo"].asText(), {area.getContentSize().width, 0}, kRuleFontSize));
    // The width is fixed to the area's, and the anchor at the top left hangs the text from the
    // area's upper edge.
    rule.setAnchorPoint({0, 1});
    rule.setPosition({0, area.getContentSize().height});
}

void OfflineExpView::showChange(const Json& change) {
    // The row order matches the layouts and the choice numbers: choice 2 reads keys[1], the BindYB
    // pair.
    const char* keys[][2] = {{"FreeCompensationExp", "FreeLv"},
                             {"BindYBCompensationExp", "BindYBLv"},
                             {"YBCompensationExp", "YBLv"}};
    for (int choice = 1; choice <= 3; ++choice) {
        const auto& [exp, lv] = keys[choice - 1];
        find<Label>(fmt::format("layout_{}/lab_exp", choice))
            .setString(game_convertCount(change[exp].asInt64()));
        find<Label>(fmt::format("layout_{}/lab_lv", choice))
            .setString(fmt::format("{}级", change[lv].asInt64()));
    }
    compensationFlag_ = change["CompensationFlag"].toInt64();
}

void OfflineExpView::choose(int compType) {
    // A flag value other than 1 stops here with a tip, before a dialog opens.
    if (compensationFlag_ != 1) {
        showTip("当前已领取离线经验，不可重复领取！");
        return;
    }
    const std::string onlyOne = line("(奖励只能三选一)", "0xFFFF0000");
    std::string text;
    switch (compType) {
        case 1: text = line("是否免费领取经验奖励？") + "</br>" + onlyOne; break;
        case 2:
            text = line(fmt::format("是否花费{}绑元领取经验奖励？", needBindYB_)) + "</br>" + onlyOne +
                   "</br>" + line("(绑元不足将自动用元宝补齐)");
            break;
        default:
            text = line(fmt::format("是否花费{}元宝领取经验奖励？", needYB_)) + "</br>" + onlyOne + "</br>";
    }
    // The cancel button has an empty handler. Confirming sends only the number of the choice, not
    // the price shown; the callback captures that number alone and does not need the view.
    MessageBoxView::showMessageBoxView(
        {.text = text,
         .isRichText = true,
         .buttonsInfo = {{"取  消", {}}, {"确  认", unowned([compType] {
                                              JsonMsg_postToGameServer(
                                                  kModule, FUNC_ID_SEND_GETCOMPENSATION,
                                                  Json::object({{"CompType", compType}}));
                                          })}}});
}
