#pragma once

#include <optional>
#include <vector>

#include "app/views/stage/View.h"
#include "base/Json.h"
#include "protocol/ActivityEnums.h"
#include "protocol/ItemID.h"

class ListView;

/// One row of an exchange group: what one exchange takes and what it pays.
struct ExchangeRow {
    static ExchangeRow of(const Json& row);

    int id = 0;
    int needItemID = 0;
    int64_t needNum = 0;
    int rewardItemID = 0;
    int64_t rewardNum = 0;

    /// How many exchanges what is held pays for; a row that asks for nothing pays for none.
    int64_t affordableCount() const;
    bool isAffordable() const { return affordableCount() > 0; }
};

/// What the two hand-in pages differ in.
struct OfferRewardKind {
    YBFIGHTING_EXCHANGE_TYPE type;
    int currency;
    /// The cell of the item to hand in shows the bound mark.
    bool bindMark;
    /// A press on a row that is not affordable sends the go request, rather than an exchange of one.
    bool goWhenShort;
};

inline constexpr OfferRewardKind kYuanBaoOfferReward{YBFIGHTING_EXCHANGE_TYPE::EXCHANGE_TYPE_YB,
                                                     CommonItemID::CI_ID_YB, false, true};
inline constexpr OfferRewardKind kBangYuanOfferReward{YBFIGHTING_EXCHANGE_TYPE::EXCHANGE_TYPE_BINDYB,
                                                      CommonItemID::CI_ID_BindYB, true, false};

/// A page of the bounty window on which bounty items are handed in for ingots or bound ingots: the rules and
/// the rows, affordable ones first. One press exchanges all that is held of a row, and a success shows the
/// gain. It follows the bag while it stands, hidden or not.
class OfferRewardPage : public View {
public:
    explicit OfferRewardPage(const OfferRewardKind& kind) : kind_(kind) {}

    /// Whether the page's group, as cached, has an affordable row.
    static bool checkIsRedPoint(const OfferRewardKind& kind);
    /// Affordable rows first, each part by id.
    static void sortRows(std::vector<ExchangeRow>& rows);
    /// Tells the page that waits longest for an exchange's answer to take the next; the count dialog, which
    /// reads no answer, holds a place with null.
    static void expectAnswer(OfferRewardPage* page);

protected:
    void onEnter() override;

private:
    void drawPage();
    void buildList();
    void exchange(const ExchangeRow& row);
    void onExchanged(const Json& reply);
    void onConfig();
    void onBagItem(int itemID);

    const OfferRewardKind& kind_;
    Json group_;
    std::optional<ExchangeRow> selected_;
    int64_t selectedCount_ = 0;
    Ref<Node> rowTemplate_;
    Weak<ListView> list_;
};
