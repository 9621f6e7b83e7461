/*
 * Puts the shared item widgets on the stage, filled from the bag, from the local item data and
 * from values fixed here. The gallery window parses its layout on opening, then fills the named
 * nodes with a grid, cells, prizes, ability lines and costs. The other calls each open one dialog
 * or tooltip, with data from the step's argument or from a static item. One invented weapon serves
 * both the gallery's cells and the detail view, where it stands in when the bag holds no match.
 */
#include "app/views/common/items/AbilityRows.h"
#include "app/views/common/items/CommonRewardShowView.h"
#include "app/views/common/items/CostLabel.h"
#include "app/views/common/items/Dialog_BatchUseItem.h"
#include "app/views/common/items/ItemDetailInfoView.h"
#include "app/views/common/items/ItemGrid.h"
#include "app/views/common/items/ServerItemInfoView.h"
#include "app/views/common/items/Widget_ItemIcon.h"
#include "app/views/common/money/ScrollNumLabel.h"
#include "app/views/common/money/Widget_ResPlusList.h"
#include "app/views/stage/UIRootView.h"
#include "base/Clock.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "engine/layout/Layout.h"
#include "tests/harness/tour/Steps.h"

namespace {

using enum AllTAbility;

Ref<ItemInfo> staticItem(int itemID) {
    return LocalDataManager::getInstance().lookupItemInfo(itemID);
}

/// A weapon that has been through every forge.
Ref<ItemInfo> masterpiece() {
    // The setters below work on a copy, so the item that the lookup returned keeps its own values.
    // The result is used unchecked: item 27501 must be in the local data.
    const Ref<ItemInfo> item = staticItem(27501)->copy();
    Abilities plain, random, soul;
    plain.add(ABILITY_MAXDC, 48);
    random.add(ABILITY_LUCK, 3);
    random.add(ABILITY_CRITRATE, 150).setQualityLv(4);
    random.add(ABILITY_MAXHP, 860).setQualityLv(6);
    soul.add(ABILITY_INCREASEDAMAGE, 300);
    BuffAbility buff;
    buff.setBuffID(231);
    buff.setTriggerProp(8);
    buff.setBuffValue(120);
    buff.setBuffSeconds(5);
    buff.setQualityLv(5);

    // Strengthening and washing share the same plain abilities, so both show a maximum DC of 48.
    item->setStrengthAbilities(plain);
    item->setWashAbilities(plain);
    item->setRandomAbilities(random);
    item->setSoulAbilities(soul);
    item->setAllBuffAbilitys({buff});
    item->setSoulLevel(6);
    item->setStarNum(4);
    item->setCtrlFlag(CtrlFlag::ITEMFLAG_BIND, true);
    // Counted from the present, so the weapon still has just over three days left whenever the
    // tour runs: 260000 seconds are 3 days and 800 seconds.
    item->setExpireTime(Clock::getInstance().seconds() + 260000);
    return item;
}

/// The shared item widgets side by side.
class Gallery : public Window {
    void onOpen() override {
        addChild(parseLayout(R"(
            <panel style="shade"><include file="common/DialogFrame" size="920 580" lab_title.text="物品">
              <node name="grid" size="415 415" left="16" top="56"/>
              <node name="resources" left="20" bottom="36" size="400 32"/>
              <node name="cells" grid="5" gap="8 28" left="456" top="58"/>
              <node name="prizes" row="8" left="456" top="280"/>
              <node name="abilities" column="0" align="left" left="456" top="400"/>
              <node name="cost" size="200 32" left="700" top="400"/>
              <node name="short" size="200 32" left="700" top="440"/>
              <node name="counter" at="780 70"/>
            </include></panel>)"));
        // The layout has to be added first, since these steps look up its nodes by name.
        showGrid();
        showCells(find("cells"));
        find("resources").add<Widget_ResPlusList>(std::vector{-142, 406, 1003});
        const Prize prizes[] = {
            {141, 500000, true}, {195, 2}, {.id = 501, .num = 3, .effect = 2}, {8902}, {26501}};
        PrizeCell::fill(find("prizes"), prizes, {.named = true});
        const AbilityValues values{{ABILITY_MAXHP, 1200}, {ABILITY_MAXDC, 40}, {ABILITY_CRITRATE, 150}};
        showAbilityLines(find("abilities"), abilityLines(baseAbilityRows(), values, {.reversed = true}));
        CostLabel::in(find("cost"), {.named = true, .anchor = Anchor::Left}).setCost(406, 30);
        CostLabel::in(find("short"), {.anchor = Anchor::Left}).setCost(195, 5);
        find("counter").add<ScrollNumLabel>(98).increaseToNum(128);
    }

    void showGrid() {
        ItemGrid& grid = ItemGrid::in(find("grid"));
        // Cells 0 to 17 show every second bag position, so cell 5 asks for position 10. Cells 18
        // and 19 are open but empty, 20 to 22 are locked with a caption, and from 23 on they are
        // locked without one.
        grid.onFillCell([](int pos) {
            if (pos >= 18) return GridCell{.locked = pos >= 20, .lockText = pos < 23 ? "40级\n解锁" : ""};
            return GridCell{.item = MainPlayerModel::getInstance().getBagItemInfoWithPos(pos * 2)};
        });
        grid.reloadData(200);
        // Selects after the reload has made the cells; cell 3 stands for bag position 6.
        grid.select(3);
    }

    static void showCells(Node& cells) {
        // One cell for each style from 1 to 6, all marked as better in combat; only style 2 is
        // also recommended.
        for (int style = 1; style <= 6; ++style) {
            ItemBriefInfo info = ItemBriefInfo::of(masterpiece(), ItemCellStyle{style});
            info.compCombat = ItemVerdict::Better;
            info.isRecommend = style == 2;
            cells.add<ItemBriefInfoView>(info);
        }
        cells.addChild(game_getEquipIcon(masterpiece(), true)).setStrengthen(12);
        cells.addChild(game_getEquipView(3600, 3, 1)).setZodiacLv(15);
        cells.addChild(game_getEquipView(9100, 5, 1)).showWildWeaponPileCount(3);
        cells.addChild(game_getEquipView(901, 1, 128000)).setSpecialEffect(2);
        // The six styled cells and the four equipment icons join after the layout was parsed, so
        // they are arranged here, once all ten are in: two rows of five.
        cells.arrange();
    }
};

}  // namespace

TOUR_CALL(itemGallery) {
    UIRootView::addDialog(make<Gallery>());
}

/// With {"item": ID, "buttons": [CAPTION]}: the bag's piece of that item, or else the masterpiece.
TOUR_CALL(itemDetail) {
    const Ref<ItemInfo> owned = MainPlayerModel::getInstance().getBagItemInfoWithItemID(with["item"].asInt());
    // The bag's own piece wins, so a tour that needs the forged weapon has to name an item that
    // the bag lacks.
    ItemDetailRequest request = ItemDetailRequest::forMainPlayer(owned ? owned : masterpiece());
    // The buttons get a caption and nothing else.
    for (const Json& caption : with["buttons"]) request.buttonsInfo.push_back({caption.asText()});
    ItemDetailInfoView::showItemDetailInfoViewWithEquipCompare(request);
}

/// With {"item": ID, "strengthlv": LEVEL}.
TOUR_CALL(itemTooltip) {
    ServerItemInfoView::showServerItemInfoView(with["item"].asInt(), true,
                                               {.strengthlv = with["strengthlv"].asInt()});
}

TOUR_CALL(batchUse) {
    // The static item is dereferenced at once, so item 192 must be in the local data.
    Dialog_BatchUseItem::showBatchUseItemDialog(Dialog_BatchUseItem::Item::of(*staticItem(192)),
                                                {.maxNum = 5, .price = 20}, {.totalTag = "需要积分："});
}

/// With a list of prizes.
TOUR_CALL(rewardList) {
    UIRootView::addCommonRewardView(
        make<CommonRewardShowView>(RewardShowAction{.name = "领  取", .propsList = Prize::listFrom(with)}));
}
