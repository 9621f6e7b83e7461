/*
 * Draws an item cell from a set of plain values: a frame, a picture and marks that are shown or
 * hidden by name on the face chosen by the style. The constructor draws everything once.
 * Afterwards `update` compares the new values with those held and redraws picture, frame, count
 * and stars only on a change, while the marks of `refreshMarks` are redrawn each time. The refresh
 * methods draw from `info_`, so new values must be stored there before they run.
 */
#include "app/views/common/items/ItemBriefInfoView.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/Const.h"
#include "app/Format.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/common/items/ItemPictures.h"
#include "base/Math.h"
#include "core/GameItemHelper.h"
#include "engine/text/AtlasLabel.h"
#include "engine/text/Label.h"
#include "engine/widgets/Sprite.h"

namespace {

constexpr int kItemGlowTag = 1002;
constexpr int kItemGlowZOrder = 5;
constexpr float kRecommendLeftX = 13, kRecommendRightX = 68;

// Relies on the careers being consecutive from warrior to taoist; a value outside that range gets
// no job mark.
bool isCareer(Job job) {
    return job >= Job::JOB_WARRIOR && job <= Job::JOB_TAOIST;
}

}  // namespace

ItemBriefInfo ItemBriefInfo::of(const Ref<ItemInfo>& item, ItemCellStyle style) {
    return {.style = style,
            .iconID = item->getIconID(),
            .qualityLv = item->getQuality(),
            .count = item->getPileCount(),
            .isBind = item->isBound(),
            .name = item->getName(),
            .starNum = item->getStarNum(),
            .isLimit = item->getExpireTime(),
            .itemRace = item->getRace(),
            .strengthlv = item->getStrengthLv(),
            .equipRank = item->getEquipRank(),
            .rareAttrInfos = GameItemHelper::game_getEquipAllRandomAbilityQualityLvs(item)};
}

ItemBriefInfo ItemBriefInfo::inBag(const Ref<ItemInfo>& item) {
    const EquipmentAdvisor& advisor = MainPlayerModelEx::getInstance().equipment();
    ItemBriefInfo info = of(item, ItemCellStyle::Bag);
    // Only ordinary equipment carries its job into the cell; for other races the field keeps its
    // default.
    if (info.itemRace == TItemRace::ITEM_RACE_NORMALEQUIP) info.job = item->getNeedJob();
    info.isCanCompose = advisor.canCompose(item);
    info.compCombat = advisor.compItemCombatScore(item);
    info.isRecommend = advisor.isRecommendItem(item);
    return info;
}

ItemBriefInfoView::ItemBriefInfoView(ItemBriefInfo info)
    : info_(std::move(info)),
      face_(make<ItemFace>(fmt::format("common/ItemBriefInfo{}", toInt(info_.style)))) {
    // The box is a square of the face's scaled width, whatever the face's height: 100 wide at a
    // scale of 0.8 gives 80 by 80.
    const float side = face_->getContentSize().width * face_->getScaleX();
    Node::setContentSize({side, side});
    addChild(face_);

    refreshFrame();
    refreshPicture();
    refreshCount();
    refreshMarks();
    updateStarInfo();
    refreshRareMarks();
    updateComposeInfo(info_.isCanCompose);
    updateLimitInfo(info_.isLimit);
    if (info_.isHaveEffect) {
        face_->replaceAnimation("csb/Animation/daojuliuguang/daojuliuguang.csb", kItemGlowZOrder,
                                kItemGlowTag);
    }
}

void ItemBriefInfoView::update(ItemBriefInfo info) {
    // The face was loaded for the style given at construction, so values meant for another layout
    // are dropped whole.
    if (info.style != info_.style) return;
    // The new values go in first because the refresh methods read them from `info_`; the old ones
    // are kept aside to tell what changed.
    const ItemBriefInfo former = std::exchange(info_, std::move(info));
    const bool inBag = info_.style == ItemCellStyle::Bag;
    // Outside the bag the old stars and expiry are put back, so the comparison below sees no
    // change in them: a cell with 3 stars keeps 3 even if the new values say 5.
    if (!inBag) {
        info_.starNum = former.starNum;
        info_.isLimit = former.isLimit;
    }

    if (info_.iconID != former.iconID) refreshPicture();
    if (info_.qualityLv != former.qualityLv) refreshFrame();
    if (info_.count != former.count) refreshCount();
    if (info_.starNum != former.starNum) updateStarInfo();
    refreshMarks();
    updateComposeInfo(info_.isCanCompose);
    updateLimitInfo(info_.isLimit);
    // `updateItemRareAttr` compares its argument with the grades in `info_`, so the old ones are
    // put back and the new ones handed over. Without the swap it would compare the new list with
    // itself and never redraw.
    updateItemRareAttr(std::exchange(info_.rareAttrInfos, former.rareAttrInfos));
}

