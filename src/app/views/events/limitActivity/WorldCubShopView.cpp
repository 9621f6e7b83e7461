/*
 * Runs a score shop window from three server replies: the goods, the exchanges left and the score.
 * The goods are only stored when they come; the reply with the counts draws the grid and the
 * chosen entry's detail. The chosen place, the count and the score are the shared state: the step
 * buttons and the typed field change the count, and the cost and its colour are worked out from
 * it. Buying checks the score here and sends a request, while the counts and the score shown
 * change only with the server's messages.
 */
#include "app/views/events/limitActivity/WorldCubShopView.h"

#include <cmath>

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/views/common/Placing.h"
#include "app/views/common/items/PrizeCell.h"
#include "base/Text.h"
#include "core/LocalDataManager.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "engine/widgets/Arrangement.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"
#include "protocol/functions/Events.h"

namespace {

using enum WORLD_CUB_SHOP_FUNCID;
constexpr std::string_view kSound = "sound/104.mp3";
constexpr int64_t kLongStep = 10;
constexpr double kMostTyped = 999'999'999;

// The window keeps a reference to its kind, so a kind has to outlive the windows made with it, as
// these namespace-level constants do.
const ScoreShopKind kWorldCup{ModuleID::MODULE_ID_WORLDCUP_GUESSSCORE_SHOP,
                              ModuleID::MODULE_ID_ACTIVITY_WORLDCUP_GUESS,
                              WORLDCUP_GUESS_FUNCID::FUNC_ID_UPDATE_SCORE,
                              "GuessScore",
                              "竞猜积分商店",
                              "当前竞猜积分："};
const ScoreShopKind kCatchMonster{ModuleID::MODULE_ID_CATCH_MONSTER_SCORE_SHOP,
                                  ModuleID::MODULE_ID_ACTIVITY_CATCH_MONSTER,
                                  CATCH_MONSTER_FUNCID::FUNC_ID_UPDATE_SCORE,
                                  "CatchMonScore",
                                  "搜捕积分商店",
                                  "当前搜捕积分："};

std::string cellName(int position) {
    return fmt::format("Node_Item_{}", position);
}

}  // namespace

const ScoreShopKind& WorldCubShopView::worldCup() {
    return kWorldCup;
}

const ScoreShopKind& WorldCubShopView::catchMonster() {
    return kCatchMonster;
}

WorldCubShopView::WorldCubShopView(const ScoreShopKind& kind, int64_t score) : kind_(kind), score_(score) {
    setName("WorldCubShopView");
}

void WorldCubShopView::onOpen() {
    // Anything but an array becomes an empty list. Nothing is drawn yet, as the sold-out marks
    // need the counts.
    onReply(kind_.shop, FUNC_ACK_SHOP_BASEINFO,
            guarded([this](const Json& shop) { shop_ = shop.isArray() ? shop : Json::array(); }));
    onReply(kind_.shop, FUNC_ACK_SHOP_BUYINFO, guarded([this](const Json& counts) {
                // The list is rebuilt from each reply, so goods that the new reply leaves out fall
                // back to 0 left.
                buyInfo_ = Json::array();
                // A list or a record: every member that names its goods counts.
                for (const Json& record : counts) {
                    if (record.isObject() && record.has("idx")) buyInfo_.push(record);
                }
                updateShopItemInfo();
            }));
    onReply(kind_.scoreModule, kind_.scoreFunction, guarded([this](const Json& message) {
                score_ = message[kind_.scoreField].asInt64();
                find<Label>("lab_score").setNumber(score_);
            }));
    JsonMsg_postToGameServer(kind_.shop, FUNC_QUERY_SHOP_INFO);

    addLayout("csb/reward/wordCubScoreShopView.csb");
    find<Label>("lab_title").setString(kind_.title);
    find<Label>("lab_scoreCaption").setString(kind_.scoreCaption);
    find("btn_close").onClick(Sound::Close, guarded(&WorldCubShopView::close));
    // Places stay hidden until an entry with a known item fills them.
    for (int position = 1; position <= kCells; ++position) find(cellName(position)).setVisible(false);
    find<Label>("lab_score").setNumber(score_);
    initItemDetailPanel();
}

void WorldCubShopView::initItemDetailPanel() {
    find("panel_detail").setVisible(false);
    find("btn_add10").onClick(kSound, guarded([this] { step(kLongStep); }));
    find("btn_add1").onClick(kSound, guarded([this] { step(1); }));
    find("btn_sub10").onClick(kSound, guarded([this] { step(-kLongStep); }));
    find("btn_sub1").onClick(kSound, guarded([this] { step(-1); }));
    find("btn_buy").onClick(kSound, guarded(&WorldCubShopView::buy));

    Node& field = find("panel_count");
    auto& typing = field.add<EditBox>();
    typing.setName("edit_count");
    typing.setPicture("");
    typing.setContentSize({90, 30});
    typing.setFontSize(18);
    typing.setNumeric(true);
    typing.setAlignment(Align::Center);
    centerAt(typing, field.getContentSize().center());
    // The count's label turns transparent while the player types and returns at the end; it keeps
    // its number, which `takeTyped` updates meanwhile.
    typing.onBegan(guarded([this] {
        find<EditBox>("edit_count").setText("");
        find("lab_count").setOpacity(0);
    }));
    typing.onEnded(guarded([this](const std::string&) { find("lab_count").setOpacity(255); }));
    typing.onChanged(guarded(&WorldCubShopView::takeTyped));
}

int64_t WorldCubShopView::leftOf(const Json& entry) const {
    return buyInfo_.findBy("idx", entry["idx"])["buycount"].asInt64();
}

Json WorldCubShopView::selected() const {
    // Places count from 1 and the array from 0. Callers test the result with `isObject`, since the
    // goods may not have come.
    return shop_[selected_ - 1];
}

