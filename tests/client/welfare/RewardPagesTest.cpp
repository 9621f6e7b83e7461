/*
 * Checks the smaller reward pages: buy-back, official account, offline experience, identity, phone
 * binding and gift code. The tests go to a page, push or withhold server messages, type and tap,
 * and then compare the texts shown with the requests sent. Input that a page refuses is proved by
 * the absence of a request or by the message shown in its place. The fixture is `InGame` under
 * another name, so the tests share no helpers or data of their own.
 */
#include <tuple>

#include "engine/text/RichText.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Sprite.h"
#include "protocol/functions/Shell.h"
#include "protocol/functions/Welfare.h"
#include "tests/client/Fixtures.h"

namespace {

using enum ModuleID;
using RewardPages = InGame;

TEST_F(RewardPages, ABuyBackTestsThePurseWhenItIsConfirmed) {
    goTo("welfare/buy-back");
    // Built while the purse is empty: the prices are red.
    server(Json::parse(
               R"({"take": [{"item": 142, "count": "${count(142)}"}, {"item": 143, "count": "${count(143)}"}],
                           "send": ["MODULE_ID_MISSING_RESOURCE_BUYBACK FUNC_ID_SEND_CHGINFO", "${buybackState}"]})"),
           "welfare");
    settle();
    EXPECT_EQ(find<Label>("entry_1/lab_price").getTextColor(), (Color{255, 0, 0}));
    tap("entry_1/btn_yb");
    tapText("确  定");
    EXPECT_TRUE(showsText("您的元宝不足，是否前往获取？"));
    tapText("取  消");
    // Confirming without enough ingots offers to get more; declining must leave nothing sent.
    EXPECT_TRUE(sent(MODULE_ID_MISSING_RESOURCE_BUYBACK, FIND_RESOUCE_FUNCID::FUNC_ID_SEND_BUYBACK).empty());

    // Ingots that came since are counted, though the colours stay as they were.
    give(142, 1000);
    settle();
    tap("entry_1/btn_yb");
    tapText("确  定");
    // The purse is read at the moment of confirming. The same button on the same entry now sends
    // the purchase, although no new state has come.
    EXPECT_EQ(lastSent("MODULE_ID_MISSING_RESOURCE_BUYBACK FUNC_ID_SEND_BUYBACK"),
              Json::parse(R"({"BuyType": 2, "Idx": 1})"));
    EXPECT_FALSE(isShown("entry_2/btn_bind"));

    // An entry that the configuration lacks is left out; a second configuration replaces the texts.
    push(MODULE_ID_MISSING_RESOURCE_BUYBACK, FIND_RESOUCE_FUNCID::FUNC_ID_SEND_CHGINFO, Json::parse(R"([
        {"Idx": 9, "ValidBuyTimes": 1, "ResourceInfo": []},
        {"Idx": 3, "ValidBuyTimes": 2, "ResourceInfo": [{"id": 141, "num": 0}]},
        {"Idx": 1, "ValidBuyTimes": 0, "ResourceInfo": []}])"));
    EXPECT_FALSE(isShown("entry_9"));
    // Entry 1 is configured but has no purchases left, so it is hidden like the unknown entry 9.
    // Entry 3 stays, even though its resource amount is 0.
    EXPECT_FALSE(isShown("entry_1"));
    EXPECT_TRUE(isShown("entry_3/panel_1"));
    server(
        Json::parse(
            R"({"send": ["MODULE_ID_MISSING_RESOURCE_BUYBACK FUNC_ID_SEND_BASECONFIG", "${buybackConfig}"]})"),
        "welfare");
    settle();
    // One child means that the second configuration replaced the description; adding to it would
    // leave more.
    EXPECT_EQ(find("panel_desc").getChildrenCount(), 1);
}

