/*
 * Sends a category, sub-category or keyword query to `Model_Auction` and shows the returned deals
 * in an `AuctionDealList`, which holds the rows and the selection. The pay button follows that
 * selection and is off for the player's own deals. A purchase is confirmed in a dialog and sent by
 * auction id, and the deal leaves the list once `onAction` reports success. `build` must run
 * before the other methods, as it creates the list and the header they use.
 */
#include "app/views/shops/auction/AuctionBuyPage.h"

#include <fmt/core.h>

#include "app/views/common/boxes/MessageHelper.h"
#include "app/views/common/lists/SortHeader.h"
#include "app/views/shops/auction/AuctionDealList.h"
#include "core/MainPlayerModel.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"

namespace {

// Positions in the header list given to `SortHeader::over` in `build`: `head_2` comes first and
// sorts by price, `head_1` second and sorts by time.
constexpr int kTimeColumn = 1, kPriceColumn = 0;
constexpr double kPopupCloseDelay = 0.1;
constexpr float kPopupGap = 8, kPopupBottom = 20;

bool isMine(const AuctionRow& row) {
    // A row carries no player id here, so ownership is judged by the name alone.
    return row.playerName == MainPlayerModel::getInstance().getName();
}

}  // namespace

const std::vector<AuctionBuyPage::Category>& AuctionBuyPage::categories() {
    // Each race number is sent in the query and also names the layout's `sort_` button, so a new
    // category needs a button of that number. An empty last list means that no popup opens.
    static const std::vector<Category> table = {
        {0, "全  部", {}},
        {6, "英  雄", {}},
        {3,
         "装  备",
         {{1, "武  器"},
          {2, "衣  服"},
          {3, "项  链"},
          {4, "戒  指"},
          {5, "手  镯"},
          {6, "腰  带"},
          {7, "鞋  子"},
          {8, "头  盔"},
          {9, "英  雄"}}},
        {4, "材  料", {}},
        {2, "技  能", {{1, "战  士"}, {2, "法  师"}, {3, "道  士"}}},
        {5, "其  他", {}},
    };
    return table;
}

void AuctionBuyPage::build() {
    addLayout("auction/Auction_buy");
    deals_ =
        &AuctionDealList::in(find("ListView_body"), "auction/Auction_produce_item", AuctionCountdown::Leaves);
    deals_->onPicked(guarded([this](int index) { onSelectItem_buy(index); }));
    bindClick("btn_search", guarded([this] {
                  Model_Auction::onQueryTradings_keyword(find<EditBox>("input_search").getText());
              }));
    for (const Category& category : categories()) {
        const int race = category.race;
        find(fmt::format("sort_{}", race)).onClick(Sound::Click, guarded([this, race] {
                                                       onHitTypeItemByTag(race);
                                                   }));
    }
    header_ = &SortHeader::over(*this, {&find("head_2"), &find("head_1")}, SortHeader::Rule::UpFirst);
    header_->onSort(guarded(&AuctionBuyPage::sortRows));
    bindClick("btn_pay", &AuctionBuyPage::buy);
    // Nothing is selected yet; `onSelectItem_buy` turns it on.
    find<Button>("btn_pay").setEnabled(false);
}

void AuctionBuyPage::reset() {
    deals_->select({});
    find<EditBox>("input_search").setText("");
    deals_->clear();
    header_->show(kTimeColumn, SortHeader::Arrow::Down);
    // Also sends the query for race 0, so the cleared list is filled again by its reply.
    onHitTypeItemByTag(0);
}

void AuctionBuyPage::onHitTypeItemByTag(int race) {
    const auto found = std::ranges::find(categories(), race, &Category::race);
    if (found == categories().end()) return;
    for (const Category& each : categories())
        find<Button>(fmt::format("sort_{}", each.race)).setSelected(each.race == race);
    mainSortID_ = race;
    subSortID_ = 0;
    // Any popup still open goes first, so at most one exists.
    closeSubSorts();
    if (!found->subs.empty()) openSubSorts(*found);
    // The whole category is queried at once, with sub-category 0, even while the popup waits for a
    // narrower choice.
    Model_Auction::onQueryTradings_race(race, 0);
}