void WorldCubShopView::updateShopItemInfo() {
    int position = 0;
    for (const Json& entry : shop_) {
        if (++position > kCells) break;
        // Done before the item lookup, so the detail follows new counts even for an item unknown
        // locally. It also sets the count back to 1.
        if (position == selected_) showItemDetail(entry);
        const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(entry["id"].asInt());
        // The position has already advanced, so an unknown item leaves its own place unfilled and
        // the later goods keep theirs.
        if (!item) continue;
        Node& place = find(cellName(position));
        place.setVisible(true);
        Node& cell = place.find("cell");
        cell.setTag(item->getItemID());
        // The handler holds copies of the place and the entry, as both loop variables are gone by
        // the time of a click.
        cell.onClick(kSound, guarded([this, position, entry] {
                         selected_ = position;
                         showItemDetail(entry);
                     }));
        auto& name = cell.find<Label>("lab_name");
        name.setString(item->getName());
        name.setTextColor(EquipColor(item->getQuality()));
        cell.find<Label>("lab_priceCaption").setString("所需积分：");
        cell.find<Label>("lab_price").setNumber(entry["needscore"].asInt64());
        const bool soldOut = leftOf(entry) <= 0;
        cell.find("lab_soldOut").setVisible(soldOut);
        cell.find("node_price").setVisible(!soldOut);
        PrizeCell::showIn(cell.find("node_icon"), Prize::from(entry), {.side = 76});
    }
}

void WorldCubShopView::showItemDetail(const Json& entry) {
    detailShown_ = true;
    // The mark stands on the chosen place, whatever number the server gave the goods.
    for (int position = 1; position <= kCells; ++position)
        find(cellName(position) + "/cell/img_select").setVisible(position == selected_);
    Node& detail = find("panel_detail");
    detail.setVisible(true);
    const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(entry["id"].asInt());
    Node& icon = detail.find("node_icon");
    // Cleared first, so that an unknown item does not keep the previous one's icon.
    icon.removeAllChildren();
    auto& name = detail.find<Label>("lab_name");
    auto& description = detail.find<Label>("lab_desc");
    name.setString(item ? item->getName() : "");
    description.setString(item ? item->getDesEx() : "");
    if (item) {
        name.setTextColor(EquipColor(item->getQuality()));
        PrizeCell::showIn(icon, Prize::from(entry));
    }
    const int64_t left = leftOf(entry);
    detail.find<RichText>("lab_limit")
        .setString(left == 0 ? "今日可兑换<font color='0xffff0000'>0</font>次"
                             : fmt::format("今日可兑换{}次", left));
    count_ = 1;
    showCount();
    // The count has just become 1, so the price of one is the whole cost.
    colorCost(entry["needscore"].asInt64() > score_);
    find<Button>("btn_buy").setEnabled(left > 0);
}

void WorldCubShopView::step(int64_t by) {
    const Json entry = selected();
    if (!detailShown_ || !entry.isObject()) return;
    const int64_t left = leftOf(entry);
    if (by > 0) {
        // With 15 left, a count of 11 raised by 10 would pass the limit and becomes 15; at 15, a
        // raise by 1 changes nothing.
        if (left < 0 || count_ + by <= left)
            count_ += by;
        else if (by == kLongStep)
            count_ = left;
    } else if (count_ + by >= 1) {
        // A count of 14 lowered by 10 becomes 4, while 8 lowered by 10 stops at 1.
        count_ += by;
    } else if (by == -kLongStep) {
        count_ = 1;
    }
    showCount();
    // At a price of 30 and a score of 100, a count of 3 costs 90 and fits, and 4 costs 120 and
    // does not.
    const bool over = count_ * entry["needscore"].asInt64() > score_;
    // Raising only warns in red; lowering only clears it.
    if (by > 0 && over) colorCost(true);
    if (by < 0 && !over) colorCost(false);
}

void WorldCubShopView::takeTyped(const std::string& text) {
    const Json entry = selected();
    if (!detailShown_ || !entry.isObject()) return;
    const std::optional<double> number = parseReal(text);
    if (!number) return;
    // The cap comes before the cast, because converting a double beyond the range of `int64_t` is
    // undefined. Fractions are dropped: 12.7 counts as 12.
    const auto typed = static_cast<int64_t>(std::min(std::floor(*number), kMostTyped));
    // Zero, a negative number or a fraction below 1 leaves the previous count standing.
    if (typed <= 0) return;
    const int64_t left = leftOf(entry);
    // Typing 50 with 12 left gives 12; with none left the count becomes 0, which `buy` refuses.
    count_ = typed < left ? typed : left;
    showCount();
    colorCost(count_ * entry["needscore"].asInt64() > score_);
}

void WorldCubShopView::showCount() {
    find<Label>("lab_count").setNumber(count_);
    // The price is read from the chosen entry each time, so `selected_` must be set before this
    // runs: 3 at 20 each shows 60.
    find<Label>("lab_cost").setNumber(count_ * selected()["needscore"].asInt64());
}

void WorldCubShopView::colorCost(bool red) {
    find<Label>("lab_cost").setTextColor(red ? TextColor::cl_red : TextColor::cl_white);
}

void WorldCubShopView::buy() {
    const Json entry = selected();
    if (!detailShown_ || !entry.isObject() || count_ <= 0) return;
    if (count_ * entry["needscore"].asInt64() > score_) return showTip("当前拥有积分不足！");
    // The request names the goods by the server's `idx`, not by their place in the grid. Nothing
    // is deducted here.
    JsonMsg_postToGameServer(kind_.shop, FUNC_BUY_ITEM,
                             Json::object({{"idx", entry["idx"]}, {"count", count_}}));
}
