/*
 * Draws the board of rune positions with a detail panel for the chosen one, and sends the take-off
 * and upgrade requests for it. onRecvJsonMsg takes only the maximum level or the position from a
 * reply and reads the records back from the player model. Board cells are built once for each
 * position and redrawn afterwards; a redraw or a new selection then leads to
 * updateCurSelectedRunesDetailInfo, which shows either the rune or the empty panel.
 */
#include "app/views/forging/runes/RunesView.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/Format.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/RuneCache.h"
#include "app/views/common/Placing.h"
#include "app/views/common/items/CostLabel.h"
#include "app/views/common/items/ItemPictures.h"
#include "app/views/common/items/ServerItemInfoView.h"
#include "app/views/forging/runes/RuneAbilities.h"
#include "app/views/forging/runes/RunesChangeView.h"
#include "app/views/forging/runes/RunesCheckView.h"
#include "app/views/stage/UIRootView.h"
#include "app/views/stage/View_Guide.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "engine/widgets/Sprite.h"
#include "protocol/UiEnums.h"
#include "protocol/functions/Forging.h"

namespace {

using enum RUNE_FUNC_ID;

constexpr ModuleID kModule = ModuleID::MODULE_ID_RUNE;
constexpr Size kEmptyPictureSize{80, 80};

const RuneCache& runes() {
    return MainPlayerModelEx::getInstance().runes();
}

// The required level itself unlocks the position: with NeedLv 30, a player of level 29 finds it
// locked and one of level 30 finds it open.
bool isLocked(const Json& record) {
    return MainPlayerModel::getInstance().getLevel() < record["NeedLv"].asInt();
}

std::string levelText(int level) {
    return fmt::format("Lv.{}", level);
}

}  // namespace

void RunesView::onEnter() {
    // While a guide runs, the tab closes before it builds its layout or listens to anything.
    if (View_Guide::isGuide()) return close();
    onNotify(NotifyTag::GOTO_MAINSCENE, guarded(&View::close));

    addLayout("csb/runes/RunesView.csb");
    find("panel_detail").setVisible(false);
    find("panel_empty").setVisible(false);
    cost_ = CostLabel::in(find("cost"), {.showsOwned = false});
    // The position is read at the moment of the click, so one handler serves whichever position is
    // chosen by then.
    bindClick("btn_takeOff", guarded([this] {
                  JsonMsg_postToGameServer(kModule, FUNC_ID_TAKEOFF_RUNE,
                                           Json::object({{"runepos", curSelectedIndex_}}));
              }));
    bindClick("btn_upgrade", guarded([this] {
                  JsonMsg_postToGameServer(kModule, FUNC_ID_UPGRAD_RUNE,
                                           Json::object({{"runepos", curSelectedIndex_}}));
              }));
    bindClick("btn_book", [] { UIRootView::addGeneralView(make<RunesCheckView>()); });
    bindClick("btn_shop", [] { UIRootView::addGeneralView(make<RunesChangeView>()); });

    if (!runes().getRuneListInfo().empty()) {
        // Without a known maximum, 0 makes the detail repeat the current level as the next one.
        runeMaxLv_ = runes().getRuneMaxLv().value_or(0);
        showBaseInfoView(runes().getRuneListInfo());
    } else {
        JsonMsg_postToGameServer(kModule, FUNC_ID_BASE_CONFIG);
    }
    onReply(kModule, &RunesView::onRecvJsonMsg);
}

void RunesView::onRecvJsonMsg(FuncID function, const Json& data) {
    if (function == FUNC_ID_BASE_CONFIG) {
        runeMaxLv_ = data["MaxLevel"].asInt();
        showBaseInfoView(runes().getRuneListInfo());
    } else if (function == FUNC_ID_SINGLE_RUNE_INFO) {
        updateSingleRuneInfoView(runes().getRuneInfoWithPos(data["Pos"].asInt()));
        updateCurSelectedRunesDetailInfo();
    }
}

void RunesView::showBaseInfoView(const Json& list) {
    if (list.empty()) return;
    // The positions come before the detail, because drawing the first of them may also make the
    // initial selection.
    for (const Json& record : list) updateSingleRuneInfoView(record);
    updateCurSelectedRunesDetailInfo();
}

