/*
 * Drives the cart choice from two server answers: the base info, which describes the carts and
 * rules, and the change info, which holds the current offer and the day's count. Opening the
 * window takes the base info from the cache or asks for it, and only then asks for the change
 * info; each change answer redraws the window. The carts and texts are built once, on the first
 * change that finds the base info. A start passes through up to two prompts, and either of them
 * can hold it back. The insurance choice is stored on the device and travels with the start
 * request.
 */
#include "app/views/guild/dartCart/DartCartSelView.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/Const.h"
#include "app/ConstColors.h"
#include "app/Format.h"
#include "app/Game_UserDefault.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/Resources.h"
#include "app/models/TimedEventCache.h"
#include "app/views/common/Labels.h"
#include "app/views/common/Pictures.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/common/boxes/MessageHelper.h"
#include "app/views/common/boxes/RuleInfoView.h"
#include "app/views/common/items/PrizeCell.h"
#include "app/views/guild/dartCart/DartCartDescDlg.h"
#include "core/LocalDataManager.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/ItemID.h"
#include "protocol/functions/Guild.h"

namespace {

constexpr ModuleID kDartCart = ModuleID::MODULE_ID_ACTIVITY_DART_CART;
constexpr float kPrizeSide = 75;
constexpr float kArrowX = 10, kFirstArrowY = 34, kArrowStep = 30;
constexpr Vec2 kLineOffset{25, 20};
constexpr const char* kInsuranceLink =
    "<link data='|action:,dart' color='0xFF0cFF00' linkcolor='0xFF0cFF00' size='16'>购买125%保险</link>";

TimedEventCache& events() {
    return MainPlayerModelEx::getInstance().timedEvents();
}

// Gives the amount of the first experience entry, and 0 for a cart whose prizes hold none.
int64_t experienceOf(std::string_view prizes) {
    for (const Prize& prize : Prize::parseText(prizes)) {
        if (prize.id == static_cast<int>(CommonItemID::CI_ID_MainPlayerExp)) return prize.num;
    }
    return 0;
}

std::string prizesOf(const Json& change, int cart) {
    return change["allPrizeListStrTab"].findBy("biaocheid", cart)["prizeliststr"].asText();
}

// Picks the entry with the highest cart id, whatever the order of the table; on equal ids the
// first stays.
std::string bestPrizesOf(const Json& change) {
    Json best;
    for (const Json entry : change["allPrizeListStrTab"]) {
        if (best.absent() || entry["biaocheid"].asInt() > best["biaocheid"].asInt()) best = entry;
    }
    return best["prizeliststr"].asText();
}

// Can come out as zero or less, so callers compare with <= 0 rather than == 0.
int leftTimes(const Json& base, const Json& change) {
    return base["DayBiaoCheMaxTimes"].asInt() - change["currBiaoCheTimes"].asInt();
}

}  // namespace

// Walks the offered prizes, so an item that only the best cart gives is not listed. If the offer
// holds 100 of an item and the best cart 250, the text names 150 of it.
std::string DartCartSelView::lossText(std::string_view offered, std::string_view best) {
    const std::vector<Prize> bestPrizes = Prize::parseText(best);
    std::string text;
    for (const Prize& prize : Prize::listFromText(offered)) {
        const auto found = std::ranges::find(bestPrizes, prize.id, &Prize::id);
        // An item missing from the best cart's prizes counts as no loss, and one that the offer
        // gives more of yields a negative number; both are skipped.
        const int64_t loss = found == bestPrizes.end() ? 0 : found->num - prize.num;
        if (loss <= 0) continue;
        // Tested against the text and not the loop's position, so skipped prizes leave no stray
        // separator.
        if (!text.empty()) text += "; ";
        text += fmt::format(
            "<font size='18' color='0xFFFFFFFF'>{}</font>x<font size='18' color='0xFF0cFF00'>{}</font>",
            LocalDataManager::getInstance().lookupItemInfo(prize.id)->getName(), Integer_convertBilion(loss));
    }
    return text;
}

