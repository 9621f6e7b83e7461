/*
 * Collects the matching bag items once, on opening, into a list that the grid reads by position. A
 * tap, or the first selection, stores the piece's id in `chosen_`, and the confirm button sends
 * that id with the offer's. The list is not refreshed while the window is open; a change pushed
 * for the treasure closes it instead.
 */
#include "app/views/draws/shenzhuangbaozang/ConvertView.h"

#include <fmt/core.h>

#include "app/views/common/Placing.h"
#include "app/views/common/items/ServerItemInfoView.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "protocol/functions/Draws.h"

namespace {

using enum EQUIP_LUCK_DRAW_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_EQUIP_LUCK_DRAW;

}  // namespace

ConvertView::ConvertView(int offerID, std::vector<int> accepted)
    : Window(popupOptions()), offerID_(offerID), accepted_(std::move(accepted)) {}

void ConvertView::onOpen() {
    addLayout("csb/shenzhuang/shenzhuang_convert.csb");
    find("btn_close").onClick(Sound::Close, guarded(&View::close));
    // An accepted id listed twice offers its items twice, as the offer names them.
    for (const int itemID : accepted_) {
        for (const Ref<ItemInfo>& item : MainPlayerModel::getInstance().getBagItemInfoVecWithItemID(itemID))
            offered_.push_back(item);
    }
    grid_ = &ItemGrid::in(find("page"), {.columns = 5, .pitch = 72, .pageSize = kPageSize});
    grid_->onFillCell(guarded([this](int pos) -> GridCell {
        // The grid is loaded with whole pages, so the last page asks for positions beyond the
        // items and gets empty cells.
        if (pos >= std::ssize(offered_)) return {};
        const Ref<ItemInfo>& item = offered_[static_cast<size_t>(pos)];
        return {.item = item, .info = ItemBriefInfo::of(item), .marksUnusable = false};
    }));
    grid_->onItemTapped(guarded([this](int, const Ref<ItemInfo>& item) {
        // The exchange needs the id of this very piece, since several pieces in the bag can share
        // one item id.
        chosen_ = item->getRecogID();
        ServerItemInfoView::showServerItemInfoView(item->getItemID(), true);
    }));
    grid_->onPageShown(guarded(&ConvertView::showPage));
    // Rounds up to whole pages, with at least one: 25 items give 1 page, 26 give 2 and so 50
    // cells, and none still gives 1.
    const int pages = std::max((static_cast<int>(offered_.size()) + kPageSize - 1) / kPageSize, 1);
    grid_->reloadData(pages * kPageSize);
    if (!offered_.empty()) {
        grid_->select(0);
        chosen_ = offered_.front()->getRecogID();
    }
    bindClick("btn_left", guarded([this] { grid_->scrollToPage(grid_->getCurrentPage() - 1, 0.3); }));
    bindClick("btn_right", guarded([this] { grid_->scrollToPage(grid_->getCurrentPage() + 1, 0.3); }));
    bindClick("btn_sure", guarded([this] {
                  JsonMsg_postToGameServer(kModule, FUN_SCORE_EXCHANGE_ITEM,
                                           Json::object({{"id", offerID_}, {"itemRecogId", chosen_}}));
              }));
    for (const FuncID closing : {FuncID(FUN_SCORE_EXCHANGE_ITEM), FuncID(FUN_CHG_INFO)}) {
        onReply(kModule, closing, guarded([this](const Json&) { close(); }));
    }
    showPage(0);
}

// `page` counts from zero and the label from one: page 0 of 2 reads "1/2" with the left button
// hidden.
void ConvertView::showPage(int page) {
    const int pages = grid_->getPageCount();
    find("btn_left").setVisible(page > 0);
    find("btn_right").setVisible(page < pages - 1);
    find<Label>("lab_page").setString(fmt::format("{}/{}", page + 1, pages));
}
