#include "app/views/events/limitActivity/LimitInfoPage.h"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "app/Const.h"
#include "app/Features.h"
#include "app/models/Model_ModuleSwitch.h"
#include "app/models/Resources.h"
#include "app/views/common/Placeholders.h"
#include "app/views/common/boxes/LessResDialog.h"
#include "app/views/common/items/ServerItemInfoView.h"
#include "app/views/stage/UIRootView.h"
#include "core/MsgCenter.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"
#include "protocol/FrameID.h"
#include "protocol/ItemID.h"
#include "protocol/LocalMsgID.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Events.h"
#include "protocol/functions/Heroes.h"
#include "protocol/functions/Shops.h"

using enum ModuleID;

namespace {

constexpr int kTitlePage = 1;
/// The banner's height when the texts take all they can: its picture over the event's name.
constexpr float kLeastBannerHeight = 112;
/// The banner's picture at most, however much room short texts leave it.
constexpr float kLargestBannerPicture = 160;
constexpr float kLeastBannerPicture = 64;
/// A text's box holds a line at least, and one that scrolls two.
constexpr float kLeastTextHeight = 24;
constexpr float kLeastScrolledHeight = 48;
/// The gap between the banner, the texts and the buttons.
constexpr float kColumnGap = 8;

constexpr LimitInfoKind kKinds[] = {
    {.name = "bossRedBag", .module = MODULE_ID_BOSS_RED_BAG, .go = InfoGo::BossPark},
    {.name = "treasureHunter",
     .module = MODULE_ID_ACTIVITY_EQUIP_LUCK_EXT,
     .param = 1,
     .paramInRequest = true,
     .go = InfoGo::Treasure},
    {.name = "treasureScore",
     .module = MODULE_ID_ACTIVITY_EQUIP_LUCK_EXT,
     .param = 2,
     .paramInRequest = true,
     .go = InfoGo::TreasureIfOpen},
    {.name = "mysteryShop",
     .module = MODULE_ID_RANDOM_SHOP,
     .request = RANDOM_SHOP_FUNCID::FUNC_LIMITACTIVITY_INFO,
     .go = InfoGo::MysteryShop},
    {.name = "doubleExp", .module = MODULE_ID_DOUBLE_EXP, .everyChoice = false, .desc = nullptr},
    {.name = "honourTitle",
     .module = MODULE_ID_ACTIVITY_COLLECT_EQUIPSUIT,
     .everyChoice = false,
     .desc = nullptr,
     .go = InfoGo::Title},
    {.name = "explorePrecious",
     .module = MODULE_ID_ACTIVITY_SINGLEBOSS,
     .request = 0,
     .desc = nullptr,
     .go = InfoGo::SealedDomain},
    // The event tabs below are asked once, when they are made.
    {.name = "bigSnake",
     .module = MODULE_ID_ACTIVITY_SUPER_BOSS,
     .everyChoice = false,
     .desc = nullptr,
     .go = InfoGo::Send,
     .goFunction = SUPER_BOSS_FUNCID::FUNC_GOTO_BOSS},
    {.name = "puzzlesBox",
     .module = MODULE_ID_SPECIAL_REWARD_BOX,
     .param = 1,
     .everyChoice = false,
     .desc = nullptr,
     .go = InfoGo::Send,
     .goFunction = PUZZLES_BOX_FUNCID::FUNC_GOTO_BUY_BOX,
     .showsItem = true},
    {.name = "fashionBox",
     .module = MODULE_ID_SPECIAL_REWARD_BOX,
     .param = 2,
     .everyChoice = false,
     .desc = nullptr,
     .go = InfoGo::Send,
     .goFunction = PUZZLES_BOX_FUNCID::FUNC_GOTO_BUY_BOX},
    {.name = "magicShot",
     .module = MODULE_ID_SPECIAL_REWARD_BOX,
     .param = 3,
     .everyChoice = false,
     .desc = nullptr,
     .go = InfoGo::Store},
    {.name = "goldBaoZang",
     .module = MODULE_ID_ACTIVITY_EQUIP_HIGHLV_EQUIP,
     .everyChoice = false,
     .desc = nullptr,
     .go = InfoGo::Treasure},
    {.name = "loginGift",
     .module = MODULE_ID_FESTIVAL_AWARDS,
     .everyChoice = false,
     .desc = "ActivityRule",
     .rule = nullptr,
     .go = InfoGo::Send,
     .goFunction = FESTIVAL_REWARDS_FUNC_ID::FUN_GOTO_NPC,
     .armed = true},
    {.name = "heroCall",
     .module = MODULE_ID_ACTIVITY_BUY_GOLD_HERO,
     .request = BUY_GOLD_HERO_FUNCID::FUNC_ID_SEND_BASECONFIG,
     .everyChoice = false,
     .desc = nullptr,
     .go = InfoGo::BuyHero},
    {.name = "festivalRecharge",
     .module = MODULE_ID_FESTIVAL_RECHARGE,
     .everyChoice = false,
     .desc = nullptr,
     .time = "timeDesc",
     .rule = "ruleDesc",
     .fontSize = WordFonts::littleBigSize,
     .tips = true},
};

/// Opens a view that another area registers, and says whether there was one.
bool openView(const char* name, const Json& with, const AddToSlot& add) {
    const Ref<Node> view = Features::getInstance().createView(name, with);
    if (!view) return false;
    add(view);
    return true;
}

}  // namespace