TEST_F(RewardPages, TheAccountIconTakesOnlyAPlainNameThatTheThemeKnows) {
    goTo("welfare/official-account");
    // The reference is read again after later pushes, so the page has to change this sprite's
    // picture and not replace the node.
    auto& icon = find<Sprite>("img_icon");
    EXPECT_EQ(icon.getPictureName(), "ui_wechat_icon_official.png");
    // Refused in turn: a relative path, an absolute path, a plain name that the theme lacks and a
    // name with spaces. The icon keeps its earlier picture.
    for (const char* name : {"../res/ui_wechat_icon.png", "/tmp/ui_wechat_icon.png", "ui_nothing_here.png",
                             "ui wechat icon.png"}) {
        push(MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_WEIXIN_FOCUS, Json::object({{"weixinico", name}}));
        EXPECT_EQ(icon.getPictureName(), "ui_wechat_icon_official.png") << name;
    }
    push(MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_WEIXIN_FOCUS,
         Json::parse(R"({"weixinico": "ui_wechat_icon.png", "weixin": "lingxiao_gf", "awards": []})"));
    EXPECT_EQ(icon.getPictureName(), "ui_wechat_icon.png");
    EXPECT_EQ(text("lab_id"), "官方微信号：lingxiao_gf");
    // An empty awards array does not clear the list, which still holds six.
    EXPECT_EQ(find("list_awards").getChildrenCount(), 6);
}

TEST_F(RewardPages, OfflineChoicesWaitForAFlagOfOneAndTheRulesAreReplaced) {
    goTo("welfare/offline-exp");
    constexpr ModuleID kOffline = MODULE_ID_OFFLINE_EXP_COMPENSATION;
    push(kOffline, OFFLINE_EXP_FUNCID::FUN_CHG_INFO,
         Json::parse(
             R"({"FreeCompensationExp": 100000, "BindYBCompensationExp": 99999, "CompensationFlag": 2})"));
    // Large amounts are shortened: 100000 reads as 10 of the 万 unit, while 99999, one less, is
    // written out.
    EXPECT_EQ(text("layout_1/lab_exp"), "10万");
    EXPECT_EQ(text("layout_2/lab_exp"), "99999");
    tap("layout_2/btn_choose");
    wait(1);
    EXPECT_TRUE(showsText("当前已领取离线经验，不可重复领取！"));
    // This message carries the flag alone. The flag of 1 reopens the choice that 2 had refused.
    push(kOffline, OFFLINE_EXP_FUNCID::FUN_CHG_INFO, Json::parse(R"({"CompensationFlag": 1})"));
    tap("layout_2/btn_choose");
    EXPECT_TRUE(showsText("(绑元不足将自动用元宝补齐)"));
    tapText("确  认");
    // CompType is the number of the layout that was chosen.
    EXPECT_EQ(lastSent("MODULE_ID_OFFLINE_EXP_COMPENSATION FUNC_ID_SEND_GETCOMPENSATION"),
              Json::parse(R"({"CompType": 2})"));

    const Json config =
        Json::parse(R"({"NeedBindYB": 5, "NeedYB": 8, "TipInfo": "说明", "RuleInfo": "规则"})");
    push(kOffline, OFFLINE_EXP_FUNCID::FUNC_ID_SEND_BASECONFIG, config);
    // Sent twice so that rules added instead of replaced would show as a second child.
    push(kOffline, OFFLINE_EXP_FUNCID::FUNC_ID_SEND_BASECONFIG, config);
    EXPECT_EQ(find("list_rule/lab_rule").getChildrenCount(), 1);
    EXPECT_EQ(text("layout_3/lab_cost"), "8");
}

TEST_F(RewardPages, TheIdentityNumberIsCountedInBytes) {
    goTo("welfare/certification");
    // An erased field shows its prompt and counts as empty.
    type("field_name/edit", "林清远");
    type("field_name/edit", "");
    EXPECT_EQ(text("field_name/lab"), "点击输入姓名");
    type("field_idcard/edit", "12345678901234567X");
    tap("btn_check");
    // The number is valid here, so the empty name alone holds the request back.
    EXPECT_TRUE(sent(MODULE_ID_ACCOUNT_PROC, ACCOUNT_FUNCID::FUN_REALNAME).empty());

    type("field_name/edit", "林清远");
    // A number passes at 18 bytes. The first two rows have 17 and 19. The third is 16 digits and
    // one character of three UTF-8 bytes, 19 bytes in all, though it would fill 18 columns. The
    // accepted row stands last because its answer replaces the form with the success panel.
    const struct {
        const char* number;
        bool sent;
    } table[] = {{"12345678901234567", false},
                 {"1234567890123456789", false},
                 {"1234567890123456林", false},
                 {"12345678901234567X", true}};
    for (const auto& [number, sends] : table) {
        // Clearing the record lets the count speak for this row alone.
        forgetSent();
        type("field_idcard/edit", number);
        tap("btn_check");
        EXPECT_EQ(sent(MODULE_ID_ACCOUNT_PROC, ACCOUNT_FUNCID::FUN_REALNAME).size(), sends ? 1u : 0u)
            << number;
    }
    settle();
    EXPECT_TRUE(isShown("panel_suc"));
}

