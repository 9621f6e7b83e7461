/*
 * Shows a server event as a list of targets with progress and claim buttons, driven by three kinds
 * of reply. The base reply builds the rows and keeps the target values, the change reply fills in
 * progress and claim state, and a separate reply updates the score alone. Rows are found again by
 * a name made from their key, so a change can only reach rows that a base reply has already built.
 * The score may arrive before or after the base; it is kept in score_ and drawn once both are
 * there.
 */
#include "app/views/events/limitActivity/catchMonsterView.h"

#include <fmt/core.h>

#include "app/Const.h"
#include "app/views/common/Placeholders.h"
#include "app/views/common/boxes/RuleInfoView.h"
#include "app/views/common/items/PrizeCell.h"
#include "app/views/events/limitActivity/WorldCubShopView.h"
#include "app/views/stage/UIRootView.h"
#include "base/Math.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "protocol/ActivityEnums.h"
#include "protocol/functions/Events.h"

namespace {

using enum CATCH_MONSTER_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_ACTIVITY_CATCH_MONSTER;
constexpr std::string_view kSound = "sound/104.mp3";
constexpr int kSlots = 3;
constexpr Color kReached{9, 214, 47};

// Builder and lookup both take the name from here, which is what ties a change record to its row.
std::string rowName(const Json& idx) {
    return fmt::format("target_{}", idx.asInt());
}

}  // namespace

void catchMonsterView::onEnter() {
    View::onEnter();
    if (getChildrenCount() > 0) return;
    // The handlers are registered before the requests at the end go out, so that no reply can find
    // them missing.
    onReply(kModule, FUN_BASE_INFO, &catchMonsterView::showBaseInfoView);
    onReply(kModule, FUN_CHG_INFO, &catchMonsterView::updateView);
    onReply(kModule, FUNC_ID_UPDATE_SCORE,
            guarded([this](const Json& update) { showScore(update["CatchMonScore"]); }));
    addLayout("limitTimeActivity/allPeopleFindView");
    // Clears the layout's own text until a score is known.
    find<Label>("lab_score").setString("");
    JsonMsg_postToGameServer(kModule, FUN_BASE_INFO);
    JsonMsg_postToGameServer(kModule, FUN_CHG_INFO);
}

int64_t catchMonsterView::getCheckValueBuyIdx(const Json& idx) const {
    return baseRows_.findBy("idx", idx)["checkValue"].asInt64();
}

// Returns null for a key without a row, and callers have to check for it. The pointer lasts only
// until the list is next rebuilt.
Node* catchMonsterView::rowOf(const Json& idx) const {
    auto& list = find<ListView>("list_targets");
    for (int i = 0; i < list.getItemCount(); ++i) {
        if (list.getItem(i)->getName() == rowName(idx)) return list.getItem(i);
    }
    return nullptr;
}

void catchMonsterView::showBaseInfoView(const Json& base) {
    if (!base.isTable()) return;
    // Anything but an array is replaced by an empty one, so the row loop and the target lookup can
    // rely on an array.
    baseRows_ = base["entryList"].isArray() ? base["entryList"] : Json::array();
    rules_ = base["ruleDesc"].asText();
    fillWithMarkup(find("panel_time"), base["timeDesc"].asText(), WordFonts::littleBigSize);
    bindClick("btn_rule", guarded([this] { RuleInfoView::showRuleInfoView(rules_); }));
    bindClick("btn_shop", guarded([this] {
                  // The shop gets the score known at the moment of the press, or 0 if none has
                  // come yet.
                  UIRootView::addGeneralView(
                      make<WorldCubShopView>(WorldCubShopView::catchMonster(), score_.value_or(0)));
              }));
    // Has to be set before the call below, which draws nothing while it is false. A score that
    // came ahead of the base appears here.
    drawn_ = true;
    drawScore();

    auto& list = find<ListView>("list_targets");
    // A repeated base reply rebuilds the list instead of adding the same targets again.
    list.removeAllItems();
    const Ref<Node> rowTemplate = loadLayout("limitTimeActivity/allPeopleCell");
    for (const Json& entry : baseRows_) {
        const Ref<Node> row = rowTemplate->clone();
        const Json idx = entry["idx"];
        row->setName(rowName(idx));
        row->find<Label>("lab_tip").setString(entry["tipInfo"].asText());
        row->find<Label>("lab_progress").setString("");
        // The handler holds only the entry's key and uses no member of the view. The claimed state
        // is not set here but follows from a later change.
        row->find("btn_claim")
            .onClick(kSound, unowned([idx] {
                         JsonMsg_postToGameServer(kModule, FUN_DRAW_GIFT, Json::object({{"entryIdx", idx}}));
                     }));
        // Rewards beyond the row's slots are not shown.
        const std::vector<Prize> prizes = Prize::listFrom(entry["award"]);
        for (int slot = 0; slot < kSlots && slot < static_cast<int>(prizes.size()); ++slot) {
            Node& place = row->find(fmt::format("item_{}", slot + 1));
            place.setVisible(true);
            PrizeCell::showIn(place, prizes[slot], {.side = 56});
        }
        list.pushBackItem(row);
    }
    list.refreshView();
}

void catchMonsterView::updateView(const Json& change) {
    if (!change.isTable()) return;
    showScore(change["score"]);
    for (const Json& state : change["entryList"]) {
        Node* row = rowOf(state["idx"]);
        // A key that the base did not list is passed over, and the remaining records are still
        // applied.
        if (!row) continue;
        const int64_t value = state["value"].asInt64();
        const int64_t target = getCheckValueBuyIdx(state["idx"]);
        auto& progress = row->find<Label>("lab_progress");
        progress.setString(fmt::format("{}/{}", value, target));
        // Reaching the target counts: 30 of 30 is green, 29 of 30 is red.
        progress.setTextColor(value >= target ? kReached : TextColor::cl_red);
        // Three looks result: claimed swaps the button for the mark, claimable shows an enabled
        // button, and any other flag shows a disabled one.
        const bool claimed = state["btnflag"] == toInt(Btn_State::STATUS_HAVE_DRAW);
        row->find("img_claimed").setVisible(claimed);
        auto& claim = row->find<Button>("btn_claim");
        claim.setVisible(!claimed);
        claim.setEnabled(state["btnflag"] == toInt(Btn_State::STATUS_CAN_DRAW));
    }
}

void catchMonsterView::showScore(const Json& score) {
    // A change that carries no score leaves the last known one standing.
    if (!score.isNumber()) return;
    score_ = score.asInt64();
    drawScore();
}

// Called from both the base and the score handler, so whichever comes second does the first
// drawing.
void catchMonsterView::drawScore() {
    // The label stands ready once the base has been drawn.
    if (drawn_ && score_) find<Label>("lab_score").setString(fmt::format("当前搜捕积分：{}", *score_));
}
