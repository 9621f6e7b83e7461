/*
 * Shows one equipment place with its worn piece, the material it needs and its next level, or the
 * base item to get when the place is empty, and sends the request to compose. The next level's
 * record may have to come from the server: checkIsNeedToReqToGameServer takes it from the cache or
 * asks for it, and onItemInfo picks it up later and redraws. nextItemInfo_ carries that record to
 * both the drawing and the upgrade request. An answer to a compose request runs the same check
 * again for the level after.
 */
#include "app/views/forging/compose/ComposePage.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/models/GrowthCache.h"
#include "app/models/ItemInfoCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Layer_SwallowTouch.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/LessResDialog.h"
#include "app/views/common/items/ItemBriefInfoView.h"
#include "app/views/common/items/ServerItemInfoView.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/NetManager.h"
#include "core/Requests.h"
#include "engine/actions/Action.h"
#include "engine/services/Audio.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "protocol/functions/Shell.h"
#include "protocol/messages/Forging.h"

namespace {

constexpr double kTouchBlockSeconds = 1;
constexpr int kTouchBlockZ = 500, kSuccessZ = 200;
constexpr float kBobHeight = 10, kBobSquash = 0.7f;
constexpr double kBobSeconds = 0.5, kBobRate = 0.5;

MainPlayerModel& player() {
    return MainPlayerModel::getInstance();
}

Ref<ItemInfo> lookup(int itemID) {
    return LocalDataManager::getInstance().lookupItemInfo(itemID);
}

Ref<ItemInfo> cached(int itemID, int level) {
    return MainPlayerModelEx::getInstance().items().findCacheItemInfo(itemID, level);
}

// Returns nothing: the record arrives with SM_RESP_ITEMINFO, and onItemInfo then looks in the
// cache again.
void requestRecord(int itemID, int level) {
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_REQUEST_ITEM,
                             Json::object({{"itemid", itemID}, {"strengthlv", level}}));
}

void showName(Node& panel, const std::string& name, int quality) {
    auto& label = panel.find<Label>("lab_name");
    label.setString(name);
    label.setTextColor(EquipColor(quality));
}

}  // namespace

void ComposePage::bob(Node& arrow) {
    using namespace act;
    // The two moves of +10 and -10 cancel out, so the endless loop does not drift. The height
    // scale goes to 1 on the way up and to 0.7 on the way down.
    arrow.runAction(repeatForever(sequence(
        {easeInOut(spawn({moveBy(kBobSeconds, {0, kBobHeight}), scaleTo(kBobSeconds, 1, 1)}), kBobRate),
         easeInOut(spawn({moveBy(kBobSeconds, {0, -kBobHeight}), scaleTo(kBobSeconds, 1, kBobSquash)}),
                   kBobRate)})));
}

bool ComposePage::canCompose(EquipPos position) {
    if (const Ref<EquipInfo> entry = player().getEquipInfoWithPos(position)) {
        const Ref<ItemInfo> piece = entry->getItemInfo();
        // A need of 0 marks the highest level, so there is nothing to compose. Otherwise the bag
        // must cover the need: 20 of 20 is enough, 19 is not.
        return piece && piece->getStrengthNeedItemNum() != 0 &&
               player().getBagItemTotalCnt(piece->getStrengthNeedItemID()) >= piece->getStrengthNeedItemNum();
    }
    const std::optional<int> base =
        MainPlayerModelEx::getInstance().growth().getConstItemIDByEquipPos(position);
    // An empty place counts as ready when its base item lies in the bag to be put on.
    return base && player().getBagItemInfoWithItemID(*base) != nullptr;
}

Ref<ItemInfo> ComposePage::worn() const {
    return player().getWornItem(currentPos());
}

std::optional<int> ComposePage::baseItem() const {
    return MainPlayerModelEx::getInstance().growth().getConstItemIDByEquipPos(currentPos());
}

void ComposePage::listenFlow() {
    onNet<SM_AckStrengthEquip>(NetMsgID::SM_ACK_STRENGTHEQUIP, &ComposePage::onAck);
    onNet(NetMsgID::SM_RESP_ITEMINFO, &ComposePage::onItemInfo);
}

void ComposePage::bindPanels() {
    find("btn_upgrade").onClick(Sound::Close, guarded(&ComposePage::onUpgradeBtnEvent));
    find("btn_get").onClick(Sound::Close, guarded(&ComposePage::onGetBtnEvent));
    bob(find("img_arrow"));
    // Kept as a member because onUpgradeBtnEvent blocks touches with it and onAck lifts the block.
    swallow_ = make<Layer_SwallowTouch>();
    addOverScreen(*this, swallow_, kTouchBlockZ);
}