// Each form's fields stand one under the other, their left edges in line whatever their labels' lengths.
TEST_F(RewardPages, TheFormsFieldsLineUp) {
    for (const auto& [stop, first, second] :
         {std::tuple{"welfare/certification", "field_name", "field_idcard"},
          std::tuple{"welfare/phone", "field_phone", "field_code"}}) {
        // A fresh start for each page keeps the first form's state out of the second. World
        // coordinates make the edges comparable whatever nodes the fields sit in.
        restart({});
        goTo(stop);
        EXPECT_NEAR(find(first).getWorldBox().left(), find(second).getWorldBox().left(), 0.5f) << stop;
    }
}

TEST_F(RewardPages, ThePhoneCodeButtonRestsAMinuteWhateverTheAnswer) {
    goTo("welfare/phone");
    type("field_phone/edit", "139.123-4567");
    EXPECT_EQ(text("field_phone/lab"), "1391234567") << "a phone number takes digits alone";
    // Ten digits are left after filtering, one short of the eleven used below, so no code is
    // requested.
    tap("btn_code");
    wait(1);
    EXPECT_TRUE(showsText("请输入正确的手机号！"));
    type("field_phone/edit", "13912345678");
    // The phone number is complete now, so the check moves on to the missing code.
    tap("btn_bind");
    wait(1);
    EXPECT_TRUE(showsText("请输入验证码"));
    // The code request gets no answer, so the rest period has to start from the press itself.
    answer("MODULE_ID_ACCOUNT_PROC FUN_REQ_CODE");
    tap("btn_code");
    EXPECT_FALSE(find("btn_code").isEnabled());
    EXPECT_EQ(text("lab_coolDown"), "") << "the count shows from its first second";
    wait(1);
    EXPECT_EQ(text("lab_coolDown"), "59s后可重新获取");
    tap("tab_7");
    // The count runs on while another tab is shown: 1 + 58.5 seconds is 59.5, still within the
    // minute, and one more second passes it.
    wait(58.5);
    tap("tab_8");
    EXPECT_FALSE(find("btn_code").isEnabled());
    wait(1);
    EXPECT_TRUE(find("btn_code").isEnabled());
    EXPECT_FALSE(isShown("lab_coolDown"));
    EXPECT_EQ(lastSent("MODULE_ID_ACCOUNT_PROC FUN_REQ_CODE"), Json::parse(R"({"mobile": "13912345678"})"));
}

TEST_F(RewardPages, AGiftCodeIsSentAsTyped) {
    goTo("welfare/gift-code");
    // An empty field brings up a dialog, which has to be confirmed before the field can be used
    // again.
    tap("Node_GiftCode/Button_GetGift");
    EXPECT_TRUE(showsText("请输入礼包码！"));
    tapText("确  定");
    type("Node_GiftCode/TextField_Input", " XINSHOU888 ");
    tap("Node_GiftCode/Button_GetGift");
    tap("Node_GiftCode/Button_GetGift");
    // Two taps make two requests: the button does not wait for an answer. The spaces around the
    // code are sent too, not trimmed.
    EXPECT_EQ(sent(MODULE_ID_UI, MODULE_UI_FUNCTION_ID::EXCHANGE_CODE).size(), 2u);
    EXPECT_EQ(lastSent("MODULE_ID_UI EXCHANGE_CODE"), Json::parse(R"({"code": " XINSHOU888 "})"));
}

}  // namespace
