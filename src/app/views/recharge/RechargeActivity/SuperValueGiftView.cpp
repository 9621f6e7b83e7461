/*
 * Draws chains of offers as rows of cells, with a final prize at the end of a row that has one.
 * showRows builds the cells from the base information; showStates only adjusts the buttons of
 * cells already built, from the change information. The two meet through node names made of seq
 * and step number, so both must form them alike. Either reply may come first: showStates passes
 * over rows that do not exist yet, and showRows ends by applying cached states.
 */
#include "app/views/recharge/RechargeActivity/SuperValueGiftView.h"

#include <fmt/core.h>

#include "app/Const.h"
#include "app/ConstColors.h"
#include "app/Format.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/OfferCache.h"
#include "app/views/common/CountdownLabel.h"
#include "app/views/common/Placeholders.h"
#include "app/views/common/items/PrizeCell.h"
#include "core/LocalDataManager.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ListView.h"
#include "protocol/functions/Recharge.h"

namespace {

constexpr ModuleID kModule = ModuleID::MODULE_ID_NEW_ACTIVITY_SUPER_VALUE;
using enum NEW_ACTIVITY_SUPER_VALUE_FUNCID;
// The values of finaldrawflag, for the final prize alone. Steps have no such flag; their state
// comes from havebuyidx.
enum lastRewardStatus { STATUS_NOT_DRAW = 1, STATUS_CAN_DRAW = 2, STATUS_HAVE_DRAW = 3 };
constexpr double kPressGuard = 0.5;
constexpr float kIconSide = 64, kIconScale = 1.2F;

OfferCache& offers() {
    return MainPlayerModelEx::getInstance().offers();
}

void setButton(Node& cell, const char* title, bool enabled, bool dot) {
    auto& button = cell.find<Button>("btn_take");
    button.setTitleText(title);
    button.setEnabled(enabled);
    cell.find("img_hasNew_1").setVisible(dot);
}

}  // namespace

void SuperValueGiftView::onEnter() {
    View::onEnter();
    if (getChildrenCount() > 0) return;
    onReply(kModule, FUN_BASE_INFO, guarded([this] { showRows(); }));
    onReply(kModule, FUN_CHG_INFO, guarded([this] { showStates(); }));
    addLayout("csb/RechargeActivity/SuperValueGiftView.csb");
    // Only the inner layout node is kept. addCell clones it, and its size gives both the spacing
    // of the cells and the height of a row.
    cellTemplate_ = loadLayout("csb/RechargeActivity/SuperValueGiftCell.csb")->find("layout").clone();
    if (offers().getAllSuperValueBaseInfo().present()) {
        showRows();
    } else {
        JsonMsg_postToGameServer(kModule, FUN_BASE_INFO);
    }
}

void SuperValueGiftView::setViewFocus() {
    JsonMsg_postToGameServer(kModule, FUN_CHG_INFO);
    if (offers().getAllSuperValueChangeInfo().present()) showStates();
}

// insert reports false while the name is still in the set, which refuses the press; the timer
// takes the name out again. The key is the cell's name, so one button does not hold back another.
bool SuperValueGiftView::takesPress(const std::string& button) {
    if (!isClickOnBuy_.insert(button).second) return false;
    after(kPressGuard, guarded([this, button] { isClickOnBuy_.erase(button); }));
    return true;
}

// Builds what steps and final prizes share and returns the cell for the caller to finish. position
// counts from 0: with cells 150 wide, position 2 lies at x = 300.
Node& SuperValueGiftView::addCell(Node& line, int position, const Json& item, const std::string& name) {
    const Ref<Node> cell = cellTemplate_->clone();
    cell->setName(name);
    cell->setAnchorPoint({0, 0});
    cell->setPosition({cell->getContentSize().width * static_cast<float>(position), 0});
    line.addChild(cell);
    const Prize prize = Prize::from(item);
    auto& label = cell->find<Label>("lab_itemName");
    label.setString("");
    if (const Ref<ItemInfo> info = LocalDataManager::getInstance().lookupItemInfo(prize.id)) {
        PrizeCell::showIn(cell->find("panel_icon"), prize, {.side = kIconSide * kIconScale});
        label.setString(info->getName());
        label.setTextColor(EquipColor(info->getQuality()));
    }
    cell->find("img_hasNew_1").setVisible(false);
    const std::string button = name;
    const int64_t seq = line.getTag();
    // The ending of the name picks the request: "row_7_prize" draws the final prize,
    // "row_7_step_2" buys, and a free step goes the same way as a paid one.
    const bool isLastItem = name.ends_with("prize");
    cell->find("btn_take").onClick(Sound::Click, guarded([this, button, seq, isLastItem] {
                                       if (!takesPress(button)) return;
                                       // The message names the row but not the step. Once
                                       // showStates has run, just the next step of a row is
                                       // enabled, so that is the step a press stands for.
                                       JsonMsg_postToGameServer(kModule,
                                                                isLastItem ? FUN_DRAW_PRIZE : FUN_BUY_GOODS,
                                                                Json::object({{"seq", seq}}));
                                   }));
    return *cell;
}