std::span<const LimitInfoKind> limitInfoKinds() {
    return kKinds;
}

bool takesReply(const LimitInfoKind& kind, ModuleID module, FuncID function, const Json& reply) {
    if (kind.module != module || kind.request != function) return false;
    return !kind.paramInRequest || reply["Param"] == kind.param;
}

const LimitInfoKind* limitInfoKindOf(ModuleID module, int param) {
    for (const LimitInfoKind& kind : kKinds) {
        if (kind.module == module && (kind.param == 0 || kind.param == param)) return &kind;
    }
    return nullptr;
}

void LimitInfoPage::onEnter() {
    View::onEnter();
    if (getChildrenCount() > 0) return;
    addLayout("limitTimeActivity/infoPage");
    find<Sprite>("img_banner").setPicture(fmt::format("ui_limit_event_{}.png", kind_.name));
    find<Label>("lab_event").setString(tab_["ListItemName"].asText());
    find("row_desc").setVisible(kind_.desc != nullptr);
    find("row_rule").setVisible(kind_.rule != nullptr);
    find("row_tips").setVisible(kind_.tips);
    const bool title = kind_.go == InfoGo::Title;
    find("lab_holder").setVisible(title);
    find("btn_show").setVisible(title || kind_.showsItem);
    if (kind_.showsItem) find<Button>("btn_show").setTitleText("查看宝物");
    if (kind_.go == InfoGo::BuyHero) find<Button>("btn_go").setTitleText("购买英雄");
    find("btn_get").setVisible(title);
    find("btn_go").setVisible(kind_.go != InfoGo::None && !title);
    // Without a button the texts take the page down to its foot.
    find("row_buttons").setVisible(title || kind_.showsItem || kind_.go != InfoGo::None);
    bindClick("btn_go", &LimitInfoPage::go);
    bindClick("btn_get", [] {
        JsonMsg_postToGameServer(MODULE_ID_ACTIVITY_COLLECT_EQUIPSUIT,
                                 COLLECT_EQUIPSUIT_FUNCID::FUNC_ID_GET_REWARD_TITLE);
    });
    bindClick("btn_show", guarded([this] {
                  if (kind_.showsItem) {
                      if (showItemID_ != 0) ServerItemInfoView::showServerItemInfoView(showItemID_, true);
                      return;
                  }
                  openView("RoleInfoView", Json::object({{"index", kTitlePage}, {"titleID", titleID_}}),
                           UIRootView::addRoleInfoView);
              }));
    if (title) show({});
    if (kind_.request.value() == 0)
        show(Json::object({{"TimeDesc", tab_["TimeDesc"]}, {"ActivityRule", tab_["Rule"]}}));
}

void LimitInfoPage::show(const Json& info) {
    shown_ = true;
    if (kind_.tips) {
        find<Label>("txt_festival").setString(info["tip1"].asText());
        find<Label>("txt_per").setString(info["tip2"].asText());
    }
    fitTexts(info);
    showItemID_ = info["ShowItemID"].toInt().value_or(0);
    if (kind_.go == InfoGo::BuyHero) {
        // Only a hero not yet bought is for sale; any other answer keeps the button shut.
        heroOnSale_ = info["HaveBuyHero"] == 0;
        heroPrice_ = info["NeedYB"].asInt64();
        auto& buy = find<Button>("btn_go");
        buy.setEnabled(heroOnSale_);
        buy.setBright(heroOnSale_);
        if (info["HaveBuyHero"] == 1) buy.setTitleText("已购买");
    }
    if (kind_.go != InfoGo::Title) return;
    const std::string holder = info["RewardPlayer"].asText();
    find<Label>("lab_holder").setString(fmt::format("称号获得者：{}", holder.empty() ? "暂无" : holder));
    // A damaged number names no title.
    titleID_ = info["TitleID"].toInt().value_or(0);
}