void DartCartSelView::onOpen() {
    // Kept as a member because the cells are cloned from it only when the first change answer
    // arrives.
    cellTemplate_ = loadLayout("csb/dartCart/DartCartSelCell.csb")->find("layout").clone();
    addLayout("csb/dartCart/DartCartSelView.csb");
    find("panel/btn_close").onClick(Sound::Close, guarded(&DartCartSelView::close));
    // Blank until redraw knows how many refresh items the player owns.
    find<Label>("txt_price").setString("");

    // The layout's node only marks a place: the link takes over its anchor and position. Touches
    // are off on the link, and the click is bound to `touchPanel` instead.
    Node& tips = find("htmlBuyTips");
    tips.setVisible(false);
    RichText& link = tips.getParent()->add<RichText>(kInsuranceLink);
    link.setAnchorPoint(tips.getAnchorPoint());
    link.setPosition(tips.getPosition());
    link.setTouchEnabled(false);
    find("touchPanel").onClick(guarded([this] {
        if (base_.present())
            RuleInfoView::showRuleInfoView(base_["InsuraceInfo"].asText(), this, {}, "保险说明");
    }));
    insured_ = Game_UserDefault::get(kInsuranceKey, false).asBool();
    bindClick("chk_box_buy", guarded([this] {
                  insured_ = !insured_;
                  // Stored on every toggle, so the choice outlives the window even if no escort is
                  // started.
                  Game_UserDefault::set(kInsuranceKey, insured_);
                  showInsurance();
              }));
    showInsurance();
    bindClick("btn_help", guarded([this] {
                  if (base_.present()) RuleInfoView::showRuleInfoView(base_["RuleInfo"].asText(), this);
              }));
    bindClick("btnStart", &DartCartSelView::start);
    bindClick("btnRefresh",
              [] { JsonMsg_postToGameServer(kDartCart, PLAYER_BIAOCHE_FUNCID::FUNC_RANDOM_CHOOSE); });

    onReply(kDartCart, PLAYER_BIAOCHE_FUNCID::FUNC_SEND_BASE_INFO, &DartCartSelView::askForChange);
    onReply(kDartCart, PLAYER_BIAOCHE_FUNCID::FUNC_SEND_CHG_INFO, &DartCartSelView::onChange);
    // A cached base info saves one request. Otherwise its answer calls askForChange, so both ways
    // lead to the same change request.
    if (events().getPlayerDartCartBaseInfo().present()) {
        base_ = events().getPlayerDartCartBaseInfo();
        askForChange();
    } else {
        JsonMsg_postToGameServer(kDartCart, PLAYER_BIAOCHE_FUNCID::FUNC_SEND_BASE_INFO);
    }
}

void DartCartSelView::onClose() {
    cellTemplate_ = nullptr;
}

void DartCartSelView::askForChange() {
    JsonMsg_postToGameServer(kDartCart, PLAYER_BIAOCHE_FUNCID::FUNC_SEND_CHG_INFO);
}

// The handler for the base info does not keep its answer, so the base is read from the cache here,
// again on every change. Without it the change is dropped, as neither the carts nor the day's
// limit could be shown.
void DartCartSelView::onChange(const Json& change) {
    const Json base = events().getPlayerDartCartBaseInfo();
    if (base.absent()) return;
    base_ = base;
    // A refresh brings another change answer; building again would add a second set of carts and
    // description lines over the first.
    if (!built_) buildStatic(base);
    built_ = true;
    change_ = change;
    redraw();
}

