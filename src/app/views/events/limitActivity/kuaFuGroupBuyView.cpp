/*
 * Shows shared-purchase offers whose price falls with the total spent, and a bar that marks the
 * discount tiers. The base reply builds the offer rows, the bar's segments, marks and cursor, and
 * then asks for the change. Each change updates prices and remaining counts, and places the total
 * among the tiers with GroupBuyPlace to set boxes, fills and cursor. Both steps meet through node
 * names and through segment_, the distance between marks that the base step computes. Without
 * usable tiers the offers still work and the bar stays empty.
 */
#include "app/views/events/limitActivity/kuaFuGroupBuyView.h"

#include <fmt/core.h>

#include "app/Const.h"
#include "app/ConstColors.h"
#include "app/views/common/Placeholders.h"
#include "app/views/common/boxes/RuleInfoView.h"
#include "app/views/common/items/CommonRewardShowView.h"
#include "app/views/common/items/PrizeCell.h"
#include "app/views/events/limitActivity/GroupBuyTiers.h"
#include "app/views/stage/UIRootView.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "protocol/functions/Events.h"

namespace {

constexpr ModuleID kModule = ModuleID::MODULE_ID_ALLAREA_DISCOUNT_SHOPPING;
constexpr int kSlots = 3;

/// 9 shows 9, 8.5 shows 8.5.
std::string discountText(const Json& discount) {
    return fmt::format("{}折", discount.asReal());
}

// Positions count from 0 and names from 1, so position 0 is mark_1. Building and updating both go
// through here, which keeps them in step.
std::string markName(int position) {
    return fmt::format("mark_{}", position + 1);
}

}  // namespace

void kuaFuGroupBuyView::onEnter() {
    View::onEnter();
    if (getChildrenCount() > 0) return;
    addLayout("limitTimeActivity/kuaFuGroupBuy");
    rowTemplate_ = loadLayout("limitTimeActivity/kuaFuBuycell");
    markTemplate_ = loadLayout("limitTimeActivity/kuaFuBuyBox");
    // Handlers come before the request, and only the base is asked for; showBaseInfoView asks for
    // the change.
    onReply(kModule, DISCOUNT_FUNCID::FUNC_ID_SEND_BASECONFIG, &kuaFuGroupBuyView::showBaseInfoView);
    onReply(kModule, DISCOUNT_FUNCID::FUNC_ID_SEND_CHANGEINFO, &kuaFuGroupBuyView::updateView);
    bindClick("btn_help",
              guarded([this] { RuleInfoView::showRuleInfoView(baseInfo_["RuleDesc"].asText()); }));
    JsonMsg_postToGameServer(kModule, DISCOUNT_FUNCID::FUNC_ID_SEND_BASECONFIG);
}

// An unknown offer gives 0, which updateView then shows as nothing left.
int kuaFuGroupBuyView::getMaxCount(const Json& idx) const {
    for (const Json& row : baseInfo_["ShoppingList"]) {
        if (row["idx"] == idx) return row["maxBuyCount"].asInt();
    }
    return 0;
}

Node* kuaFuGroupBuyView::rowOf(const Json& idx) const {
    auto& list = find<ListView>("list_shop");
    for (int i = 0; i < list.getItemCount(); ++i) {
        // The name has to be formed exactly as in showBaseInfoView, or no change reaches the row.
        if (list.getItem(i)->getName() == fmt::format("row_{}", idx.asInt())) return list.getItem(i);
    }
    return nullptr;
}

