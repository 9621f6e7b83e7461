/*
 * Works out which pieces of an item's set count as worn and which bonus texts that lights, then
 * writes both into the suit block of the detail view. `SuitDetail::of` picks one of two fillers by
 * race: zodiac and special sets compare slots and strength levels, equipment suits compare item
 * IDs, higher suits included. Each filler completes `pieces` before it makes the bonuses, because
 * `wornCount` counts that list.
 */
#include "app/views/common/items/SuitDetail.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/Const.h"
#include "app/Features.h"
#include "app/conf/conf_suitDesc.h"
#include "app/models/EquipmentAdvisor.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/common/items/ItemDetailRequest.h"
#include "app/views/common/items/ItemPictures.h"
#include "base/Text.h"
#include "core/GameItemHelper.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "engine/text/RichText.h"

namespace {

constexpr size_t kPieceLabels = 12;
// Pieces worn that light the first bonus, and that light all of them.
constexpr int kHalfSuit = 4, kWholeSuit = 8;

// An observed player's equipment comes first; without one, or when it has no list, the main
// player's is used.
Ref<const EquipList> ownersEquipment() {
    const auto* observed = Features::getInstance().find<ObservedEquipment>();
    const Ref<const EquipList> list = observed ? observed->equipListObj() : nullptr;
    return list ? list : MainPlayerModel::getInstance().getEquipList();
}

/// A zodiac or special set, whose pieces count only from the level at which the shown piece's tier begins.
void fillLevelledSuit(SuitDetail& detail, const ItemInfo& item, const std::vector<int>& pieceIDs) {
    const bool zodiac = GameItemHelper::game_isZodiacEquip(item.getRace());
    const LevelledSuit suit = zodiac ? LevelledSuit::Zodiac : LevelledSuit::SpecialItem;
    // Without a tier no piece counts and `bonuses` stays empty, but the slots are still listed.
    const std::optional<SuitTier> tier = conf_suitDesc::tierOf(suit, item.getStrengthLv());
    const Ref<const EquipList> equipment = ownersEquipment();

    for (const EquipPos slot : zodiac ? SuitPos_Zodiac : SuitPos_SpecialItem) {
        // The number of pieces so far is also the slot's place in the suit's IDs, so every slot
        // must push one piece, worn or not.
        const size_t index = detail.pieces.size();
        const Ref<ItemInfo> worn = equipment->getItemInfoWithPos(slot);
        // The floor itself is excluded: with a floor of 10, strength 10 does not count and 11
        // does. A floor of 0 skips the test, so strength 0 counts too.
        const bool counts = tier && worn && (tier->floor == 0 || worn->getStrengthLv() > tier->floor) &&
                            index < pieceIDs.size() && worn->getItemID() == pieceIDs[index];
        detail.pieces.push_back({conf_equipPos(slot), counts});
    }
    if (tier) detail.bonuses = conf_suitDesc::bonusTexts(suit, *tier, item.getNeedJob(), detail.wornCount());
}

// A map in the request is the only source when present: a slot it lacks gives 0 and does not fall
// back to the main player's equipment.
int wornItemID(const ItemDetailRequest& request, EquipPos slot) {
    if (request.equipItemIDVec) {
        const auto found = request.equipItemIDVec->find(slot);
        return found == request.equipItemIDVec->end() ? 0 : found->second;
    }
    const Ref<ItemInfo> worn = MainPlayerModel::getInstance().getWornItem(slot);
    return worn ? worn->getItemID() : 0;
}

/// The shown suit and, for a wearer of its job, the higher ones, whose pieces stand in for its own.
std::vector<Ref<SuitInfo>> suitsThatCount(const ItemDetailRequest& request, const Ref<SuitInfo>& shown) {
    const Job job = request.job == Job::JOB_NONE ? MainPlayerModel::getInstance().getCareer() : request.job;
    std::vector<Ref<SuitInfo>> suits;
    if (job == request.itemInfo->getNeedJob()) {
        suits = MainPlayerModelEx::getInstance().equipment().getSeriseAllSuitConfigInfo({}, job);
        // Keeps only greater suit IDs, so the shown suit is not in the list twice once it is
        // appended below. With suit 3 shown out of 1 to 5, the result is 4, 5, 3.
        std::erase_if(suits,
                      [&](const Ref<SuitInfo>& suit) { return suit->getSuitID() <= shown->getSuitID(); });
    }
    suits.push_back(shown);
    return suits;
}

void fillEquipmentSuit(SuitDetail& detail, const ItemDetailRequest& request, const Ref<SuitInfo>& suit) {
    const std::vector<Ref<SuitInfo>> counting = suitsThatCount(request, suit);
    const std::vector<int> pieceIDs = suit->getSuitItemIDs();
    for (size_t k = 0; k < std::min(pieceIDs.size(), SuitEquipPosList.size()); ++k) {
        const int wornID = wornItemID(request, SuitEquipPosList[k]);
        const bool counts = std::ranges::any_of(counting, [&](const Ref<SuitInfo>& other) {
            const std::vector<int> ids = other->getSuitItemIDs();
            return k < ids.size() && ids[k] == wornID;
        });
        // The name is that of the shown suit's piece, even when a higher suit's piece in the slot
        // makes it count.
        detail.pieces.push_back({itemNameOf(pieceIDs[k]), counts});
    }

    const std::vector<std::string> active = stringSplit(suit->getSuitActPropDesc(), "|");
    detail.bonuses = stringSplit(suit->getSuitNonactPropDesc(), "|");
    const int worn = detail.wornCount();
    // With 3 pieces worn nothing is lit, with 5 the first text, with 8 every active text.
    const size_t lit = worn >= kWholeSuit ? active.size() : worn >= kHalfSuit ? 1 : 0;
    // Lit texts overwrite the unlit ones at the same index. The smallest of the three sizes keeps
    // the copy inside both lists: 2 active and 3 unlit texts at 8 pieces leave the third unlit.
    std::copy_n(active.begin(), std::min({lit, active.size(), detail.bonuses.size()}),
                detail.bonuses.begin());
}

}  // namespace

