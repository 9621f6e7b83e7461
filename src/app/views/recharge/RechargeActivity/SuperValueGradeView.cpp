/*
 * Sells one item in a chosen count and lists the progress thresholds with their claims. The
 * configuration is read from the shared cache, while the last change reply is kept in objChgData,
 * which the count, purchase and detail code read. The configuration has to come first, because
 * showChange draws nothing without it; so setViewFocus asks for it if it is absent, and its reply
 * asks for the change information. Each change reply then refills the list and ends in showDetail.
 */
#include "app/views/recharge/RechargeActivity/SuperValueGradeView.h"

#include <fmt/core.h>

#include "app/Const.h"
#include "app/ConstColors.h"
#include "app/Format.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/OfferCache.h"
#include "app/views/common/CountStepper.h"
#include "app/views/common/CountdownLabel.h"
#include "app/views/common/Labels.h"
#include "app/views/common/Placeholders.h"
#include "app/views/recharge/RechargeActivity/LadderLook.h"
#include "core/LocalDataManager.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "protocol/functions/Recharge.h"

namespace {

constexpr ModuleID kModule = ModuleID::MODULE_ID_NEW_ACTIVITY_SUPER_VALUE_ADVANCE;
using enum SUPER_VALUE_GRADE_FUN_ID;
constexpr double kScrollSeconds = 0.01;
/// Indexes up to this one draw no glow.
constexpr int kPlainGlow = 3;

Json configOf() {
    return MainPlayerModelEx::getInstance().offers().getSuperValueGradeConfig();
}

}  // namespace

void SuperValueGradeView::onEnter() {
    View::onEnter();
    if (getChildrenCount() > 0) return;
    onReply(kModule, FUN_CHG_INFO, &SuperValueGradeView::showChange);
    // The state follows the configuration at once rather than at the next focus.
    onReply(kModule, FUN_BASE_INFO, [] { JsonMsg_postToGameServer(kModule, FUN_CHG_INFO); });
    addLayout("csb/RechargeActivity/SuperValueGrade.csb");
    find<Label>("txtLeftTime").setString("");
    // The stepper itself gets only the lower bound of 1. The upper one depends on the last reply,
    // so step and onCount apply it.
    CountStepper& count = CountStepper::over(find<Label>("Text_Num"), 1, CountStepper::kUnbounded, {90, 30});
    count.onCountChanged(guarded(&SuperValueGradeView::onCount));
    count_ = count;
    find("Button_AddOne").onClick(Sound::Click, guarded([this] { step(1); }));
    find("Button_SubOne").onClick(Sound::Click, guarded([this] { step(-1); }));
    find("Button_Buy")
        .onClick(
            Sound::Click, guarded([this] {
                const int chosen = count_.lock()->getCount();
                if (objChgData["sellItemInfo"].present() && chosen > 0) {
                    JsonMsg_postToGameServer(kModule, FUN_BUY_ITEM, Json::object({{"buytimes", chosen}}));
                }
            }));
}

// A focus that comes before onEnter has built the layout is ignored.
void SuperValueGradeView::setViewFocus() {
    if (getChildrenCount() == 0) return;
    JsonMsg_postToGameServer(kModule, configOf().absent() ? FUN_BASE_INFO : FUN_CHG_INFO);
}

// Worked out from objChgData at each call, so it follows the last reply: maxBuyTimes 5 and
// dayBuyTimes 2 give 3.
int64_t SuperValueGradeView::left() const {
    const Json sale = objChgData["sellItemInfo"];
    return sale["maxBuyTimes"].asInt64() - objChgData["dayBuyTimes"].asInt64();
}

// Changes the count only if the result stays in range: with 3 left, a step up from 3 is ignored,
// as is a step down from 1. A negative maxBuyTimes lifts the upper bound here.
void SuperValueGradeView::step(int by) {
    if (objChgData["sellItemInfo"].absent()) return;
    CountStepper& count = *count_.lock();
    const int64_t wanted = int64_t{count.getCount()} + by;
    const bool unlimited = objChgData["sellItemInfo"]["maxBuyTimes"].asInt64() < 0;
    if (by > 0 && (unlimited || wanted <= left())) count.setCount(static_cast<int>(wanted));
    if (by < 0 && wanted >= 1) count.setCount(static_cast<int>(wanted));
}

// With 3 left, a count of 8 becomes 3. Should setCount call this handler again, the new count no
// longer exceeds left() and the chain ends. With less than 1 left the count is not touched, as it
// would fall below the stepper's minimum.
void SuperValueGradeView::onCount(int count) {
    // A typed count beyond what is left today becomes what is left.
    if (objChgData["sellItemInfo"].absent() || count <= left() || left() < 1) return;
    count_.lock()->setCount(static_cast<int>(left()));
}

