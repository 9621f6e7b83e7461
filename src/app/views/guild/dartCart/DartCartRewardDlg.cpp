/*
 * Fills the reward window once from the JSON given at construction. `havenext` decides both the
 * title and the effect of the single button, and `prizestr` is parsed into one cell per prize. The
 * prize list is then sized and placed for the number of cells by listPlace, which touches no
 * widget itself.
 */
#include "app/views/guild/dartCart/DartCartRewardDlg.h"

#include <algorithm>

#include "app/views/common/Placing.h"
#include "app/views/common/items/PrizeCell.h"
#include "core/Requests.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "protocol/functions/Guild.h"

namespace {

constexpr float kPrizeSide = 75;
/// Three prizes fill the list's own width exactly; a longer reward widens it up to five.
constexpr float kPrizeGap = 7.5F;
constexpr size_t kMostShown = 5;

}  // namespace

// Up to three prizes keep the list's own width and take a fixed left edge; none is treated like
// one. From four on the width grows and is centred: four take 4 * 75 + 3 * 7.5 = 322.5, five take
// 405, and a longer reward stays at 405.
DartCartRewardDlg::Place DartCartRewardDlg::listPlace(size_t prizes, Size dialog, float listWidth) {
    if (prizes <= 1) return {254, listWidth};
    if (prizes <= 3) return {prizes == 2 ? 207.0F : 160.0F, listWidth};
    const auto shown = static_cast<float>(std::min(prizes, kMostShown));
    const float width = shown * kPrizeSide + (shown - 1) * kPrizeGap;
    return {(dialog.width - width) / 2, width};
}

void DartCartRewardDlg::onOpen() {
    addLayout("csb/dartCart/DartCartRewardDlg.csb");
    find("panel_content/btn_close").onClick(Sound::Close, guarded(&DartCartRewardDlg::close));
    const bool goesOn = reward_["havenext"].asInt() == 1;
    auto& ok = find<Button>("panel_content/btnOk");
    ok.setTitleText(goesOn ? "继续押镖" : "完成押镖");
    ok.onClick(Sound::Click, guarded([this, goesOn] {
                   // With another escort to come, the next choice is requested before the window
                   // closes; otherwise the button only closes it.
                   if (goesOn)
                       JsonMsg_postToGameServer(ModuleID::MODULE_ID_ACTIVITY_DART_CART,
                                                PLAYER_BIAOCHE_FUNCID::FUNC_SEND_CHOOSE_BIAOCHE,
                                                Json::object({{"isfly", 1}}));
                   close();
               }));
    find("panel_content/Button_Left").setVisible(false);
    find("panel_content/Button_Right").setVisible(false);
    auto& list = find<ListView>("panel_content/ListView_Prize");
    list.setItemsMargin(kPrizeGap);
    const std::vector<Prize> prizes = Prize::listFromText(reward_["prizestr"].asText());
    for (const Prize& prize : prizes) {
        const Ref<Node> slot = make<Node>();
        slot->setContentSize({kPrizeSide, kPrizeSide});
        PrizeCell::showIn(*slot, prize, {.side = kPrizeSide});
        list.pushBackItem(slot);
    }
    // Reads the list's width as the layout gave it, so this must run before the resize below
    // overwrites it.
    const Place place =
        listPlace(prizes.size(), find("panel_content").getContentSize(), list.getContentSize().width);
    list.setContentSize({place.width, list.getContentSize().height});
    list.setPositionX(place.x);
}