void RunesView::updateSingleRuneInfoView(const Json& record) {
    const int pos = record["Pos"].asInt();
    Node* spot = tryFind(fmt::format("spot_{}", pos));
    // A position for which the layout has no spot is skipped here, before it can become the
    // selection or get a cell.
    if (record.absent() || !spot) return;
    if (curSelectedIndex_ == 0) curSelectedIndex_ = pos;

    // A reference into the map, so that loading the layout below stores the cell there. The first
    // visit finds an empty entry; later visits reuse the cell together with its click handler.
    Ref<Node>& cell = cells_[pos];
    if (!cell) {
        cell = loadLayout("csb/runes/RuneCell.csb");
        // Read before the icon is resized below, while it still has the size the layout gave it.
        iconSize_ = cell->find("img_icon").getContentSize();
        spot->addChild(cell).centerInParent();
        cell->onClick(Sound::Tab, guarded([this, pos] { select(pos); }));
    }
    cell->find<Label>("lab_level").setString(levelText(record["RuneLevel"].asInt()));
    const bool empty = record["ItemID"].asInt() == 0;
    for (const char* part : {"img_quality", "lab_level", "img_bg"}) cell->find(part).setVisible(!empty);
    auto& icon = cell->find<Sprite>("img_icon");
    // Only an open position without a rune takes the 80 by 80 size; a locked one is empty too, but
    // keeps the layout's size for its lock.
    icon.setContentSize(empty && !isLocked(record) ? kEmptyPictureSize : iconSize_);
    if (empty) {
        icon.setPicture(isLocked(record) ? "ui_common_lock_7.png" : "common_none.png");
        return;
    }
    const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(record["ItemID"].asInt());
    cell->find<Sprite>("img_quality").setPicture(qualityFramePicture(item ? item->getQuality() : 0));
    icon.setPicture(itemPictureOf(record["ItemID"].asInt()));
}

void RunesView::select(int pos) {
    curSelectedIndex_ = pos;
    updateCurSelectedRunesDetailInfo();
}

void RunesView::updateCurSelectedRunesDetailInfo() {
    if (curSelectedIndex_ == 0) return;
    if (Node* spot = tryFind(fmt::format("spot_{}", curSelectedIndex_))) {
        // The spot's centre goes through world coordinates into the space of the frame's parent,
        // since a position is relative to the parent and the spot may hang under another one.
        Node& frame = find("img_selection");
        frame.setVisible(true);
        frame.setPosition(frame.getParent()->convertToNodeSpace(spot->getWorldBox().center()));
    }
    const Json record = runes().getRuneInfoWithPos(curSelectedIndex_);
    if (record.absent()) return;
    // Item 0 means no rune, whether the position is open or locked; showEmpty tells the two apart.
    if (record["ItemID"].asInt() == 0) return showEmpty(record);

    find("panel_detail").setVisible(true);
    find("panel_empty").setVisible(false);
    const int itemID = record["ItemID"].asInt();
    const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(itemID);
    auto& icon = find<Sprite>("img_runeIcon");
    icon.setPicture(itemPictureOf(itemID));
    icon.onClick(Sound::Click,
                 unowned([itemID] { ServerItemInfoView::showServerItemInfoView(itemID, true); }));
    auto& name = find<Label>("lab_runeName");
    name.setString(record["ItemName"].asText());
    name.setTextColor(EquipColor(item ? item->getQuality() : 0));
    const int level = record["RuneLevel"].asInt();
    find<Label>("lab_runeLevel").setString(levelText(level));
    find<Label>("lab_curLevel").setString(levelText(level));
    // With a maximum of 10, level 9 shows Lv.10 as the next level, and level 10 shows Lv.10 again.
    find<Label>("lab_nextLevel").setString(levelText(runeMaxLv_ > level ? level + 1 : level));
    cost_->setCost(record["NeedItemID"].asInt(), record["NeedItemNum"].asInt64());
    // Arranged only after the cost is set, since the new content can change its width.
    find("cost").arrange();
    updateRuneAbility(record);
}

// Both panels are switched here, as in the detail for a mounted rune, so that one replaces the
// other. A locked position names the level that unlocks it; an open one says that it awaits a
// rune.
void RunesView::showEmpty(const Json& record) {
    find("panel_detail").setVisible(false);
    find("panel_empty").setVisible(true);
    const bool locked = isLocked(record);
    find<Sprite>("img_empty").setPicture(locked ? "ui_common_lock_7.png" : "common_none.png");
    const std::string caption = c4bToHexStr(GameColorDefine::Color_6);
    find<RichText>("lab_empty")
        .setString(locked ? fmt::format("<font color='0xFFFFFFFF'>{}</font><font color='{}'> 级解锁</font>",
                                        record["NeedLv"].asInt(), caption)
                          : fmt::format("<font color='{}'>待镶嵌</font>", caption));
}

// Both columns come from this one record. When it has no NextLvAbility, the second column repeats
// the current values.
void RunesView::updateRuneAbility(const Json& record) {
    showAbilityLines(find("list_attrs"),
                     RuneAbilities::twoColumns(record["CurLvAbility"], record["NextLvAbility"]),
                     {.rowLayout = "runes/RuneAbilityRow"});
}