// `request.itemInfo` must be set, as it is dereferenced at once.
std::optional<SuitDetail> SuitDetail::of(const ItemDetailRequest& request) {
    const ItemInfo& item = *request.itemInfo;
    const Ref<SuitInfo> suit = LocalDataManager::getInstance().getSuitInfo(item.getSuitID());
    if (!suit) return std::nullopt;

    SuitDetail detail{.name = suit->getSuitName()};
    if (GameItemHelper::game_isSpecEquip(item.getRace())) {
        fillLevelledSuit(detail, item, suit->getSuitItemIDs());
    } else if (item.getRace() == TItemRace::ITEM_RACE_SUITEQUIP) {
        fillEquipmentSuit(detail, request, suit);
    } else {
        return std::nullopt;
    }
    return detail;
}

int SuitDetail::wornCount() const {
    return static_cast<int>(std::ranges::count(pieces, true, &Piece::worn));
}

void showItemSuitDetailInfo(Node& panel, const ItemDetailRequest& request) {
    const std::optional<SuitDetail> detail = SuitDetail::of(request);
    if (!detail) return panel.removeFromParent();

    panel.find<Label>("Text_SuitName").setString(detail->name);
    // Labels count from 1, pieces from 0. Labels without a piece are hidden, and pieces past the
    // twelfth have no label.
    for (size_t i = 0; i < kPieceLabels; ++i) {
        auto& label = panel.find<Label>(fmt::format("Text_EquipName{}", i + 1));
        label.setVisible(i < detail->pieces.size());
        if (!label.isVisible()) continue;
        label.setString(detail->pieces[i].name);
        label.setTextColor(detail->pieces[i].worn ? GameColorDefine::Green_1 : GameColorDefine::Gray);
    }
    panel.find<RichText>("Panel_SuitIAttrDetail").setString(join(detail->bonuses, "</br>"));
}
