/*
 * Writes both counts into the row and derives the colours and the button from them alone; nothing
 * is kept between calls, so repeated calls simply overwrite.
 */
#include "app/views/events/limitActivity/LimitBuyStock.h"

#include "app/ConstColors.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"

void showLimitBuyStock(Node& row, const Json& counts) {
    const int64_t server = counts["serverBuyNum"].asInt64();
    const int64_t player = counts["playerBuyNum"].asInt64();
    auto& serverLabel = row.find<Label>("lab_serverNum");
    auto& playerLabel = row.find<Label>("lab_playerNum");
    serverLabel.setNumber(server);
    playerLabel.setNumber(player);
    // Server 5 and player 0 gives white, red and a disabled button.
    serverLabel.setTextColor(server > 0 ? TextColor::cl_white : TextColor::cl_red);
    playerLabel.setTextColor(player > 0 ? TextColor::cl_white : TextColor::cl_red);
    row.find<Button>("btn_buy").setEnabled(server > 0 && player > 0);
}