bool ComposePage::checkIsNeedToReqToGameServer() {
    // Cleared first so that the record of a level already reached is neither drawn as the next one
    // nor sent as the target.
    nextItemInfo_ = nullptr;
    if (!knowsEntry()) return false;
    if (const Ref<ItemInfo> piece = worn()) {
        // Returns true only if the record is already cached and the caller can draw at once. A
        // piece at level 4 looks for level 5; if that is not there it is requested, the result is
        // false, and the redraw waits for onItemInfo.
        nextItemInfo_ = cached(piece->getItemID(), piece->getStrengthLv() + 1);
        if (!nextItemInfo_) requestRecord(piece->getItemID(), piece->getStrengthLv() + 1);
        return nextItemInfo_ != nullptr;
    }
    if (const std::optional<int> base = baseItem()) requestRecord(*base, 1);
    return false;
}

void ComposePage::clearItemUi(Node& panel) {
    panel.find("icon").removeAllChildren();
    panel.find<Label>("lab_name").setString("");
}

void ComposePage::addItemUi(Node& panel, const Ref<ItemInfo>& record, int iconID, int quality,
                            std::optional<int> itemID, TItemRace race, int level) const {
    Node& holder = panel.find("icon");
    holder.removeAllChildren();
    // The old icon is gone by now, so having neither record nor ID leaves the holder empty.
    if (!record && !itemID) return;
    ItemBriefInfo info{
        .style = ItemCellStyle::Reward, .iconID = iconID, .qualityLv = quality, .itemRace = race};
    // The blood chit counts its levels as ranks.
    if (race == TItemRace::ITEM_RACE_BLOODCHIT) {
        info.equipRank = level;
    } else {
        // Levels below 1 are shown as 1.
        info.strengthlv = std::max(level, 1);
    }
    Node& cell = holder.add<ItemBriefInfoView>(info);
    cell.centerInParent();
    // The handler holds its own reference to the record, so a click still works after the page has
    // moved on to another one. Without a record the details are opened by item ID.
    cell.onClick(Sound::Close, unowned([record, id = itemID.value_or(0)] {
                     if (record) return ServerItemInfoView::showServerItemInfoView(record);
                     ServerItemInfoView::showServerItemInfoView(id);
                 }));
    // Qualities 5 and 4 have a glow of their own; other qualities get none.
    const char* glow = quality == 5   ? "csb/Animation/taozhuangliuguang/taozhuangliuguang.csb"
                       : quality == 4 ? "csb/Animation/daojuliuguang/daojuliuguang.csb"
                                      : nullptr;
    if (glow) {
        if (const Ref<Node> effect = createTimeline_repeatePlay(glow))
            holder.addChild(effect).centerInParent();
    }
}

TItemRace ComposePage::materialRace(int itemID) const {
    // A cached record knows the race. Without one it is derived from the base item of the current
    // place, and from the item itself only if the place has no base item.
    if (const Ref<ItemInfo> record = cached(itemID, 0)) return record->getRace();
    const std::optional<int> base = baseItem();
    const Ref<ItemInfo> item = lookup(base.value_or(itemID));
    return item ? fallbackRace(*item) : TItemRace::ITEM_RACE_NONE;
}

void ComposePage::refreshUI() {
    Node& upgrade = find("panel_upgrade");
    Node& empty = find("panel_empty");
    const Ref<ItemInfo> piece = knowsEntry() ? worn() : nullptr;
    // At most one of the two panels shows, and neither does while the entry is unknown.
    upgrade.setVisible(piece != nullptr);
    empty.setVisible(!piece && knowsEntry());
    if (piece) return drawWorn(piece);
    if (knowsEntry()) drawEmpty();
}

void ComposePage::drawWorn(const Ref<ItemInfo>& wornPiece) {
    const ItemInfo& piece = *wornPiece;
    Node& current = find("panel_cur");
    showName(current, piece.getName(), piece.getQuality());
    // The worn piece has its record, so no item ID is passed; the material below has no record and
    // passes its ID instead.
    addItemUi(current, wornPiece, piece.getIconID(), piece.getQuality(), {}, piece.getRace(),
              piece.getStrengthLv());

    Node& material = find("panel_material");
    const int materialID = piece.getStrengthNeedItemID();
    auto& count = find<Label>("lab_count");
    if (const Ref<ItemInfo> stuff = lookup(materialID)) {
        addItemUi(material, nullptr, stuff->getPicID(), stuff->getQuality(), materialID,
                  materialRace(materialID), 1);
        showName(material, stuff->getName(), stuff->getQuality());
        const int owned = player().getBagItemTotalCnt(materialID);
        count.setString(fmt::format("{}/{}", owned, piece.getStrengthNeedItemNum()));
        // Holding 3 of 5 shows "3/5" in red; from 5 on it is white, the same limit that
        // onUpgradeBtnEvent applies.
        count.setTextColor(owned < piece.getStrengthNeedItemNum() ? Color::Red : Color::White);
    } else {
        clearItemUi(material);
        count.setString("");
    }

    Node& next = find("panel_next");
    // Stays blank while the next level's record is still awaited; onItemInfo redraws once it is
    // there.
    if (nextItemInfo_) {
        showName(next, nextItemInfo_->getName(), nextItemInfo_->getQuality());
        addItemUi(next, nextItemInfo_, nextItemInfo_->getIconID(), nextItemInfo_->getQuality(),
                  nextItemInfo_->getItemID(), nextItemInfo_->getRace(), nextItemInfo_->getStrengthLv());
    } else {
        clearItemUi(next);
    }
}