// Adds the parts that do not depend on the offer: rules, cart cells, refresh icon and description
// lines. The cells stand edge to edge, the third at twice the template's width. What changes with
// the offer is left to redraw.
void DartCartSelView::buildStatic(const Json& base) {
    DartCartDescDlg::showRichText(find("panelDesc"), base["DoublePrizeTipStr"].asText());
    Node& carts = find("panelCart");
    const float width = cellTemplate_->getContentSize().width;
    float x = 0;
    for (const Json cart : base["BiaoCheInfo"]) {
        const Ref<Node> cell = cellTemplate_->clone();
        const int id = cart["BiaoCheID"].asInt();
        cell->setName(fmt::format("cart_{}", id));
        // redraw recognises a cart by this tag, both to mark the offered one and to look up its
        // prizes.
        cell->setTag(id);
        cell->setAnchorPoint(Anchor::BottomLeft);
        cell->setPosition({x, 0});
        x += width;
        // A kind or picture that the theme lacks shows no picture rather than a missing one.
        showPictureIfKnown(cell->find<Sprite>("imgTitle"), fmt::format("ui_escort_word_0{}.png", id));
        showPictureIfKnown(cell->find<Sprite>("imgCart"),
                           fmt::format("ui_escort_car_0{}.png", cart["PicID"].asInt()));
        cell->find<Label>("txtExp").setString("");
        carts.addChild(cell);
    }
    const Ref<ItemInfo> refresh =
        LocalDataManager::getInstance().lookupItemInfo(base["RefreshNeedItemID"].asInt());
    if (refresh) find<Sprite>("imgRefreshIcon").setPicture(fmt::format("itm{:04}.png", refresh->getPicID()));
    Node& left = find("leftDesc");
    float y = left.getContentSize().height - kFirstArrowY;
    for (const Json line : base["UIDescInfo"]) {
        Sprite& arrow = left.add<Sprite>("ui_common_arrow_4.png");
        arrow.setPosition({kArrowX, y});
        // The text is a child of its arrow, so its position is relative to the arrow and it moves
        // along with it.
        RichText& text = arrow.add<RichText>(line[0].asText(), Size{left.getContentSize().width - 40, 0},
                                             WordFonts::defaultBigSize, Color::White);
        text.setAnchorPoint(Anchor::Left);
        text.setPosition(Vec2{kLineOffset.x, arrow.getContentSize().height / 2});
        // A fixed step whatever the text's height: a line that wraps does not push the next one
        // down.
        y -= kArrowStep;
    }
}

// Expects base_ and change_ to be set, and may run any number of times. It repaints every part
// that depends on the offer and leaves the nodes of buildStatic in place.
void DartCartSelView::redraw() {
    const int chosen = change_["currChooseID"].asInt();
    for (const Ref<Node>& cell : find("panelCart").getChildren()) {
        const bool offered = cell->getTag() == chosen;
        cell->find("imgSelect").setVisible(offered);
        cell->find("imgLock").setVisible(!offered);
        // Every cart shows its own experience, from the table of all carts' prizes, not just the
        // one on offer.
        cell->find<Label>("txtExp").setString(
            Integer_convertBilion(experienceOf(prizesOf(change_, static_cast<int>(cell->getTag())))));
    }
    // Kept as text for the prompt about a lesser cart, which compares it with the offer.
    bestPrizes_ = bestPrizesOf(change_);

    auto& doubleTime = find<Label>("txtDoubleTime");
    const bool doubled = change_["bIsInDoublePrizeTime"].asBool();
    doubleTime.setString(doubled ? "注意：双倍时间到快去护送押镖！" : "注意：当前不是双倍护送时间");
    doubleTime.setTextColor(doubled ? TextColor::cl_green_1 : TextColor::cl_red);

    // With 5 escorts a day and 2 used this shows "3/5" in green; with all 5 used, "0/5" in red.
    const int left = leftTimes(base_, change_);
    const int most = base_["DayBiaoCheMaxTimes"].asInt();
    Label_setColorString(
        find<Label>("txt_leftTimes"),
        {{"剩余次数：", GameColorDefine::Color_1},
         {fmt::format("{}/{}", left, most), left <= 0 ? GameColorDefine::Red : GameColorDefine::Green_1}});

    // A refresh is shown as costing one item, so owning fewer than one turns both the price and
    // the count red.
    const int64_t owned = player_getResCount(base_["RefreshNeedItemID"].asInt());
    auto& price = find<Label>("txt_price");
    price.setString("X 1");
    price.setTextColor(owned < 1 ? TextColor::cl_red : TextColor::cl_green_1);
    Label_setColorString(
        find<Label>("txt_ownPrice"),
        {{"(剩余数量：", GameColorDefine::Color_1},
         {std::to_string(owned), owned < 1 ? GameColorDefine::Red : GameColorDefine::Green_1},
         {")", Color::White}});

    auto& prizes = find<ListView>("ListView_Prize");
    // Emptied first, since otherwise each refresh would append its prizes to those of the previous
    // offer.
    prizes.removeAllItems();
    for (const Prize& prize : Prize::listFromText(change_["prizeListStr"].asText())) {
        const Ref<Node> slot = make<Node>();
        slot->setContentSize({kPrizeSide, kPrizeSide});
        PrizeCell::showIn(*slot, prize, {.side = kPrizeSide});
        prizes.pushBackItem(slot);
    }
}

