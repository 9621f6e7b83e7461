/*
 * Lets the player pick one prize from a grid and confirm it before anything is sent. The
 * highlighted cell and its idx and item id are kept together by runSeledAction, and the OK button
 * works from them. After a reply the dialog either closes or swaps the grid for an offer to
 * continue; continuing shows the same grid again with its selection kept. The frame's height
 * follows both the number of rows and which of these two states is shown.
 */
#include "app/views/welfare/openGift/MultiChooseOneDlg.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/ConstColors.h"
#include "app/Format.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/common/items/PrizeCell.h"
#include "app/views/common/items/ServerItemInfoView.h"
#include "core/AudioManager.h"
#include "core/LocalDataManager.h"
#include "engine/widgets/ScrollView.h"
#include "protocol/ItemInfo.h"

namespace {

constexpr float kStep = 100;
constexpr float kRowWidth = 520;
// The continue offer is one line over the remaining count and its button, so its frame holds just those.
constexpr float kOfferHeight = 240;

}  // namespace

void MultiChooseOneDlg::build() {
    find("lab_continue").setVisible(false);
    find("btn_continue").setVisible(false);
    find("btn_continue").onClick(Sound::Click, guarded(&MultiChooseOneDlg::onBtnContinue));
    find("btn_ok").onClick(guarded(&MultiChooseOneDlg::onBtnOkClicked));
    if (prizeList().present()) refreshItemList();
    // Measured after the grid is built, because fitToRows may have shrunk the frame, and
    // showChoosing restores this height later.
    choosingHeight_ = find("frame_chooseOne").getContentSize().height;
}

void MultiChooseOneDlg::refreshItemList() {
    auto& scroll = find<ScrollView>("scroll_prizes");
    scroll.getInnerContainer().removeAllChildren();
    lastItem_ = nullptr;
    const Ref<Node> grid = make<Node>();
    grid->setName("grid");
    float x = 0;
    float y = 0;
    int cells = 0;
    bool first = true;
    for (const Json entry : prizeList()) {
        const Json item = firstItem(entry);
        PrizeCell* cell = addPrizeCell(*grid, item, true);
        // The mark is used up by the first entry even if that entry has no cell. In that case
        // nothing is highlighted until the player clicks a prize.
        const bool isFirst = std::exchange(first, false);
        if (!cell) continue;
        const int idx = entry["idx"].asInt();
        const int itemID = item["id"].asInt();
        cell->setName(fmt::format("prize_{}", idx));
        // The cells run down from the grid's origin: the sixth starts the second row and is
        // centred at (50, -150).
        cell->setPosition({x + kStep / 2, y - kStep / 2});
        cell->onClick(guarded([this, cell, idx, itemID] { runSeledAction(*cell, idx, itemID); }));
        if (isFirst && !lastItem_) runSeledAction(*cell, idx, itemID);
        ++cells;
        x += kStep;
        if (x + kStep > kRowWidth) {
            x = 0;
            y -= kStep;
        }
    }
    // Rounds up to whole rows of five, so 7 cells take 2 rows; an empty grid still keeps the room
    // of one.
    const int rows = std::max(1, (cells + 4) / 5);
    fitToRows(rows);
    const float height = std::max(scroll.getContentSize().height, rows * kStep);
    scroll.setInnerContainerSize({scroll.getContentSize().width, rows * kStep});
    // The origin goes to the top of the scrolled area, as the cells have negative y, and the grid
    // is centred across: a room 560 wide leaves 20 on the left.
    grid->setPosition({(scroll.getContentSize().width - kRowWidth) / 2, height});
    scroll.getInnerContainer().addChild(grid);
}

void MultiChooseOneDlg::fitToRows(int rows) {
    // The grid's room holds as many rows as the layout gives it; a box of fewer rows of prizes shrinks the
    // room, its panel and the frame to them, so no blank rows stand under the prizes.
    auto& scroll = find<ScrollView>("scroll_prizes");
    // The layout's height is noted once, before the first change, so that later fits are not
    // measured against a room already shrunk.
    if (fullRoom_ == 0) fullRoom_ = scroll.getContentSize().height;
    const float shrink = fullRoom_ - std::min(fullRoom_, static_cast<float>(rows) * kStep);
    // With a full room of 300, two rows give a shrink of 100 and a change of 300 - 100 - 300 =
    // -100. Fitting two rows again gives 0. The change is worked out before the loop, which
    // resizes the scroll view itself.
    const float change = fullRoom_ - shrink - scroll.getContentSize().height;
    for (Node* node : {static_cast<Node*>(&scroll), &find("panel_content"), &find("frame_chooseOne")}) {
        node->setContentSize({node->getContentSize().width, node->getContentSize().height + change});
    }
    doLayout();
}

// Moves the highlight to a cell; a click on the cell already highlighted opens the item's details
// instead.
void MultiChooseOneDlg::runSeledAction(Node& cell, int idx, int itemID) {
    if (lastItem_ == &cell && selectedIdx_ == idx) {
        ServerItemInfoView::showServerItemInfoView(itemID, true);
        return;
    }
    if (lastItem_) {
        if (Node* glow = lastItem_->tryFind("highlight")) glow->removeFromParent();
    }
    if (const Ref<Node> glow = createTimeline_repeatePlay("csb/Animation/daojuliuguang/daojuliuguang.csb")) {
        glow->setName("highlight");
        glow->setPosition(cell.getContentSize().center());
        cell.addChild(glow, 10);
    }
    lastItem_ = &cell;
    selectedIdx_ = idx;
    selectedItemID_ = itemID;
}

void MultiChooseOneDlg::onBtnOkClicked() {
    AudioManager::getInstance().playSoundEffect(Sound::Click);
    if (!lastItem_) return;
    const auto item = LocalDataManager::getInstance().lookupItemInfo(selectedItemID_);
    if (!item) return;
    const std::string name = fmt::format("<font size='20' color='{}'>{}</font>",
                                         c4bToHexStr(EquipColor(item->getQuality())), item->getName());
    MessageBoxView::showMessageBoxView(
        {.text = "您当前的选择是：" + name + "，确定选择该物品吗？",
         .isRichText = true,
         .buttonsInfo = cancelAndConfirm(guarded([this, idx = selectedIdx_] { sendChoice(idx); }))});
}

// Without continueflag the box is done and the dialog closes; with it, the continue offer replaces
// the grid.
void MultiChooseOneDlg::onChoice(const Json& reply) {
    if (!reply["continueflag"].asBool()) return close();
    showChoosing(false);
}

void MultiChooseOneDlg::onBtnContinue() {
    showChoosing(true);
}

void MultiChooseOneDlg::showChoosing(bool choosing) {
    find("panel_content").setVisible(choosing);
    find("btn_ok").setVisible(choosing);
    find("lab_choose").setVisible(choosing);
    find("lab_continue").setVisible(!choosing);
    find("btn_continue").setVisible(!choosing);
    Node& frame = find("frame_chooseOne");
    // Sets one of two fixed heights instead of adding a difference, so switching back and forth
    // does not drift.
    frame.setContentSize({frame.getContentSize().width, choosing ? choosingHeight_ : kOfferHeight});
    doLayout();
}