void SuperValueGiftView::showRows() {
    const Json base = offers().getAllSuperValueBaseInfo();
    fillWithMarkup(find("text_desc"), base["ruleDesc"].asText(), WordFonts::defaultMiddleSize);
    auto& list = find<ListView>("ListView_Item");
    list.removeAllItems();
    const float height = cellTemplate_->getContentSize().height;
    for (const Json& row : base["entryList"]) {
        const int64_t seq = row["seq"].asInt64();
        const auto line = make<Node>();
        line->setName(fmt::format("row_{}", seq));
        // addCell reads this tag for the seq of its requests, so it must be set before the first
        // cell is made.
        line->setTag(seq);
        line->setContentSize({list.getContentSize().width, height});
        auto& divider = line->add<Image>("ui_common_line_1.png");
        divider.setPosition({list.getContentSize().width / 2, 0});
        int position = 0;
        for (const Json& step : row["buyitems"]) {
            // Names count steps from 1 and positions from 0: the third step of row 7 is
            // "row_7_step_3" at position 2. showStates counts in the same way to find it.
            Node& cell =
                addCell(*line, position, step["item"][0], fmt::format("row_{}_step_{}", seq, position + 1));
            ++position;
            // A price of 0 makes the step free: the price panel is hidden, and the button's
            // pictures, title and colour change from buying to claiming.
            const int64_t price = step["needyb"].asInt64();
            cell.find("lab_prizeDesc").setVisible(false);
            const int64_t discount = step["showdiscount"].asInt64();
            cell.find("img_discount").setVisible(discount > 0);
            cell.find<Label>("lab_discount").setString(fmt::format("{}折", discount));
            cell.find("panel_price").setVisible(price > 0);
            cell.find<Label>("lab_oldPrice").setString(step["showprice"].asText());
            cell.find<Label>("lab_price").setString(std::to_string(price));
            auto& button = cell.find<Button>("btn_take");
            button.setPicture(price > 0 ? "ui_common_button_5_1.png" : "ui_common_button_9_1.png");
            button.setPressedPicture(price > 0 ? "ui_common_button_5_2.png" : "ui_common_button_9_2.png");
            button.setTitleText(price > 0 ? "购  买" : "领  取");
            button.setTitleColor(price > 0 ? GameColorDefine::BuyText : GameColorDefine::GetText);
        }
        if (!row["prizeitem"].empty()) {
            // The loop has left position one past the last step, so the prize closes the row.
            Node& cell = addCell(*line, position, row["prizeitem"][0], fmt::format("row_{}_prize", seq));
            cell.find("img_discount").setVisible(false);
            cell.find("panel_price").setVisible(false);
            auto& button = cell.find<Button>("btn_take");
            button.setPicture("ui_common_button_9_1.png");
            button.setPressedPicture("ui_common_button_9_2.png");
            button.setTitleText("领  取");
            button.setTitleColor(GameColorDefine::GetText);
        }
        list.pushBackItem(line);
    }
    list.refreshView();
    // Rows built after the states came show those states at once.
    if (offers().getAllSuperValueChangeInfo().present()) showStates();
}

void SuperValueGiftView::showStates() {
    const Json change = offers().getAllSuperValueChangeInfo();
    CountdownLabel::start(find<Label>("text_time"), change["leftseconds"].asInt64(),
                          {Time_sencondToDDHHMM, "剩余", "结束"}, {}, CountdownForm::ByMinute);
    const Json base = offers().getAllSuperValueBaseInfo();
    auto& list = find<ListView>("ListView_Item");
    for (const Json& status : change["status"]) {
        const int64_t seq = status["seq"].asInt64();
        Node* line = list.getChildByName(fmt::format("row_{}", seq));
        Json row;
        for (const Json& each : base["entryList"]) {
            if (each["seq"].asInt64() == seq) row = each;
        }
        // A state whose row has not been built, or is not in the base information, is passed over.
        if (!line || row.absent()) continue;
        // havebuyidx is the number of the last step taken. At 2, steps 1 and 2 show as done, step
        // 3 is enabled, and step 4 keeps its buy or claim title but stays disabled. The dot
        // appears only on a next step that is free.
        const int64_t next = status["havebuyidx"].asInt64() + 1;
        int64_t k = 0;
        for (const Json& step : row["buyitems"]) {
            ++k;
            Node* cell = line->getChildByName(fmt::format("row_{}_step_{}", seq, k));
            if (!cell) continue;
            const bool paid = step["needyb"].asInt64() > 0;
            if (k < next) {
                setButton(*cell, paid ? "已购买" : "已领取", false, false);
            } else {
                setButton(*cell, paid ? "购  买" : "领  取", k == next, k == next && !paid);
            }
        }
        if (Node* prize = line->getChildByName(fmt::format("row_{}_prize", seq))) {
            // A flag outside these three values leaves the button as it was.
            switch (status["finaldrawflag"].asInt()) {
                case STATUS_NOT_DRAW: setButton(*prize, "领  取", false, false); break;
                case STATUS_CAN_DRAW: setButton(*prize, "领  取", true, true); break;
                case STATUS_HAVE_DRAW: setButton(*prize, "已领取", false, false); break;
                default: break;
            }
        }
    }
}
