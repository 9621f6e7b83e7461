#pragma once

#include "app/views/stage/View.h"
#include "base/Json.h"

class CountStepper;
class SM_IntValueChanged;

/// The arena's prestige shop: eight goods for credit points, each with the purchases left today, and a
/// detail panel that chooses how many of the selected goods to buy.
class CreditShopView : public View {
public:
    static constexpr int MAXSHOPITEMCNT = 8;

    /// Purchases left today of the goods; none without a record. A negative count is sold out.
    int remaining(int idx) const;
    Json getBuyInfoByIdx(int idx) const;
    int buyItemCnt() const;

protected:
    void onEnter() override;

private:
    void updateShopItemInfo();
    void showItemDetail(const Json& goods);
    void showCost(int count);
    void buy();
    void showCredit(int64_t points);
    void onIntValueChanged(const SM_IntValueChanged& change);
    Json selectedGoods() const;

    Json shopItemInfoTable_ = Json::array();
    Json buyLimitInfoTable_ = Json::array();
    int showIndex_ = 1;
    Weak<CountStepper> stepper_;
    bool drawn_ = false;
};