void kuaFuGroupBuyView::showBaseInfoView(const Json& base) {
    if (!base.isTable()) return;
    // Kept for later: updateView takes the tiers and purchase limits from it, and the help button
    // its rules.
    baseInfo_ = base;
    fillWithMarkup(find("panel_desc"), base["ActivityDesc"].asText(), WordFonts::littleBigSize);
    fillWithMarkup(find("panel_time"), base["TimeDesc"].asText(), WordFonts::littleBigSize);

    auto& list = find<ListView>("list_shop");
    list.removeAllItems();
    for (const Json& offer : base["ShoppingList"]) {
        const Ref<Node> row = rowTemplate_->clone();
        const Json idx = offer["idx"];
        row->setName(fmt::format("row_{}", idx.asInt()));
        row->find<Label>("lab_oldPrice").setNumber(offer["needYB"].asInt64());
        // Both prices start at the full one; the change brings the current price.
        row->find<Label>("lab_curPrice").setNumber(offer["needYB"].asInt64());
        row->find<Label>("lab_left").setNumber(offer["maxBuyCount"].asInt64());
        const std::vector<Prize> items = Prize::listFrom(offer["items"]);
        for (int slot = 0; slot < kSlots; ++slot) {
            Node& place = row->find(fmt::format("item_{}", slot + 1));
            place.setVisible(slot < static_cast<int>(items.size()));
            if (slot < static_cast<int>(items.size())) PrizeCell::showIn(place, items[slot], {.side = 56});
        }
        row->find("btn_buy").onClick(Sound::Click, unowned([idx] {
                                         JsonMsg_postToGameServer(kModule, DISCOUNT_FUNCID::FUNC_ID_BUY_ITEMS,
                                                                  Json::object({{"idx", idx}}));
                                     }));
        list.pushBackItem(row);
    }
    list.refreshView();

    Node& bar = find("panel_bar");
    // Removes the segments, marks and cursor of an earlier base, which would otherwise share names
    // with the new ones.
    bar.removeAllChildren();
    const Json tiers = base["DiscountInfo"];
    const int count = static_cast<int>(tiers.size());
    const Size size = bar.getContentSize();
    // Under two tiers, or thresholds that do not rise, leave the bar empty.
    if (!GroupBuyPlace::of(tiers, 0))
        return JsonMsg_postToGameServer(kModule, DISCOUNT_FUNCID::FUNC_ID_SEND_CHANGEINFO);
    // There are at least two tiers here, so the divisor is never 0. A bar 600 wide with four tiers
    // gives 200, with marks at 0, 200, 400 and 600.
    segment_ = size.width / static_cast<float>(count - 1);
    for (int i = 0; i < count; ++i) {
        const Json tier = tiers[i];
        const float x = static_cast<float>(i) * segment_;
        const bool last = i == count - 1;
        // Segments lie between marks, so four marks have three segments and the last mark starts
        // none.
        if (!last) {
            auto& fill = bar.add<ProgressBar>();
            fill.setName(fmt::format("segment_{}", i + 1));
            fill.setPicture("ui_common_bar_yellow_1.png");
            fill.setAnchorPoint({0, 0.5f});
            fill.setContentSize({segment_, 12});
            fill.setPosition({x, size.height / 2});
            fill.setPercent(0);
        }
        const Ref<Node> mark = markTemplate_->clone();
        mark->setName(markName(i));
        mark->setAnchorPoint({0.5f, 0.5f});
        mark->setPosition({x, size.height / 2});
        mark->find<Label>("lab_discount").setString(discountText(tier["discount"]));
        // The two ends of the bar go without a dividing line.
        mark->find("img_line").setVisible(i != 0 && !last);
        // No box shows until a change picks one. The last mark never gets one, since updateView
        // stops before it, and it takes no press either.
        for (int picture = 1; picture <= 4; ++picture)
            mark->find(fmt::format("img_box_{}", picture)).setVisible(false);
        if (!last) {
            // The tier is copied into the handler because the local one ends with this pass of the
            // loop.
            mark->find("touch").onClick(Sound::Click, guarded([this, tier] {
                                            doAction_showBoxItems(tier["prizelist"], tier["discount"]);
                                        }));
        }
        // Marks take order 1 and the cursor order 2, so the cursor is drawn over the marks.
        bar.addChild(mark, 1);
    }
    const auto cursor = make<Sprite>();
    cursor->setName("img_cursor");
    cursor->setPicture("ui_common_bar_yellow_2.png");
    cursor->setPosition({0, size.height / 2});
    // The bar owns the cursor and this member only observes it, so clearing the bar for a new base
    // also lets the old cursor go.
    cursor_ = bar.addChild(cursor, 2);
    JsonMsg_postToGameServer(kModule, DISCOUNT_FUNCID::FUNC_ID_SEND_CHANGEINFO);
}

