/*
 * Shows an amount held in cents as yuan in a label, and closes when the touch panel is clicked.
 */
#include "app/views/welfare/reward/CashRedBagView.h"

#include <fmt/core.h>

#include "engine/text/Label.h"

std::string CashRedBagView::moneyText(int64_t cents) {
    return fmt::format("￥{:.14g}元", static_cast<double>(cents) / 100);
}

void CashRedBagView::onOpen() {
    addLayout("csb/reward/cashRedBagView.csb");
    find<Label>("lab_money").setString(moneyText(cents_));
    find("panel_touch").onClick(guarded([this] { close(); }));
}
