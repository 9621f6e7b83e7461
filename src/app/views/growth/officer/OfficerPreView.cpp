/*
 * Fills a scroll grid once, at opening, with one cloned cell for each record of the cached ladder.
 * The number of rows decides the geometry first: a short ladder shrinks the grid and its frame, a
 * long one makes the inner container taller so that it scrolls. The cells are then placed against
 * that final height. Nothing is requested from the server, so without a cached ladder the grid
 * stays empty.
 */
#include "app/views/growth/officer/OfficerPreView.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/models/GrowthCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/common/Pictures.h"
#include "core/AudioManager.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"

namespace {

constexpr int kColumns = 8;

}  // namespace

OfficerPreView::OfficerPreView() : Window({.underGuide = UnderGuide::Close}) {}

void OfficerPreView::onOpen() {
    cellTemplate_ = loadLayout("csb/Officer/OfficerPreCell.csb")->find("seled").clone();
    addLayout("csb/Officer/OfficerPreView.csb");
    find("panel_black").onClick(guarded(&OfficerPreView::onCloseBtnEvent));
    find("btn_close").onClick(guarded(&OfficerPreView::onCloseBtnEvent));

    auto& grid = find<ScrollView>("scroll_grid");
    grid.setScrollBarEnabled(false);
    const Json ladder = MainPlayerModelEx::getInstance().growth().getOfficerData().baseInfo["InfoList"];
    if (ladder.absent()) return;
    const int count = ladder.size();
    const Size cell = cellTemplate_->getContentSize();
    // Rounds up, so that a partly filled row still gets its height: 9 records make (9 + 7) / 8 = 2
    // rows.
    const int rows = (count + kColumns - 1) / kColumns;
    const float needed = static_cast<float>(rows) * cell.height;
    const float spare = std::max(0.0F, grid.getContentSize().height - needed);
    if (spare > 0) {
        // A short ladder leaves no bare band under its rows: the frame closes up over them.
        Node& frame = find("panel_content");
        frame.setContentSize({frame.getContentSize().width, frame.getContentSize().height - spare});
        grid.setContentSize({grid.getContentSize().width, needed});
    }
    // Cell positions are measured down from this height, so it must be at least the grid's own for
    // the first row to touch the top.
    const float height = std::max(grid.getContentSize().height, needed);
    grid.setInnerContainerSize({grid.getInnerContainerSize().width, height});
    for (int i = 1; i <= count; ++i) {
        const Ref<Node> clone = cellTemplate_->clone();
        clone->setName(fmt::format("position_{}", i));
        clone->setAnchorPoint({0, 0});
        // Rows count from 1: i = 8 gives 15 / 8 = 1 and i = 9 gives 16 / 8 = 2. The anchor is the
        // lower left corner, so the first row lies one cell height below the top.
        const int row = (i + kColumns - 1) / kColumns;
        clone->setPosition({static_cast<float>((i - 1) % kColumns) * cell.width,
                            height - static_cast<float>(row) * cell.height});
        updateCellView(*clone, ladder[i - 1]);
        grid.getInnerContainer().addChild(clone);
    }
}

void OfficerPreView::onClose() {
    cellTemplate_ = nullptr;
}

void OfficerPreView::updateCellView(Node& cell, const Json& record) {
    // The pictures follow the record's own number, not its place in the grid.
    const int number = record["positionLv"].asInt();
    setPictureIfKnown(cell.find<Sprite>("img_grade"), fmt::format("ui_officer_grade_{}.png", number));
    setPictureIfKnown(cell.find<Sprite>("img_title"), fmt::format("ui_officer_title_{}.png", number));
}

void OfficerPreView::onCloseBtnEvent() {
    AudioManager::getInstance().playSoundEffect("sound/113.mp3");
    close();
}
