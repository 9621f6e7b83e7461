#pragma once

#include "app/models/EquipmentAdvisor.h"
#include "app/views/common/items/ItemFace.h"
#include "protocol/ItemInfo.h"

/// The numbers are those of the layouts. A name hangs below the cell's box.
enum class ItemCellStyle {
    Reward = 1,
    HeroBag = 2,  // adds the compose flag, the arrow and the recommendation
    Small = 3,    // 60 points; the others have 80
    Bag = 4,      // as HeroBag, and `update` also follows stars and limit
    Named = 5,
    SmallNamed = 6,  // 70 points
};

/// What an item cell shows.
struct ItemBriefInfo {
    /// All that the record itself tells: not the job, the glow, or the judgements of the player model.
    static ItemBriefInfo of(const Ref<ItemInfo>& item, ItemCellStyle style = ItemCellStyle::Reward);
    /// With those judgements and the job mark, as the bag shows a piece.
    static ItemBriefInfo inBag(const Ref<ItemInfo>& item);

    ItemCellStyle style = ItemCellStyle::Reward;
    int iconID = 0;
    int qualityLv = 0;
    int64_t count = 0;
    bool isBind = false;
    std::string name;
    bool isHaveEffect = false;
    bool isCanCompose = false;
    int starNum = 0;
    /// The expiry time; 0 for none.
    int64_t isLimit = 0;
    Job job = Job::JOB_NONE;
    ItemVerdict compCombat = ItemVerdict::None;
    bool isRecommend = false;
    TItemRace itemRace = TItemRace::ITEM_RACE_NONE;
    std::optional<int> strengthlv;
    int equipRank = 0;
    /// Of a wild weapon.
    int pileCount = 0;
    std::vector<int> rareAttrInfos;
};

/// An item's frame and picture with the marks that a list of items needs, anchored at its lower left corner.
/// A mark exists as a node only once it has been shown.
///
///     slot.add<ItemBriefInfoView>(ItemBriefInfo::of(item)).centerInParent();
class ItemBriefInfoView : public Node {
public:
    explicit ItemBriefInfoView(ItemBriefInfo info);

    const ItemBriefInfo& info() const { return info_; }
    /// Values of another style are ignored. The glows stay as they are.
    void update(ItemBriefInfo info);

    void updateCompCombatInfo(ItemVerdict verdict);
    void updateRecommendInfo(bool recommended);
    void updateLimitInfo(int64_t expireTime);
    void updateItemCountInfo(int64_t count);
    void updateComposeInfo(bool canCompose);
    /// The same grades in another order change nothing.
    void updateItemRareAttr(std::vector<int> grades);

    /// See `ItemFace`.
    void updateItemEffect(int quality, int threshold = ItemFace::kGlowThreshold) {
        face_->updateItemEffect(quality, threshold);
    }
    void updateItemEffectExtend(std::optional<int> effect, int quality) {
        face_->updateItemEffectExtend(effect, quality);
    }
    void updateItemEffectNew(int effect) { face_->updateItemEffectNew(effect); }

private:
    /// What differs from item to item in every style, and is cheap to redraw.
    void refreshMarks();
    void refreshFrame();
    void refreshPicture();
    void refreshCount();
    void refreshLock();
    void refreshLvUi();
    void refreshEquipRankUi();
    void refreshName();
    void refreshRareMarks();
    void updateStarInfo();

    ItemBriefInfo info_;
    Ref<ItemFace> face_;
};