void ComposePage::drawEmpty() {
    Node& panel = find("panel_base");
    const std::optional<int> base = baseItem();
    const Ref<ItemInfo> item = base ? lookup(*base) : nullptr;
    if (!item) {
        clearItemUi(panel);
        return find<Button>("btn_get").setTitleText("前往获取");
    }
    addItemUi(panel, nullptr, item->getPicID(), item->getQuality(), *base, materialRace(*base), 1);
    showName(panel, item->getName(), item->getQuality());
    // The caption follows the same bag check that decides in onGetBtnEvent between putting the
    // item on and showing where to get it.
    find<Button>("btn_get").setTitleText(player().getBagItemInfoWithItemID(*base) ? "立即穿戴" : "前往获取");
}

void ComposePage::onUpgradeBtnEvent() {
    const Ref<ItemInfo> piece = worn();
    if (!knowsEntry() || !baseItem() || !piece) return;
    // Has to come before the shortage check: with a need of 0 that check finds nothing lacking and
    // would let the request through.
    if (piece->getStrengthNeedItemNum() == 0) return showTip("已经合成至最大等级！");
    if (player().getBagItemTotalCnt(piece->getStrengthNeedItemID()) < piece->getStrengthNeedItemNum())
        return showLessResDialog(piece->getStrengthNeedItemID());
    // Without the next record there is no target level to send, so the press does nothing until
    // the record has come.
    if (!nextItemInfo_) return;
    const auto request = CM_ReqStrengthEquip::create();
    request->setEquipRecogId(piece->getRecogID());
    request->setStrengthTargLv(nextItemInfo_->getStrengthLv());
    request->setOperCode(0);
    NetManager::getInstance().sendMsgToGameServer(ClientMsgID::CM_REQ_STRENGTHEQUIP, request);
    // Blocks further touches for up to a second, so that a second press does not send the request
    // again; onAck ends the block earlier.
    swallow_->setCanTouchTime(kTouchBlockSeconds);
}

void ComposePage::onGetBtnEvent() const {
    if (!knowsEntry() || worn()) return;
    const std::optional<int> base = baseItem();
    if (!base) return;
    // The item is looked up at the press, not taken from the last drawing, so a bag that has
    // changed since is respected.
    if (const Ref<ItemInfo> item = player().getBagItemInfoWithItemID(*base))
        return player().equipTakeOn(*item, currentPos());
    showLessResDialog(*base);
}

void ComposePage::onAck(const SM_AckStrengthEquip& answer) {
    const Ref<ItemInfo> piece = worn();
    // An answer for a piece other than the one worn in the current place is ignored, and the touch
    // block then simply runs out.
    if (!piece || piece->getRecogID() != answer.getEquipRecogId()) return;
    swallow_->hideMe();
    // Codes 1 and 2 both count as composed and 101 as lack of material; other codes only lift the
    // touch block.
    if (answer.getOperCode() == 1 || answer.getOperCode() == 2) {
        // Redraws now only if the following level is cached; otherwise the request just sent leads
        // to a redraw in onItemInfo. The sound and the effect do not wait for it.
        if (checkIsNeedToReqToGameServer()) redraw();
        onComposed();
        Audio::getInstance().playEffect("sound/CS7.mp3");
        if (const Ref<Node> success =
                createTimeline_autoRmoveSelf("csb/Animation/hechengchenggong/hechengchenggong.csb")) {
            addChild(success, kSuccessZ);
            OpResultAni_AdjustPosition(*success);
        }
    } else if (answer.getOperCode() == 101) {
        showLessResDialog(piece->getStrengthNeedItemID());
    }
}

void ComposePage::onItemInfo() {
    if (!knowsEntry()) return;
    if (const Ref<ItemInfo> piece = worn()) {
        // The message is not examined, so it may concern another item; nextItemInfo_ is replaced
        // only when the cache really holds the next level.
        if (const Ref<ItemInfo> next = cached(piece->getItemID(), piece->getStrengthLv() + 1))
            nextItemInfo_ = next;
    }
    redraw();
}

// Tells whether a change of this item in the bag matters to one of the page's places, and redraws
// if so. The first match ends the search, so one change causes at most one redraw and one onBagHit
// even if several places use the item.
bool ComposePage::updateView(int itemID) {
    for (const EquipPos position : positions_) {
        const Ref<ItemInfo> piece = player().getWornItem(position);
        // A worn piece is concerned by its material, an empty place by its base item. A place
        // without a base item yields an empty optional, which equals no ID.
        const bool concerns =
            piece ? piece->getStrengthNeedItemID() == itemID
                  : MainPlayerModelEx::getInstance().growth().getConstItemIDByEquipPos(position) == itemID;
        if (!concerns) continue;
        redraw();
        onBagHit();
        return true;
    }
    return false;
}