void DartCartSelView::showInsurance() {
    find<Button>("chk_box_buy").setSelected(insured_);
}

// Checks in order that both answers are there, that escorts are left today, and that the double
// time runs. Outside the double time the player is asked first; the second check, on the cart's
// rank, follows in startAfterDoubleTime.
void DartCartSelView::start() {
    if (base_.absent() || change_.absent()) return;
    if (leftTimes(base_, change_) <= 0) return showTip("今日个人运镖次数已用完！");
    if (change_["bIsInDoublePrizeTime"].asBool()) return startAfterDoubleTime();
    const bool asked = MessageHelper::showDayPrompt(
        std::string(UserDefaultKey::DartCartStart), "当前不是双倍运镖时间，无法获得双倍利益，是否继续运镖？",
        {{.buttonText = "确  定", .buttonCallback = guarded(&DartCartSelView::startAfterDoubleTime)},
         {.buttonText = "取  消"}},
        this);
    // False means that no prompt appeared, as when it is muted for the day; the start then goes on
    // as if confirmed. When one did appear, its button goes on instead, so doing both would start
    // twice.
    if (!asked) startAfterDoubleTime();
}

// The best cart is sent at once. For a lesser one the prompt lists what is lost against the best
// cart, and a prompt muted for the day again counts as a yes.
void DartCartSelView::startAfterDoubleTime() {
    if (change_["currChooseID"].asInt() >= kBestCart) return send();
    const std::string text =
        "<font size='18' color='0xFFFFFFFF'>当前镖车不是最高等级，现在押送将会损失：\n</font>" +
        lossText(change_["prizeListStr"].asText(), bestPrizes_) +
        "，<font size='18' color='0xFFFF6000'>\n\n是否仍然继续押送？</font>";
    // Copied because the confirm callback does not hold this window. It therefore sends the
    // request itself instead of calling send, with the insurance as it was when the prompt opened.
    const bool insured = insured_;
    const bool asked = MessageHelper::showDayPrompt(
        std::string(UserDefaultKey::DartCartMaxLevel), text,
        {{.buttonText = "确  定", .buttonCallback = unowned([insured] {
                                      JsonMsg_postToGameServer(
                                          kDartCart, PLAYER_BIAOCHE_FUNCID::FUNC_START_BIAOCHE,
                                          Json::object({{"insurance", insured ? 1 : 0}}));
                                  })},
         {.buttonText = "取  消"}},
        this);
    if (!asked) send();
}

void DartCartSelView::send() {
    JsonMsg_postToGameServer(kDartCart, PLAYER_BIAOCHE_FUNCID::FUNC_START_BIAOCHE,
                             Json::object({{"insurance", insured_ ? 1 : 0}}));
}
