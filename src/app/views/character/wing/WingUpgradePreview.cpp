/*
 * Compares the abilities of the current rank with those of the next and offers the step up. The
 * rank changes only through the wing's state reply, which redraws everything; replies with rank
 * tables redraw just the rows. Since showAbilities may find a table missing, it is run again for
 * each such reply until it has what it needs.
 */
#include "app/views/character/wing/WingUpgradePreview.h"

#include "app/views/common/Placing.h"
#include "app/views/common/money/Widget_GameMoneyPlusList.h"
#include "engine/text/Label.h"
#include "protocol/functions/Character.h"

void WingUpgradePreview::onOpen() {
    onReply(ModuleID::MODULE_ID_WING, WING_FUNC_ID::FUNC_ID_CHGINFO, guarded([this](const Json& state) {
                rankLv_ = state["RankLv"].asInt();
                redraw();
            }));
    onReply(ModuleID::MODULE_ID_WING, WING_FUNC_ID::FUNC_ID_ABIL_REQ, guarded([this](const Json& table) {
                if (table["reqid"] == attrReqId::RANK_ABIL_REQ) showAbilities();
            }));
    addLayout("csb/roleInfo/wing/WingUpgradePreview.csb");
    find("panel_gameMoneyRes").add<Widget_GameMoneyPlusList>();
    costs_ = WingRanks::addCosts(*this, "x");
    find("btn_closePreview").onClick(Sound::Close, guarded([this] { close(); }));
    bindClick("btn_previewRankUp", [] { WingRanks::requestRankUp(); });
    redraw();
}

Json WingUpgradePreview::nextRank() const {
    // The sum is made in 64 bits, so that even the greatest int has a rank above it to look for.
    return WingRanks::find(int64_t{rankLv_} + 1);
}

void WingUpgradePreview::redraw() {
    // Without the configuration a missing next rank would look the same as the highest rank.
    if (WingRanks::config().absent()) return;
    const Json next = nextRank();
    find<Label>("lab_curRank").setNumber(rankLv_);
    find<Label>("lab_nextRank").setString(next["RankLv"].asText());
    // At the highest rank there is nothing to preview, so look and cost are left alone.
    if (next.present()) {
        WingRanks::showLook(*this, next);
        WingRanks::showCost(costs_, next);
    }
    showAbilities();
}

void WingUpgradePreview::showAbilities() {
    const Json rank = nextRank();
    const auto current = abilities_.fetch(attrReqId::RANK_ABIL_REQ, rankLv_);
    const auto next =
        rank.present() ? abilities_.fetch(attrReqId::RANK_ABIL_REQ, rank["RankLv"].asInt()) : std::nullopt;
    // Waits for both tables, so the rows never appear with a next column that is merely late. At
    // the highest rank the current table is enough and that column stays blank.
    if (current && (next || rank.absent()))
        WingAbilities::showRows(find("list_rankAbilities"), *current, next);
}
