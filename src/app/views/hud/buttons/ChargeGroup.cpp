/*
 * Loads two groups of HUD buttons, the resident ones and the purchase ones, and wires them from
 * tables that state what each button opens, which red dots it shows, which module switches it
 * depends on and which bubble it carries. Button_mustBuy is the exception: its click and red dot
 * are set by hand, because they share the flag lowPriceBuyUnseen_. EntryOffers looks up some of
 * these buttons and bubbles by name, so a renamed entry must change there too.
 */
#include "app/views/hud/buttons/ChargeGroup.h"

#include "app/ClientPanel.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/VipCache.h"
#include "app/views/common/Placing.h"
#include "app/views/common/ViewFunctions.h"
#include "app/views/hud/PanelOpening.h"
#include "app/views/hud/buttons/HudButton.h"

namespace {

using enum PanelID;
using Switch = Module_Switch_ID;

// Passed as the frame when the bubble of Button_YXSJ leads to GiftHeroSuperSkill1; the button
// itself opens that panel without a frame.
constexpr int kFirstGift = 1;

// Fields a row leaves out keep their defaults. The red dots of a button may belong to panels other
// than the one it opens: Button_recharge gathers those of three panels, and Button_sale those of
// two auction panels. Button_mustBuy has no opens entry because setupMustBuy supplies its click.
// btn_limitBuyGift has no switch, and EntryOffers shows or hides it by the time left on the offer.
std::vector<HudButton> chargeButtons() {
    return {
        {.name = "Button_recharge",
         .opens = RechargePanel,
         .redDots = {RechargePanel,
                     SupremePanel,
                     {VIPPanel, [] { return MainPlayerModelEx::getInstance().vip().showVipViewRedPoint(); }}},
         .switches = {Switch::RECHARGE, Switch::MODULE_SWITCH_SUPREME, Switch::VIP},
         .bubble = OfferBubble{"layout_supreme_tips", SupremePanel}},
        {.name = "Button_shop", .opens = ShopPanel, .redDots = {ShopPanel}, .switches = {Switch::GAMESTORE}},
        {.name = "Button_sale",
         .opens = AuctionPanel,
         .redDots = {{AuctionPanel_ToOther, "Model_Auction.hasNew(3)"},
                     {AuctionPanel_ToMe, "Model_Auction.hasNew(4)"}},
         .switches = {Switch::CONSIGNMENT_TRADING},
         .guides = {{"guide_auction"}},
         .trace = "打开拍卖行"},
        {.name = "Button_gold",
         .opens = ClientPanel::GoldStore,
         .switches = {Switch::MODULE_SWITCH_YBFIGHTING_GIFT}},
        {.name = "btn_treasureBowl", .switches = {Switch::MODULE_SWITCH_TREASURE_BOWL}},
        {.name = "Button_mustBuy", .switches = {Switch::MODULE_SWITCH_LOW_PRICE_BUY_EX}},
        {.name = "Button_YXSJ",
         .opens = GiftHeroSuperSkill1,
         .redDots = {GiftHeroSuperSkill1},
         .switches = {Switch::MODULE_SWITCH_HERO_GODSKILL1},
         .bubble = OfferBubble{"layout_heroSkill_tips", GiftHeroSuperSkill1, {.frameID = kFirstGift}}},
        {.name = "Button_Fund",
         .opens = ClientPanel::Fund,
         .redDots = {InvestFoundationPanel1, InvestFoundationPanel2},
         .switches = {Switch::MODULE_SWITCH_ACTIVITY_INVEST_FOUNDATION}},
        {.name = "Button_heroCall",
         .opens = BuyHeroPanel,
         .redDots = {BuyHeroPanel},
         .switches = {Switch::MODULE_SWITCH_BUY_HERO}},
        {.name = "btn_artifact",
         .opens = ArtifactPanel,
         .redDots = {ArtifactPanel},
         .switches = {Switch::MODULE_SWITCH_ARTIFACT},
         .guides = {{"guide_artifact", "Mainmenu_btn_artifact"}}},
        {.name = "btn_limitBuyGift", .opens = LimitBuyGiftPanel},
    };
}

std::vector<HudButton> residentButtons() {
    return {
        {.name = "Button_helper", .opens = GameHelpPanel, .switches = {Switch::GAME_HELPER}},
        {.name = "btn_reward",
         .opens = MailBoxPanel,
         .redDots = {{MailBoxPanel, "MailBoxView.hasNew"}},
         .switches = {Switch::MODULE_SWITCH_MAILBOX}},
        {.name = "Button_Setting",
         .opens = ClientPanel::Setting,
         .switches = {Switch::MODULE_SWITCH_MAIN_SETTING},
         .trace = "打开设置"},
    };
}

}  // namespace

void ChargeGroup::onEnter() {
    wireButtons(addButtonGroup(root().find("panel_resident"), "csb/mainUIView/MainUIPanel_resident.csb"),
                residentButtons());

    // The group is kept because the two special cases below look up their buttons inside it.
    const Node& group = addButtonGroup(root().find("panel_charge"), "csb/mainUIView/MainUIPanel_charge.csb");
    wireButtons(group, chargeButtons());
    setupMustBuy(group.find("Button_mustBuy"));
    // Set to true once on entry, whatever the state of the offer.
    game_setHasNewWidget(group.find("Button_YXSJ"), true);
}

void ChargeGroup::setupMustBuy(Node& button) {
    // The dot asks the flag through a callback instead of taking its value, so the click below can
    // change the answer.
    registerRedDots(button, {{LowPriceMustBuyPanel, guarded([this] { return lowPriceBuyUnseen_; })}});
    button.onClick(Sound::Tab, guarded([this] {
                       // The flag is cleared before the panel opens. It lives in this component
                       // and is not stored, so a newly created ChargeGroup starts with the dot
                       // again.
                       lowPriceBuyUnseen_ = false;
                       PanelOpening::doAction_gotoView(ClientPanel::LowPriceEveryBuy);
                   }));
}
