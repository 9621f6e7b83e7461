/*
 * Picks the shortage box by item: the bound and unbound kinds of a currency share one, so callers
 * can pass either id, and the caller's text is used for ingots alone.
 */
#include "app/views/shops/shop/PriceShortage.h"

#include "app/views/common/boxes/LessResDialog.h"
#include "protocol/ItemID.h"

void showPriceShortage(int itemID, std::string ingotText) {
    switch (itemID) {
        case CommonItemID::CI_ID_YB:
        case CommonItemID::CI_ID_BindYB:
            return showLessResDialog(LessResErrorCode::Less_YuanBao, std::move(ingotText), false);
        case CommonItemID::CI_ID_Gold:
        case CommonItemID::CI_ID_BindGold: return showLessResDialog(LessResErrorCode::Less_Money, {}, false);
        default: return showLessResDialog(itemID, {}, false);
    }
}