void ItemBriefInfoView::updateCompCombatInfo(ItemVerdict verdict) {
    info_.compCombat = verdict;
    // Only a better piece shows the mark; the other verdicts are stored but hide it.
    face_->show("img_comp", verdict == ItemVerdict::Better);
}

void ItemBriefInfoView::updateRecommendInfo(bool recommended) {
    info_.isRecommend = recommended;
    if (Node* mark = face_->show("img_recommend", recommended)) {
        // Placed at each showing, since an update can turn the same cell from one race to another.
        mark->setPositionX(GameItemHelper::game_isSpecEquip(info_.itemRace) ? kRecommendLeftX
                                                                            : kRecommendRightX);
    }
}

void ItemBriefInfoView::updateLimitInfo(int64_t expireTime) {
    info_.isLimit = expireTime;
    face_->show("image_limit", expireTime > 0);
}

void ItemBriefInfoView::updateItemCountInfo(int64_t count) {
    if (std::exchange(info_.count, count) != count) refreshCount();
}

void ItemBriefInfoView::updateComposeInfo(bool canCompose) {
    info_.isCanCompose = canCompose;
    face_->show("Image_ComposeFlag", canCompose);
}

void ItemBriefInfoView::updateItemRareAttr(std::vector<int> grades) {
    // Grades 3, 1 after 1, 3 count as unchanged, and the stored order stays 1, 3.
    if (std::ranges::is_permutation(grades, info_.rareAttrInfos)) return;
    info_.rareAttrInfos = std::move(grades);
    refreshRareMarks();
}

void ItemBriefInfoView::refreshMarks() {
    refreshLock();
    refreshLvUi();
    refreshEquipRankUi();
    refreshName();
    updateCompCombatInfo(info_.compCombat);
    updateRecommendInfo(info_.isRecommend);
    face_->showWildWeaponPileCount(info_.itemRace == TItemRace::ITEM_RACE_WILD_WEAPON ? info_.pileCount : 0);
}

void ItemBriefInfoView::refreshFrame() {
    face_->show<Sprite>("Image_Quality")->setPicture(qualityFramePicture(info_.qualityLv));
}

void ItemBriefInfoView::refreshPicture() {
    face_->show<Sprite>("Image_ItemIcon")->setPicture(itemPicture(info_.iconID));
}

void ItemBriefInfoView::refreshCount() {
    // A single piece shows no number, and a caller can set the count to 0 to keep the number away.
    if (auto* label = face_->show<Label>("Text_ItemCnt", info_.count > 1)) {
        label->setString(game_convertCount(info_.count));
    }
}

void ItemBriefInfoView::refreshLock() {
    // Both marks share one sprite, and binding wins: a bound piece with a job shows the lock, not
    // the job.
    if (auto* mark = face_->show<Sprite>("Image_Lock", info_.isBind || isCareer(info_.job))) {
        mark->setPicture(info_.isBind ? "ui_common_lock_1.png"
                                      : fmt::format("ui_common_hero_job_{}.png", toInt(info_.job)));
    }
}

void ItemBriefInfoView::refreshLvUi() {
    Node* badge =
        face_->show("Panel_Lv", info_.strengthlv && GameItemHelper::game_isSpecEquip(info_.itemRace));
    if (!badge) return;
    // A level of 0 is shown, and stored, as 1; only a missing level or another race hides the
    // badge.
    info_.strengthlv = std::max(*info_.strengthlv, 1);
    badge->find<AtlasLabel>("txt_lv").setNumber(*info_.strengthlv);
    badge->find<Sprite>("Image_1").setPicture(GameItemHelper::game_isZodiacEquip(info_.itemRace)
                                                  ? "ui_common_label_shenxiao.png"
                                                  : "ui_common_label_qiwu.png");
}

void ItemBriefInfoView::refreshEquipRankUi() {
    const bool ranked = info_.equipRank > 0 && GameItemHelper::game_isShowEquipStage(info_.itemRace);
    if (Node* badge = face_->show("Panel_EquipRank", ranked)) {
        badge->find<AtlasLabel>("txt_lv").setNumber(info_.equipRank);
    }
}

void ItemBriefInfoView::refreshName() {
    if (auto* label = face_->show<Label>("Text_ItemName", !info_.name.empty())) {
        label->setString(info_.name);
        // The colour depends on the quality too, so the name must be redrawn even when its text is
        // the same.
        label->setTextColor(EquipColor(info_.qualityLv));
    }
}

void ItemBriefInfoView::refreshRareMarks() {
    if (Node* row = face_->show("panel_rare", !info_.rareAttrInfos.empty())) {
        showRareMarks(*row, info_.rareAttrInfos);
    }
}

void ItemBriefInfoView::updateStarInfo() {
    if (Node* row = face_->show("Panel_StarInfo", info_.starNum > 0)) showStarRow(*row, info_.starNum);
}
