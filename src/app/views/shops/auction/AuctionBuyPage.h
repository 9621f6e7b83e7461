#pragma once

#include <optional>

#include "app/views/shops/auction/AuctionPage.h"

class AuctionDealList;
class SortHeader;

/// "我要购买": a search by name or by category and sub-category, the open deals found, sorted by time or
/// price, and buying the chosen one for ingots.
class AuctionBuyPage : public AuctionPage {
public:
    struct Category {
        int race;
        const char* title;
        std::vector<std::pair<int, const char*>> subs;
    };
    static const std::vector<Category>& categories();

    void reset() override;
    void onAction(int action, int64_t code, int64_t deal) override;
    void onQueryResult(const std::vector<AuctionRow>& rows) override;
    void tick(double seconds) override;

    /// Marks the category and searches it; a category with sub-categories offers them beside it.
    void onHitTypeItemByTag(int race);
    int mainSortID() const { return mainSortID_; }
    int subSortID() const { return subSortID_; }

protected:
    void build() override;

private:
    void onSelectItem_buy(std::optional<int> index);
    void openSubSorts(const Category& category);
    void closeSubSorts();
    void sortRows(int column, bool ascending);
    void buy();

    Ref<AuctionDealList> deals_;
    Ref<SortHeader> header_;
    Weak<Node> subSorts_;
    int mainSortID_ = 0, subSortID_ = 0;
};
