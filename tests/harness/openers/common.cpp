#include "app/ConstColors.h"
#include "app/models/Resources.h"
#include "app/views/common/boxes/CountDialog.h"
#include "app/views/common/boxes/LessResDialog.h"
#include "app/views/common/doll/AvatarString.h"
#include "app/views/common/doll/RoleFigure.h"
#include "app/views/common/items/ItemChooser.h"
#include "app/views/common/items/ItemDetailInfoView.h"
#include "app/views/common/items/ItemGrid.h"
#include "app/views/common/items/SkillInfoPopup.h"
#include "app/views/common/items/Widget_ItemIcon.h"
#include "app/views/stage/UIRootView.h"
#include "app/views/stage/Window.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Sprite.h"
#include "tests/harness/tour/Steps.h"

#include <fmt/core.h>

#include <map>
#include <set>

namespace {

// RoleFigure: the player's doll, a castle's holders from their records, a vacant post and a hero.
class FigureGallery : public Window {
    void onOpen() override {
        addChild(parseLayout(R"(
            <panel style="shade"><include file="common/DialogFrame" size="900 520" lab_title.text="人物形象">
              <node row="12" left="20" right="20" top="64" bottom="20">
                <repeat as="key caption" values="self,本人 | chief,城主 | manager,副城主 | hero,英雄">
                  <panel name="{key}" style="inset" size="204 420">
                    <sprite picture="figure/backdrop" at="50% 216" scale="0.72"/>
                    <node name="figure" at="50% 218" scale="0.72"/>
                    <text name="name" top="12" font-size="20"/>
                    <text text="{caption}" style="caption" bottom="16"/>
                  </panel>
                </repeat>
              </node>
            </include></panel>)"));
        figureIn("self").showLook(FigureLook::ofMainPlayer());
        find<Label>("self/name").setString(MainPlayerModel::getInstance().getName());
        showHolder("chief", "墨尘|1|1|3301|3402|374|8903|8902");
        showHolder("manager", "");
        const FigureLook hero{.sex = Sex::FEMALE, .hair = 2, .weapon = 3311, .wing = 375};
        figureIn("hero").showLook(hero, kHeroLayers);
        find<Label>("hero/name").setString("青鸾");
    }

    RoleFigure& figureIn(const std::string& stand) { return find(stand + "/figure").add<RoleFigure>(); }

    void showHolder(const std::string& stand, std::string_view record) {
        const std::optional<AvatarString> holder = AvatarString::parse(record);
        find<Label>(stand + "/name").setString(holder ? holder->name : "虚位以待");
        if (holder) return figureIn(stand).showLook(holder->look, kAvatarLayers);
        find(stand + "/figure").addChild(make<Sprite>("equip8000.png")).setOpacity(60);
    }
};

// ItemGrid and PendingTap: a bag in pages of 16 with the pieces of other careers at its end, and a store in
// pages of 36. One tap waits for both: a single tap shows the piece, a double one moves it across.
class GridGallery : public Window {
    static constexpr int kBagGrid = 1, kStoreGrid = 2, kBagCells = 48, kStoreCells = 72;

