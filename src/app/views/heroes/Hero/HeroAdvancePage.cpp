/*
 * Draws a hero's rank record and arms the advance button with it. onEnter creates the two cost
 * labels and empties them; updateAdvanceInfo then fills the current and next columns, the costs
 * and the button from one record. The labels are held weakly, so each use locks them first and
 * skips one that is gone. The button's tap works on values captured at the drawing, not on the
 * page.
 */
#include "app/views/heroes/Hero/HeroAdvancePage.h"

#include <fmt/core.h>

#include "app/models/Resources.h"
#include "app/views/common/boxes/LessResDialog.h"
#include "app/views/common/items/CostLabel.h"
#include "app/views/heroes/Hero/AbilityRows.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "protocol/ItemID.h"
#include "protocol/functions/Heroes.h"

void HeroAdvancePage::onEnter() {
    addLayout("csb/Hero/HeroAdvanceInfo.csb");
    pieces_ = CostLabel::in(find("Panel_1"), {.showsOwned = false});
    gold_ = CostLabel::in(find("Panel_2"), {.showsOwned = false});
    // Comes after the labels are made, since clear works through them.
    clear();
}

void HeroAdvancePage::clear() {
    if (const Ref<CostLabel> pieces = pieces_.lock()) pieces->setCost(0, 0);
    if (const Ref<CostLabel> gold = gold_.lock()) gold->setCost(0, 0);
    // Without a record there is nothing to advance, so the button stays hidden until
    // updateAdvanceInfo decides.
    find("btn_advance").setVisible(false);
}

// Both panels use the same child names, so one method fills either of them. An ability that is not
// in the list shows as 0.
void HeroAdvancePage::fillColumn(Node& column, const Json& list, Job job) const {
    using enum AllTAbility;
    const auto value = [&list](AllTAbility id) { return AbilityRows::getAbilityValue(list, id); };
    const JobAttack attack = AbilityRows::jobAttack(job);
    column.find<Label>("txt_1").setString(attack.caption);
    column.find<Label>("txt_num_1").setString(fmt::format("{}~{}", value(attack.low), value(attack.high)));
    column.find<Label>("txt_num_2").setString(fmt::format("{}~{}", value(ABILITY_AC), value(ABILITY_MAXAC)));
    column.find<Label>("txt_num_3")
        .setString(fmt::format("{}~{}", value(ABILITY_MAC), value(ABILITY_MAXMAC)));
    column.find<Label>("txt_num_4").setString(std::to_string(value(ABILITY_MAXHP)));
}

void HeroAdvancePage::updateAdvanceInfo(const Json& info, int heroID) {
    // An absent record or hero 0 leaves the page as it stands.
    if (info.absent() || heroID == 0) return;
    heroID_ = heroID;
    find<Label>("txt_now_lv").setString(fmt::format("{}阶", info["CurRankLv"].asInt()));
    find<Label>("txt_next_lv").setString(fmt::format("{}阶", info["NextRankLv"].asInt()));
    const Ref<HeroManager> heroes = MainPlayerModel::getInstance().getHeroManager();
    const Ref<HeroAbility> ability = heroes ? heroes->getHeroAbilityWithHeroID(heroID) : nullptr;
    if (!ability) return;
    // The job comes from the hero manager, not from the record, and decides which attack the first
    // line shows.
    fillColumn(find("Panel_Current"), info["CurLvAbility"], ability->getJob());
    fillColumn(find("Panel_AdvanceResult"), info["NextLvAbility"], ability->getJob());
    find<Label>("txt_num_10")
        .setString(fmt::format(
            "+{}%", AbilityRows::getAbilityValue(info["NextLvAbility"], AllTAbility::ABILITY_BASE_ADDRATE)));
    // Equal ranks mean that no advance is left: with 7 and 7 the tip appears, both costs get item
    // 0 and the button is hidden.
    const bool highest = info["CurRankLv"] == info["NextRankLv"];
    find("txt_tips").setVisible(highest);
    const int pieceID = info["NeedPicItemID"].asInt();
    const int64_t goldNeeded = info["NeedGoldNum"].asInt64();
    if (const Ref<CostLabel> pieces = pieces_.lock())
        pieces->setCost(highest ? 0 : pieceID, info["NeedPicItemNum"].asInt());
    // Bound gold goes by its negated id here and in player_getResCount, but by the positive id in
    // showLessResDialog.
    if (const Ref<CostLabel> gold = gold_.lock())
        gold->setCost(highest ? 0 : -CommonItemID::CI_ID_BindGold, goldNeeded);
    Node& button = find("btn_advance");
    button.setVisible(!highest);
    // The facts of this drawing decide the tap: pieces held but gold short asks where gold comes from.
    const bool holdsPiece = MainPlayerModel::getInstance().getBagItemInfoWithItemID(pieceID) != nullptr;
    const int64_t gold = player_getResCount(-CommonItemID::CI_ID_BindGold);
    button.onClick(Sound::Click, unowned([heroID, holdsPiece, gold, goldNeeded] {
                       // With a piece in the bag and 500 gold against 800 needed, the tap opens
                       // the dialog. With no piece the request is sent whatever the gold, and
                       // holdsPiece tells only that the item is in the bag, not that there are
                       // enough.
                       if (holdsPiece && gold < goldNeeded)
                           return showLessResDialog(CommonItemID::CI_ID_BindGold, {}, false);
                       JsonMsg_postToGameServer(ModuleID::MODULE_ID_HERO_RANK,
                                                HERO_RANK_FUNCID::FUNC_UPGRADE_HERO_RANK_LEVEL,
                                                Json::object({{"HeroID", heroID}}));
                   }));
}