void AuctionBuyPage::openSubSorts(const Category& category) {
    // A catcher over the page closes the popup on a tap beside it.
    Node& layer = addChild(make<Node>(), 10);
    layer.setContentSize(getContentSize());
    layer.onClick(guarded(&AuctionBuyPage::closeSubSorts));
    // The page's child list owns the layer; this reference only finds it again and has to be
    // locked before use.
    subSorts_ = &layer;
    Node& popup = layer.addLayout("auction/Auction_popupDialog_subSort");
    Node& list = popup.find("listView_subSort");
    for (const auto& [subRace, title] : category.subs) {
        Button& button = list.add<Button>("ui_common_button_3_1.png");
        button.setSelectedPicture("ui_common_button_3_2.png");
        button.setTitleText(title);
        button.setName(fmt::format("subSort_{}", subRace));
        const int race = category.race, sub = subRace;
        button.onClick(Sound::Click, guarded([this, race, sub] {
                           subSortID_ = sub;
                           Model_Auction::onQueryTradings_race(race, sub);
                           // The popup is hidden at once but removed a moment later, because the
                           // button whose click handler is running sits inside it.
                           if (const Ref<Node> open = subSorts_.lock()) open->setVisible(false);
                           after(kPopupCloseDelay, guarded(&AuctionBuyPage::closeSubSorts));
                       }));
    }
    // The list is laid out before the popup around it, and both before the popup's size is read
    // below.
    list.arrange();
    popup.arrange();
    // Beside the category's button, centred on it and never too low.
    const Node& from = find(fmt::format("sort_{}", category.race));
    const Rect box = from.getWorldBox();
    const Vec2 at = layer.convertToNodeSpace({box.right() + kPopupGap, box.center().y});
    const Size size = popup.getContentSize();
    popup.setAnchorPoint({0, 0});
    const float top = layer.getContentSize().height - size.height;
    // The lower edge stays between 20 and the height that still fits. In a layer of 600 with a
    // popup of 300, a button centred at 500 gives 350, cut to 300, and one at 100 gives -50,
    // raised to 20. A popup too tall to fit sits at 20.
    popup.setPosition(
        {at.x, std::min(std::max(at.y - size.height / 2, kPopupBottom), std::max(top, kPopupBottom))});
}

void AuctionBuyPage::closeSubSorts() {
    // Does nothing when no popup is open, so it can be called freely, also by the delayed close
    // after a tap has already removed it.
    if (const Ref<Node> open = subSorts_.lock()) open->removeFromParent();
    subSorts_ = {};
}

void AuctionBuyPage::onQueryResult(const std::vector<AuctionRow>& rows) {
    std::vector<AuctionRow> shown;
    for (const AuctionRow& row : rows) {
        // Drops deals whose time has run out and those without a seller's name.
        if (row.leaveTime > 0 && !row.playerName.empty()) shown.push_back(row);
    }
    deals_->setRows(std::move(shown));
    // Selects the first deal, or only turns the pay button off when none is left. It must follow
    // `setRows`, as the index refers to the new rows.
    onSelectItem_buy(deals_->rows().empty() ? std::nullopt : std::optional(0));
    header_->show(kTimeColumn, SortHeader::Arrow::Down);
}

void AuctionBuyPage::onSelectItem_buy(std::optional<int> index) {
    if (!index) return find<Button>("btn_pay").setEnabled(false);
    deals_->select(index);
    // The selected row is read without a check, so an index passed in must belong to a row in the
    // list.
    find<Button>("btn_pay").setEnabled(!isMine(*deals_->selectedRow()));
}

void AuctionBuyPage::sortRows(int column, bool ascending) {
    deals_->sort(unowned([column, ascending](const AuctionRow& a, const AuctionRow& b) {
        const auto key = [column](const AuctionRow& row) -> double {
            return column == kPriceColumn ? static_cast<double>(row.price) : row.leaveTime;
        };
        // Descending order swaps the operands instead of negating the result. Negation would call
        // two equal keys each less than the other, which a sort comparison must not do.
        return ascending ? key(a) < key(b) : key(b) < key(a);
    }));
}

// The box names its deal, and buys only while that deal is still in the list.
void AuctionBuyPage::buy() {
    const AuctionRow* row = deals_->selectedRow();
    if (!row) return;
    // The id is copied because the row pointer may no longer be valid once the list changes behind
    // the open dialog.
    const int64_t deal = row->auctionID;
    createDialog(fmt::format("{}是否花费{}元宝购买：\n</font>{} \n购买后的商品将直接进入您的包裹。</font>",
                             MessageHelper::defaultRichTextColorPrefixTag, row->price, itemText(*row)),
                 guarded([this, deal] {
                     if (deals_->contains(deal)) Model_Auction::onBuyAuction(deal);
                 }));
}

void AuctionBuyPage::onAction(int action, int64_t code, int64_t deal) {
    // Only a successful purchase, code 0, changes the list; a failed one leaves the deal and the
    // selection alone.
    if (code != 0 || action != Model_Auction::DealTradingMode_Buy) return;
    // `remove` hands back the index to select next, or none, which turns the pay button off.
    onSelectItem_buy(deals_->remove(deal));
}

void AuctionBuyPage::tick(double seconds) {
    deals_->countDown(seconds);
}