void kuaFuGroupBuyView::updateView(const Json& change) {
    // A change that arrives before the base is dropped, as there are no rows, limits or tiers to
    // apply it to.
    if (!change.isTable() || baseInfo_.absent()) return;
    find<Label>("lab_totalBuy").setNumber(change["CurrTotalBuyTimes"].asInt64());
    const Json tiers = baseInfo_["DiscountInfo"];
    const std::optional<GroupBuyPlace> place = GroupBuyPlace::of(tiers, change["CurrTotalYB"].asReal());
    // Empty when the total has no place among the tiers; the captions below then fall back to the
    // plain one.
    const Json current = place ? tiers[place->tier] : Json();

    for (const Json& bought : change["BuyInfo"]) {
        Node* row = rowOf(bought["idx"]);
        if (!row) continue;
        row->find<Label>("lab_curPrice").setNumber(bought["needYB"].asInt64());
        row->find<Label>("lab_curCaption")
            .setString(current.present() ? fmt::format("当前{}：", discountText(current["discount"]))
                                         : "现价：");
        // With a limit of 10 and 4 bought, 6 are left in green. At 10 bought or more the label
        // shows 0 in red, never a negative number.
        const int64_t left = getMaxCount(bought["idx"]) - bought["count"].asInt64();
        auto& label = row->find<Label>("lab_left");
        label.setNumber(std::max<int64_t>(left, 0));
        label.setTextColor(left > 0 ? GameColorDefine::Green_2 : TextColor::cl_red);
    }
    // Comes after the offers on purpose: they are updated even when the bar has no tiers to show.
    if (!place) return;

    Node& bar = find("panel_bar");
    const Json flags = change["RewardFlag"];
    // One less than the shorter list, because the last mark has no box. Four tiers and four flags
    // give three marks; an empty flag list gives -1 and the loop does not run.
    const int drawn = std::min(static_cast<int>(flags.size()), static_cast<int>(tiers.size())) - 1;
    for (int i = 0; i < drawn; ++i) {
        Node* mark = bar.getChildByName(markName(i));
        if (!mark) continue;
        const bool claimed = flags[i]["flag"] == 1;
        // The current tier uses picture 1, or 2 once claimed; other tiers use 3, or 4 once
        // claimed. Exactly one of the four is then visible.
        const int shown = (i == place->tier ? 1 : 3) + (claimed ? 1 : 0);
        for (int picture = 1; picture <= 4; ++picture)
            mark->find(fmt::format("img_box_{}", picture)).setVisible(picture == shown);
        // Segment i starts at mark i, so both are handled in the same pass. The cast yields null
        // if no such segment exists.
        if (auto* fill = dynamic_cast<ProgressBar*>(bar.getChildByName(fmt::format("segment_{}", i + 1))))
            fill->setPercent(static_cast<float>(place->segmentPercent(i)));
    }
    // Only x changes; the height was set when the bar was built. Nothing moves if the cursor is
    // already gone.
    if (const Ref<Sprite> cursor = cursor_.lock()) cursor->setPositionX(place->cursorX(segment_));
}

// Only displays the prizes of the pressed tier; no request is sent from here.
void kuaFuGroupBuyView::doAction_showBoxItems(const Json& prizes, const Json& discount) const {
    UIRootView::addDialog(make<CommonRewardShowView>(RewardShowAction{
        .name = "确  认",
        .title = fmt::format("{}折期间购买可获得", discount.asReal()),
        .propsList = Prize::listFrom(prizes),
    }));
}