// The reply is stored before the configuration is checked, so the count and the purchase work from
// the newest data even when nothing is drawn.
void SuperValueGradeView::showChange(const Json& change) {
    objChgData = change;
    const Json config = configOf();
    if (config.absent()) return;
    find<Label>("lab_condition").setString(config["conditionStr"].asText());
    fillWithMarkup(find("panel_gradeDesc"), config["ruleDesc"].asText(), WordFonts::defaultMiddleSize);
    // Each reply with time shows the label again.
    CountdownLabel::start(find<Label>("txtLeftTime"), change["leftseconds"].asInt64(),
                          {Time_sencondToDDHHMM, "剩余", "结束"}, {}, CountdownForm::StepAtOnce);

    auto& list = find<ListView>("ListView_1");
    // The rows outlive this: cells_ holds references to them, and the loop puts them back.
    list.removeAllItems();
    const int64_t value = change["value"].asInt64();
    for (const ClaimRow::Rung& rung : ClaimRow::ladder(config["checkRewardList"], change["btnflags"])) {
        const int64_t idx = rung.step["idx"].asInt64();
        // A row is made once for each idx and used again at later replies. Its handlers are set
        // only then and capture idx by value; progress, prizes and look are set anew each time.
        Ref<ClaimRow>& cell = cells_[idx];
        if (!cell) {
            cell = make<ClaimRow>(
                "RechargeActivity/SuperValueGradeCell",
                ClaimRowParts{
                    .go = "btn_qw", .claim = "btn_lq", .claimed = "btn_ylq", .prizes = "panel_awards"});
            cell->setName(fmt::format("grade_{}", idx));
            cell->onGo([] { JsonMsg_postToGameServer(kModule, FUN_GOTO, Json::object()); });
            cell->onClaim(unowned([idx] {
                JsonMsg_postToGameServer(kModule, FUN_DRAW_GIFT, Json::object({{"entryidx", idx}}));
            }));
        }
        cell->setProgress(value, rung.step["checkValue"].asInt64(),
                          {.reached = TextColor::cl_green_1, .unreached = TextColor::cl_red});
        cell->setPrizes(Prize::listFrom(rung.step["award"]),
                        {.side = 64, .compare = false, .effectThreshold = kPlainGlow});
        cell->setLook(ladderLook(rung.flag));
        list.pushBackItem(cell);
    }
    list.refreshView();
    list.scrollToTop(kScrollSeconds);
    showDetail();
}

void SuperValueGradeView::showDetail() {
    const Json sale = objChgData["sellItemInfo"];
    Node& panel = find("panel_sellItem");
    // With nothing on sale the texts are cleared and the count returns to 1. The buy button and
    // the sold-out mark are both hidden, since neither applies.
    if (sale.absent() || sale["sellItem"].absent()) {
        panel.removeAllChildren();
        for (const char* label : {"lab_sellName", "lab_showPrice", "lab_realPrice", "lab_limit"})
            find<Label>(label).setString("");
        count_.lock()->setCount(1);
        find("Button_Buy").setVisible(false);
        find("textBuyOut").setVisible(false);
        return;
    }
    const Prize prize = Prize::from(sale["sellItem"]);
    const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(prize.id);
    if (!item) return;
    PrizeCell::showIn(panel, prize, {.side = 72, .compare = false});
    auto& name = find<Label>("lab_sellName");
    name.setString(item->getName());
    name.setTextColor(EquipColor(item->getQuality()));
    find<Label>("lab_showPrice").setString(std::to_string(sale["showNeedYbNum"].asInt64()));
    find<Label>("lab_realPrice").setString(std::to_string(sale["realNeedYbNum"].asInt64()));
    // With 3 left of 5 the limit reads 3/5 in white. At 0/5 it turns red, the sold-out mark takes
    // the place of the buy button and the tip is cleared.
    const int64_t remaining = left();
    Label_setColorString(find<Label>("lab_limit"),
                         {{"限购：", TextColor::cl_green_1},
                          {fmt::format("{}/{}", remaining, sale["maxBuyTimes"].asInt64()),
                           remaining <= 0 ? TextColor::cl_red : TextColor::cl_white}});
    find("Button_Buy").setVisible(remaining > 0);
    find("textBuyOut").setVisible(remaining <= 0);
    find<Label>("textShowTips").setString(remaining > 0 ? sale["showTipStr"].asText() : "");
}