void LimitInfoPage::fitTexts(const Json& info) {
    // Each text's box takes the text's height, so that the room that short texts leave goes to the banner.
    // Where long ones leave the banner less than its least height, the rule gives up room first, then the
    // description, then the time, each down to two lines that scroll.
    struct Area {
        const char* panel;
        std::string markup;
        float height = 0;
    };
    std::vector<Area> areas;
    if (kind_.rule) areas.push_back({.panel = "panel_rule", .markup = info[kind_.rule].asText()});
    if (kind_.desc) areas.push_back({.panel = "panel_desc", .markup = info[kind_.desc].asText()});
    areas.push_back({.panel = "panel_time", .markup = info[kind_.time].asText()});
    const float size = kind_.fontSize;
    for (Area& area : areas) {
        Node& panel = find(area.panel);
        fillWithMarkupFitted(panel, area.markup, size, kLeastTextHeight);
        area.height = panel.getContentSize().height;
    }
    doLayout();
    // What the texts' box takes beyond the page's room less the banner's least height, the buttons and the
    // gaps.
    float others = kLeastBannerHeight;
    if (const Node& buttons = find("row_buttons"); buttons.isVisible())
        others += buttons.getContentSize().height + kColumnGap;
    float lacking = find("panel_texts").getContentSize().height + kColumnGap + others -
                    find("node_info").getContentSize().height;
    for (const Area& area : areas) {
        const float given = std::min(lacking, area.height - kLeastScrolledHeight);
        if (given <= 0) continue;
        fillWithMarkupFitted(find(area.panel), area.markup, size, kLeastScrolledHeight, area.height - given);
        lacking -= given;
    }
    doLayout();
    // The picture grows with the banner, over the event's name.
    const Node& banner = find("panel_banner");
    const float room = banner.getContentSize().height - find("lab_event").getContentSize().height - 20;
    const float side = std::clamp(room, kLeastBannerPicture, kLargestBannerPicture);
    find("img_banner").setContentSize({side, side});
    find("node_title").arrange();
    doLayout();
}

void LimitInfoPage::go() {
    // Until its texts have come the button does nothing, as they say where it leads.
    if (!shown_ && !kind_.armed) return;
    bool opened = false;
    switch (kind_.go) {
        case InfoGo::BossPark:
            opened = openView("bossParkView", Json::object(), UIRootView::addBossParkView);
            break;
        case InfoGo::TreasureIfOpen:
            if (!Model_ModuleSwitch::isOpen(Module_Switch_ID::EQUIP_LUCK_DRAW))
                return showTip("功能未开启，无法进入");
            [[fallthrough]];
        case InfoGo::Treasure:
            opened = openView("ShenzhuangbaozangView", Json::object(), UIRootView::addGeneralView);
            break;
        case InfoGo::MysteryShop:
            opened = openView("MysteryShop", Json::object({{"closeOnMainScene", true}}),
                              UIRootView::addMysteryShopView);
            break;
        case InfoGo::SealedDomain:
            // The HUD closes the open windows, this frame among them, and opens the centre on its page.
            return postKivMsg(LocalMsgID::LM_KIV_ACTION_OPEN_PANEL,
                              Json::object({{"isCloseOtherDlg", true},
                                            {"panelID", PanelID::ActivityPanel},
                                            {"frameID", ActivityFrameID::FMJD}}));
        case InfoGo::Send:
            JsonMsg_postToGameServer(kind_.module, kind_.goFunction);
            opened = true;
            break;
        case InfoGo::Store:
            postKivMsg(LocalMsgID::LM_KIV_ACTION_OPEN_PANEL,
                       Json::object({{"panelID", PanelID::ShopPanel}, {"isCloseOtherDlg", false}}));
            opened = true;
            break;
        case InfoGo::BuyHero:
            if (!heroOnSale_) return;
            // The frame stays: the hero shows as bought when the server says so again.
            if (player_getResCount(CommonItemID::CI_ID_YB) + player_getResCount(CommonItemID::CI_ID_BindYB) >=
                heroPrice_)
                return JsonMsg_postToGameServer(kind_.module, BUY_GOLD_HERO_FUNCID::FUNC_ID_BUY_GOLD_HERO);
            return showLessResDialog(LessResErrorCode::Less_YuanBao, {}, false);
        case InfoGo::Title:
        case InfoGo::None: return;
    }
    if (opened) MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_CLOSE_LIMITIY);
}
