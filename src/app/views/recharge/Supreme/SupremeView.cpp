/*
 * Lists the privilege cards from the highest level down, with price, description, free prizes and
 * days left. updateBaseInfoDisplay builds the cells, and updateChangeInfoDisplay only sets the
 * claim button and the days on them, finding each by Level in cells_. The first ends by calling
 * the second with the cached states, so either reply may come first. The reply handlers read the
 * recharge cache, so it must hold the new data when they run.
 */
#include "app/views/recharge/Supreme/SupremeView.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/ConstColors.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/RechargeCache.h"
#include "app/views/common/Labels.h"
#include "app/views/common/items/PrizeCell.h"
#include "base/Math.h"
#include "core/HTMLLabel.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/theme/Theme.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/functions/Recharge.h"

namespace {

using enum PRIVILEGE_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_PRIVILEGE_CARD;
constexpr float kDescFontSize = 17;
constexpr float kPrizeSide = 60 * 0.8F;

// For requests about one card. Buying all of them names no level and so does not come through
// here.
void send(PRIVILEGE_FUNCID function, int level) {
    JsonMsg_postToGameServer(kModule, function, Json::object({{"cardlevel", level}}));
}

}  // namespace

void SupremeView::onEnter() {
    View::onEnter();
    addLayout("csb/Supreme/Supreme.csb");
    find("btn_buy").onClick(Sound::Click, [] { JsonMsg_postToGameServer(kModule, FUNC_ID_BUY_ALL); });
    const RechargeCache& cache = MainPlayerModelEx::getInstance().recharge();
    onReply(kModule, FUNC_ID_SEND_BASECONFIG, guarded([this] {
                updateBaseInfoDisplay(MainPlayerModelEx::getInstance().recharge().getSupremeBaseInfo());
            }));
    onReply(kModule, FUNC_ID_SEND_CHGINFO, guarded([this] {
                updateChangeInfoDisplay(MainPlayerModelEx::getInstance().recharge().getSupremeChangeInfo());
            }));
    // Cached cards are drawn without asking for them again; the states are requested either way,
    // since they change.
    if (const Json cards = cache.getSupremeBaseInfo(); cards.present()) {
        updateBaseInfoDisplay(cards);
    } else {
        JsonMsg_postToGameServer(kModule, FUNC_ID_SEND_BASECONFIG);
    }
    JsonMsg_postToGameServer(kModule, FUNC_ID_SEND_CHGINFO);
}

// The list and the map are cleared together, so that cells_ keeps no entry for a removed cell.
// Without cards it stops there, and the totals keep what they showed.
void SupremeView::updateBaseInfoDisplay(const Json& cards) {
    auto& list = find<ListView>("ListView_Content");
    list.removeAllItems();
    cells_.clear();
    if (cards.empty()) return;

    std::vector<Json> sorted;
    for (const Json& card : cards) sorted.push_back(card);
    // Levels 1, 3, 2 come out as 3, 2, 1; cards of equal level keep the order they came in.
    std::ranges::stable_sort(
        sorted, [](const Json& a, const Json& b) { return a["Level"].asInt() > b["Level"].asInt(); });
    // Careers count from 1 and Desc from 0, so career 1 reads Desc[0].
    const int career = toInt(MainPlayerModel::getInstance().getCareer());
    // Totals over all the cards: NeedYB of 100 and 200 with RateNeedYB of 80 and 160 give fact 300
    // and cur 240.
    int64_t fact = 0, cur = 0;
    for (const Json& card : sorted) {
        const int level = card["Level"].asInt();
        fact += card["NeedYB"].asInt64();
        cur += card["RateNeedYB"].asInt64();
        const Ref<Node> cell = loadLayout("csb/Supreme/SupremeCell.csb");
        cell->setName(fmt::format("card_{}", level));
        cell->setTag(level);
        const std::string picture =
            fmt::format("image/textures/supreme/ui_supreme_bg_{}.png", card["cardico"].asInt());
        // If the theme lacks the picture, the one from the layout stays.
        if (Theme::getInstance().hasPicture(picture)) cell->find<Sprite>("img_card").setPicture(picture);
        cell->find<Label>("Text_NeedYBNum").setString(fmt::format("X {}", card["NeedYB"].asInt64()));

        auto& description = cell->find<ListView>("ListView_Description");
        const float width = description.getContentSize().width;
        const Ref<HTMLLabel> text = HTMLLabel::createWithC4B(card["Desc"][career - 1][0].asText(), {width, 0},
                                                             kDescFontSize, TextColor::cl_desc_color);
        description.pushBackItem(text);
        description.setScrollEnabled(text->getContentSize().height > description.getContentSize().height);

        initPrizeListView(cell->find("ListView_Prize"), card["DayFreePrizeBox"]);
        auto& prize = cell->find<Button>("Button_TakePrize");
        // Disabled until a state for this level enables it, so a card without a state cannot be
        // claimed.
        prize.setEnabled(false);
        prize.find("img_hasNew_1").setVisible(false);
        prize.onClick(Sound::Click, unowned([level] { send(FUNC_ID_GET_FREE_PRIZE, level); }));
        cell->find("Button_Buy").onClick(Sound::Click, unowned([level] {
                                             send(FUNC_ID_BUY_PRIVILEGE_CARD, level);
                                         }));
        list.pushBackItem(cell);
        // The map holds weak references and does not keep a cell alive. Of two cards with one
        // level the later takes the entry and receives the states.
        cells_[level] = cell;
    }
    find<Label>("lab_fact").setNumber(fact);
    find<Label>("lab_cur").setNumber(cur);
    updateChangeInfoDisplay(MainPlayerModelEx::getInstance().recharge().getSupremeChangeInfo());
}

void SupremeView::initPrizeListView(Node& list, const Json& prizes) const {
    PrizeCell::fill(list, Prize::listFrom(prizes), {.side = kPrizeSide, .compare = false});
}

// Cards not named in the states stay as they are. A level without a live cell is skipped, as when
// the states arrive before the cards.
void SupremeView::updateChangeInfoDisplay(const Json& states) {
    for (const Json& state : states) {
        const auto cell = cells_.find(state["Level"].asInt());
        const Ref<Node> node = cell == cells_.end() ? nullptr : cell->second.lock();
        if (!node) continue;
        // Going by its use, true means that the prize can be taken now: it enables the button and
        // shows the dot.
        const bool free = state["HaveGetFreePrize"].asBool();
        auto& prize = node->find<Button>("Button_TakePrize");
        prize.setEnabled(free);
        prize.find("img_hasNew_1").setVisible(free);
        auto& days = node->find<Label>("lab_day");
        // A card that runs counts its days; one not bought says so rather than "0 天" left.
        if (state["LeftDays"].asInt64() <= 0) {
            Label_setColorString(days, {{"未购买", GameColorDefine::White_1}});
            continue;
        }
        Label_setColorString(days, {{"剩余时间 : ", GameColorDefine::White},
                                    {state["LeftDays"].asText(), GameColorDefine::Green_1},
                                    {" 天", GameColorDefine::White}});
    }
}
