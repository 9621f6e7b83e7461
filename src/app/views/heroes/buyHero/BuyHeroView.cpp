/*
 * Draws the offer from two separate replies: the configuration fills the texts, the rewards and
 * the hero and hides both buttons, and the change information then shows the right button and
 * starts the time. That is why the configuration is shown or asked for first. The buttons only
 * start a purchase or post a claim, and the page changes when the next change information arrives.
 */
#include "app/views/heroes/buyHero/BuyHeroView.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/ConstTexts.h"
#include "app/Format.h"
#include "app/models/HeroCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/purchase/IAPManagerModel.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Labels.h"
#include "app/views/common/doll/RoleFigure.h"
#include "app/views/common/frames/CommonViewBackground.h"
#include "app/views/common/items/ItemBriefInfoView.h"
#include "app/views/common/items/ServerItemInfoView.h"
#include "base/Math.h"
#include "core/AudioManager.h"
#include "core/HTMLLabel.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/animation/Timeline.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/ColorLayer.h"
#include "engine/widgets/ListView.h"
#include "protocol/functions/Heroes.h"

namespace {

// The tag finds the arrival animation again, to replace it or to start its glow.
constexpr int kGainTag = 999, kGainZ = 100;
constexpr float kCellWidth = 80, kCellHeight = 64, kCellScale = 0.8f, kMostListWidth = 400;
constexpr float kRuleFontSize = 16;
/// The rules stand this far inside their cell.
constexpr float kRuleInset = 8;
constexpr uint8_t kShade = 166;

void post(BUY_GOLD_HERO_FUNCID function) {
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_ACTIVITY_BUY_GOLD_HERO, function);
}

}  // namespace

void BuyHeroView::onOpen() {
    AudioManager::getInstance().playSoundEffect("sound/CS6.mp3");
    // Both handlers are in place before anything is posted below.
    onReply(ModuleID::MODULE_ID_ACTIVITY_BUY_GOLD_HERO, BUY_GOLD_HERO_FUNCID::FUNC_ID_SEND_BASECONFIG,
            &BuyHeroView::showBaseConfig);
    onReply(ModuleID::MODULE_ID_ACTIVITY_BUY_GOLD_HERO, BUY_GOLD_HERO_FUNCID::FUNC_ID_SEND_CHGINFO,
            &BuyHeroView::showChange);
    // The world and the HUD are dimmed behind the offer, and take no touches.
    ColorLayer& shade = add<ColorLayer>(Color{0, 0, 0, kShade});
    shade.setContentSize(getContentSize());
    shade.setSwallowTouches(true);
    // Added after the shade, so that the frame is drawn over it.
    addChild(createWidget_CommonViewBackgroundBySubFramePath(
        {.isShowGameRes = true, .pathTitle = "ui_buyHero_title.png"}, "csb/buyHero/buyHeroView.csb",
        "panel_heroCall"));
    find("btn_go").onClick(guarded([this] {
        // Read at the tap, so the product and the price are those of the latest configuration.
        const int product = config_["rechargeid"].asInt();
        // One purchase a day, by this device's count.
        if (IAPManagerModel::getTodayBuyItemCount(product) <= 0)
            IAPManagerModel::getInstance().doAction_buy(config_["neednum"].asReal(), product);
    }));
    find("btn_get").onClick(unowned([] { post(BUY_GOLD_HERO_FUNCID::FUNC_ID_BUY_GOLD_HERO); }));
    const Json cached = MainPlayerModelEx::getInstance().heroes().getBuyHeroConfigInfo();
    // A cached configuration is shown at once and not asked for again.
    if (cached.isObject()) {
        showBaseConfig(cached);
    } else {
        post(BUY_GOLD_HERO_FUNCID::FUNC_ID_SEND_BASECONFIG);
    }
    // Sent on each opening, because the cached configuration does not tell which button to show.
    post(BUY_GOLD_HERO_FUNCID::FUNC_ID_SEND_CHGINFO);
}