    void onOpen() override {
        addChild(parseLayout(R"(
            <panel style="shade"><include file="common/DialogFrame" size="900 540" lab_title.text="寄存">
              <node row="16" align="top" left="20" right="20" top="60" bottom="20">
                <node column="8">
                  <text text="背包" style="caption"/>
                  <panel style="inset" size="348 348"><node name="bag" size="332 332"/></panel>
                </node>
                <node column="8">
                  <text text="仓库" style="caption"/>
                  <panel style="inset" size="448 448"><node name="store" size="432 432"/></panel>
                </node>
              </node>
            </include></panel>)"));
        taps_ = make<PendingTap>(*this);
        bag_ = makeGrid("bag", {.columns = 4, .pageSize = 16}, kBagGrid);
        store_ = makeGrid("store", {.columns = 6, .pitch = 72, .pageSize = 36}, kStoreGrid);
        // Pieces for another career stand at the end, in their order, as a hero's bag shows them.
        const MainPlayerModel& player = MainPlayerModel::getInstance();
        std::vector<int> fits, others;
        for (int pos = 0; pos < kBagCells; ++pos) {
            const Ref<ItemInfo> item = player.getBagItemInfoWithPos(pos);
            (item && !item->suits(player.getCareer(), player.getSex()) ? others : fits).push_back(pos);
        }
        fits.insert(fits.end(), others.rbegin(), others.rend());
        for (int pos = kBagCells; pos < kBagCells + 10; ++pos) {
            if (const Ref<ItemInfo> item = player.getBagItemInfoWithPos(pos))
                inStore_[pos - kBagCells] = item;
        }
        bag_->setCellPositions(fits);
        bag_->reloadData(kBagCells);
        store_->reloadData(kStoreCells);
    }

    Ref<ItemGrid> makeGrid(const char* holder, ItemGridLook look, int grid) {
        ItemGrid& made = ItemGrid::in(find(holder), look);
        made.setName(std::string(holder) + "Grid");
        made.shareTaps(taps_, grid);
        made.onFillCell(guarded([this, grid](int pos) { return GridCell{.item = itemAt(grid, pos)}; }));
        made.onItemTapped([](int, const Ref<ItemInfo>& item) {
            ItemDetailInfoView::showItemDetailInfoViewWithEquipCompare(
                ItemDetailRequest::forMainPlayer(item));
        });
        made.onItemDoubleTapped(
            guarded([this, grid](int pos, const Ref<ItemInfo>&) { moveAcross(grid, pos); }));
        return made;
    }

    Ref<ItemInfo> itemAt(int grid, int pos) const {
        const auto& side = grid == kBagGrid ? inBag_ : inStore_;
        const auto found = side.find(pos);
        if (found != side.end()) return found->second;
        return grid == kBagGrid && !moved_.contains(pos)
                   ? MainPlayerModel::getInstance().getBagItemInfoWithPos(pos)
                   : nullptr;
    }

    void moveAcross(int grid, int pos) {
        const Ref<ItemInfo> item = itemAt(grid, pos);
        if (!item) return;
        if (grid == kBagGrid) {
            moved_.insert(pos);
            inBag_.erase(pos);
            inStore_[firstFree(inStore_, kStoreCells)] = item;
        } else {
            inStore_.erase(pos);
            moved_.erase(pos);
            inBag_[pos % kBagCells] = item;
        }
        bag_->updateCells();
        store_->updateCells();
    }

    static int firstFree(const std::map<int, Ref<ItemInfo>>& side, int cells) {
        for (int pos = 0; pos < cells; ++pos) {
            if (!side.contains(pos)) return pos;
        }
        return cells - 1;
    }

    Ref<PendingTap> taps_;
    Ref<ItemGrid> bag_, store_;
    std::map<int, Ref<ItemInfo>> inBag_, inStore_;
    std::set<int> moved_;
};

// ItemChooser: the stacks that a guild's tree takes, each with its experience and a button to give it.
ItemChoice donation(int itemID, int count, bool bound, int experience) {
    const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(itemID);
    IconOverrides icon{.quality = kFromItem, .icon = kFromItem, .count = count};
    return {.icon = Widget_ItemIcon::quickCreateEquipIcon(item, icon),
            .name = item->getName(),
            .quality = item->getQuality(),
            .info = {{"每个提供经验：", GameColorDefine::Color_2},
                     {std::to_string(experience), GameColorDefine::Color_4}},
            .bound = bound,
            .action = "捐  赠",
            .acted = unowned([name = item->getName()] { showTip("已选择捐赠" + name); })};
}

// ItemChooserRow: pieces to pass stars from, chosen by a tap, as a popup of its own lists them.
class ChoiceRows : public Window {
    void onOpen() override {
        addChild(parseLayout(R"(
            <panel style="shade"><include file="common/DialogFrame" size="620 440" lab_title.text="星级传承">
              <text text="选择传出星级的装备" style="caption" top="62"/>
              <list name="rows" left="20" right="20" top="92" bottom="20" gap="8"/>
            </include></panel>)"));
        auto& list = find<ListView>("rows");
        for (const int itemID : {26501, 27501, 13101}) {
            const Ref<ItemInfo> piece = LocalDataManager::getInstance().lookupItemInfo(itemID)->copy();
            piece->setStarNum(7);
            piece->setStrengthLv(static_cast<int>(6 + 3 * rows_.size()));
            auto& row = list.pushBackItem(make<ItemChooserRow>(
                ItemChoice{.icon = Widget_ItemIcon::quickCreateEquipIcon(piece),
                           .name = piece->getName(),
                           .quality = piece->getQuality(),
                           .info = {{"强化等级：", GameColorDefine::Color_2},
                                    {std::to_string(piece->getStrengthLv()), GameColorDefine::Color_4}},
                           .bound = itemID == 27501}));
            row.setName("row_" + std::to_string(rows_.size()));
            row.onChosen(guarded([this, at = rows_.size()] { choose(at); }));
            rows_.push_back(row);
        }
        choose(0);
    }

    void choose(size_t at) {
        for (size_t i = 0; i < rows_.size(); ++i) rows_[i]->setSelected(i == at);
    }

    std::vector<Ref<ItemChooserRow>> rows_;
};

}  // namespace

TOUR_CALL(itemChooser) {
    ItemChooser::open(
        nullptr, "请选择要捐赠的物品：",
        {donation(406, 120, true, 20), donation(406, 36, false, 20), donation(407, 12, false, 50)});
}

TOUR_CALL(choiceRows) {
    UIRootView::addDialog(make<ChoiceRows>());
}

/// SkillInfoPopup, with {"skill": MAGIC_ID}: the skill of the table, in the middle layer.
TOUR_CALL(skillInfo) {
    if (const auto skill = SkillInfoPopup::Skill::of(with["skill"].asInt())) SkillInfoPopup::show(*skill);
}

/// CountDialog: star stones for ingots, as a quick shop sells them.
TOUR_CALL(countDialog) {
    CountDialog::open(nullptr,
                      {.itemID = 407,
                       .unitPrice = 30,
                       .owned = player_getResCount(CommonItemID::CI_ID_YB),
                       .confirmed = [](int count) { showTip(fmt::format("购买升星石×{}", count)); },
                       .unaffordable = [](int) { showLessResDialog(LessResErrorCode::Less_YuanBao); }});
}

TOUR_CALL(figureGallery) {
    UIRootView::addDialog(make<FigureGallery>());
}

TOUR_CALL(gridGallery) {
    UIRootView::addDialog(make<GridGallery>());
}
