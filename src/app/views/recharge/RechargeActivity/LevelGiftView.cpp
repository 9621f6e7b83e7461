/*
 * Draws a race page for either of two races, with `type_` choosing both the module and the cached
 * configuration. Focus sets `module_` and asks for the configuration or, if that is cached, for
 * the change record; a configuration reply then asks for the change record, and a change reply
 * draws the page. The change record is passed on straight from the reply, while the configuration
 * is read from the model, so nothing is drawn until the model holds one. Replies that come before
 * the first focus are ignored, because `module_` is still unset.
 */
#include "app/views/recharge/RechargeActivity/LevelGiftView.h"

#include "app/Const.h"
#include "app/ConstColors.h"
#include "app/Format.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/OfferCache.h"
#include "app/views/common/CountdownLabel.h"
#include "app/views/common/Placeholders.h"
#include "app/views/common/items/PrizeCell.h"
#include "core/LocalDataManager.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "protocol/functions/Recharge.h"

using enum ModuleID;

namespace {

using enum LEVEL_UPGRADE_FUNCID;
constexpr int kLevelRace = 0;

// A type other than 0 counts as the combat-power race, here and in `configOf`, so module and
// configuration belong to the same race.
ModuleID moduleOf(int type) {
    return type == kLevelRace ? MODULE_ID_NEW_ACTIVITY_UPGRADE_COMPETITION_LEVEL
                              : MODULE_ID_NEW_ACTIVITY_UPGRADE_COMPETITION_COMBATSCORE;
}

Json configOf(int type) {
    OfferCache& offers = MainPlayerModelEx::getInstance().offers();
    return type == kLevelRace ? offers.getLevelUpgradeConfig() : offers.getPowerUpgradeConfig();
}

}  // namespace

LevelGiftView::LevelGiftView(int type)
    : type_(type),
      rows_({.layout = "RechargeActivity/LevelPowerCell",
             .description = type == kLevelRace ? "等级达到：" : "战力达到：",
             .format = Integer_convertBilion}) {}

void LevelGiftView::onEnter() {
    View::onEnter();
    // A second entry finds the layout in place and stops here, so the layout and the reply
    // handlers are not added twice.
    if (getChildrenCount() > 0) return;
    addLayout("csb/RechargeActivity/LevelPowerGift.csb");
    for (const char* label : {"lab_levelTime", "lab_rank", "lab_prizeName"}) find<Label>(label).setString("");
    find("img_first_0").setVisible(false);
    find("img_first_1").setVisible(false);
    const ModuleID module = moduleOf(type_);
    onReply(module, FUN_BASE_INFO, guarded([this] {
                if (module_) JsonMsg_postToGameServer(*module_, FUN_CHG_INFO);
            }));
    onReply(module, FUN_CHG_INFO, guarded([this](const Json& change) {
                if (module_) onChange(change);
            }));
}

void LevelGiftView::setViewFocus() {
    module_ = moduleOf(type_);
    // With the configuration cached, the first request is skipped and the change record is asked
    // for at once.
    JsonMsg_postToGameServer(*module_, configOf(type_).absent() ? FUN_BASE_INFO : FUN_CHG_INFO);
}

void LevelGiftView::onChange(const Json& change) {
    const Json config = configOf(type_);
    if (config.absent()) return;
    Node& rule = find("panel_levelRule");
    // The rules are filled in while the panel is still empty, so later change records leave them
    // alone.
    if (rule.getChildrenCount() == 0 && config["ruleDesc"].present()) {
        fillWithMarkup(rule, config["ruleDesc"].asText(), WordFonts::defaultMiddleSize);
    }
    CountdownLabel::start(find<Label>("lab_levelTime"), change["leftseconds"].asInt64(),
                          {Time_sencondToDDHHMM, "剩余", "结束"}, {}, CountdownForm::StepAtOnce);
    showFirstPlace(change);
    rows_.draw(find<ListView>("list_levels"), *module_, config, change);
}

void LevelGiftView::showFirstPlace(const Json& change) {
    const bool level = type_ == kLevelRace;
    find("img_first_0").setVisible(level);
    find("img_first_1").setVisible(!level);
    find<Label>("lab_firstCaption").setString(level ? "(等级第一名可获得)" : "(战力第一名可获得)");
    const Json rank = change["extendinfo"];
    find<Label>("lab_holder")
        .setString(rank["topOneName"].present() ? rank["topOneName"].asText() : "虚位以待");

    const Json prize = rank["showPrize"][0];
    // If the item is unknown, the prize panel and its name stay as they were.
    if (const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(prize["id"].asInt())) {
        PrizeCell::showIn(find("panel_firstPrize"),
                          Prize{.id = prize["id"].asInt(), .effect = prize["effect"].toInt()},
                          {.side = 72, .compare = false});
        auto& name = find<Label>("lab_prizeName");
        name.setString(item->getName());
        name.setTextColor(EquipColor(item->getQuality()));
    }

    // Without a ranking record there is no rank to tell.
    const bool ranked = rank["myRank"].present() && rank["myRank"].asInt64() >= 0;
    const bool unranked = rank["myRank"].present() && !ranked;
    // One of three labels shows, or none without `myRank`. With `minValue` 100, a `myRank` of -1
    // and a value of 80 show the entry condition; a value of 120 shows the plain unranked label; a
    // `myRank` of 0 or more shows the rank.
    const bool below = unranked && change["value"].asInt64() < rank["minValue"].asInt64();
    auto& condition = find<Label>("lab_condition");
    condition.setVisible(below);
    const std::string least = std::to_string(rank["minValue"].asInt64());
    condition.setString(level ? "未入榜（入榜条件:等级达到" + least + "）"
                              : "未入榜（入榜条件:" + least + "战力）");
    find("lab_rank").setVisible(ranked);
    find<Label>("lab_rank").setString(std::to_string(rank["myRank"].asInt64()));
    find("lab_notRanked").setVisible(unranked && !below);
}