void BuyHeroView::showBaseConfig(const Json& config) {
    config_ = config;
    // The text hangs from the top of the rules, however tall they grow.
    Node& rules = find("node_ruleText");
    // A configuration can arrive more than once, and each one replaces the last text.
    rules.removeAllChildren();
    Node& text = rules.addChild(
        HTMLLabel::create(config["ActivityRule"].asText(), {rules.getContentSize().width, 0}, kRuleFontSize));
    text.setAnchorPoint(Anchor::TopLeft);
    text.setPosition({0, 0});
    // The cell grows no taller than its rules, so that it is not half blank once the reward strip has gone.
    Node& cell = find("panel_rule");
    // The inset counts above and below: a text 120 high makes a cell of 136.
    cell.setContentSize({cell.getContentSize().width, text.getContentSize().height + 2 * kRuleInset});

    // Both stay hidden until showChange decides between them, since the configuration does not
    // carry the status.
    find("btn_go").setVisible(false);
    find("btn_get").setVisible(false);
    Label_setColorString(find<Label>("txt_need"), {{"仅需", GameColorDefine::Color_5},
                                                   {config["neednum"].asText(), GameColorDefine::Green_1},
                                                   {"元", GameColorDefine::Color_5}});
    find<Label>("lab_yb").setString(config["backyb"].asText());
    find<Label>("lab_yb_0").setString(config["backyb"].asText());
    find<Label>("lab_backDay").setString(config["ybbackday"].asText());

    auto& list = find<ListView>("list_item");
    list.removeAllItems();
    const Json items = config["items"];
    // The strip is as wide as its entries up to a limit: 3 entries give 240, while 6 would give
    // 480 and are held at 400, leaving the rest to scrolling. Entries whose item is unknown are
    // skipped below but still count here.
    list.setContentSize(
        {std::min(kMostListWidth, kCellWidth * static_cast<float>(items.size())), kCellHeight});
    for (const Json& entry : items) {
        const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(entry["id"].asInt());
        if (!item) continue;
        ItemBriefInfo info = ItemBriefInfo::of(item);
        info.count = entry["num"].asInt64();
        info.isBind = entry["bind"].asInt() == 1;
        // The holder keeps the full 80 by 64 cell for layout and touches, while the icon inside is
        // scaled down and centred.
        const auto holder = make<Node>();
        holder->setContentSize({kCellWidth, kCellHeight});
        Node& shown = holder->addChild(make<ItemBriefInfoView>(std::move(info)));
        shown.setScale(kCellScale);
        shown.setAnchorPoint(Anchor::Center);
        shown.setPosition({kCellWidth / 2, kCellHeight / 2});
        // Only the item's ID is captured, so the handler needs neither this window nor the item.
        holder->onClick(
            unowned([id = item->getItemID()] { ServerItemInfoView::showServerItemInfoView(id); }));
        list.pushBackItem(holder);
    }
    showHero(config["heroID"].asInt());
}

void BuyHeroView::showHero(int heroID) {
    const Ref<HeroManager> heroes = MainPlayerModel::getInstance().getHeroManager();
    const Ref<HeroCardInfo> card =
        heroes && heroID != 0 ? heroes->getHeroCardInfoWithHeroID(heroID) : nullptr;
    // An ID of 0, a missing hero manager or an unknown hero leaves the figure and the name as they
    // were.
    if (!card) return;
    Label& name = find<Label>("lab_heroName");
    name.setString(card->getHeroName());
    // Qualities count from 1 and the colours from 0: quality 1 takes colour 0.
    name.setTextColor(EquipColor(card->getQuality() - 1));
    find<Label>("lab_job").setString(roleJob(card->getJob()));
    const FigureLook look = FigureLook::ofHero(card->getSex() == Sex::MALE, card->getDressIcon(),
                                               card->getWeaponIcon(), card->getWingIcon(), false);
    Node& figure = find("Node_Figure");
    // Removed first, so that a second configuration does not put one figure on top of another.
    figure.removeAllChildren();
    figure.add<RoleFigure>().showLook(look, kHeroLayers);

    Node& stand = find("Panel_BG");
    stand.removeChildByTag(kGainTag);
    const Ref<Node> gain = loadLayout("csb/Animation/herogain/herogain_3.csb");
    // Without the animation the hero still stands there, as the figure is already in place.
    if (!gain) return;
    stand.addChild(gain, kGainZ, kGainTag).setPosition(figure.getPosition());
    // Once the arrival, then the glow for good.
    gain->timeline().setLastFrameCallFunc(guarded([this] {
        // Looked up by tag instead of captured: a reference held by the node's own timeline would
        // keep the node alive.
        Node* shown = find("Panel_BG").getChildByTag(kGainTag);
        if (!shown) return;
        // Cleared before the loop starts, or each last frame of the glow would call this again and
        // restart it.
        shown->timeline().setLastFrameCallFunc({});
        shown->timeline().play("animation3", true);
    }));
    // Played only after the callback is set, so the end of the arrival cannot be missed.
    gain->timeline().play("animation1");
}

void BuyHeroView::showChange(const Json& change) {
    // Status 0 offers the purchase; any other value shows the claim button instead.
    const bool forSale = change["status"].asInt() == 0;
    find("btn_go").setVisible(forSale);
    find("txt_need").setVisible(forSale);
    find("Image_5").setVisible(forSale);
    find("btn_get").setVisible(!forSale);
    // The old timer must go before a new one starts, or two would count left_ down together and
    // the time would run twice as fast.
    countDownSchedule_.cancel();
    // Without a time the offer shows none.
    left_ = change["lefttime"].asInt64();
    find("lab_time").setVisible(left_ > 0);
    if (left_ <= 0) return;
    // Shows the time at once, as the timer first calls after a second.
    showTime();
    countDownSchedule_ = every(1.0, guarded([this](double) { showTime(); }));
}

// Shows the value and then lowers it. With left_ at 2 it shows 2 now and 1 after a second; after
// two seconds it finds 0, stops the timer and hides the label.
void BuyHeroView::showTime() {
    Node& label = find("lab_time");
    if (left_ <= 0) {
        countDownSchedule_.cancel();
        label.setVisible(false);
        return;
    }
    find<Label>("lab_time").setString(fmt::format("剩余{}结束", Time_sencondToDDHHMM(left_)));
    --left_;
}
