#pragma once

#include <span>

#include "app/views/common/items/ItemFace.h"
#include "protocol/ItemInfo.h"

struct Picture;

inline constexpr Size Widget_ItemIcon_ContentSize{80, 80};

/// One layer of `quickCreateEquipIcon`: left out, `kFromItem`, or a value.
template <class T>
struct IconLayer {
    IconLayer() = default;
    IconLayer(std::nullopt_t) : shown(true) {}
    IconLayer(T given) : shown(true), value(std::move(given)) {}

    bool shown = false;
    std::optional<T> value;
};
inline constexpr std::nullopt_t kFromItem = std::nullopt;

/// `{.quality = kFromItem, .icon = kFromItem, .stars = 4, .itemRace = item->getRace()}`
struct IconOverrides {
    IconLayer<int> quality, icon, count, stars;
    IconLayer<bool> bind;
    /// Decides on the level or rank badge; the item's own race does not.
    TItemRace itemRace = TItemRace::ITEM_RACE_NONE;
    std::optional<int> qualityEx;
    IconLayer<std::vector<int>> rareAttrInfos;
};

/// The standard square item icon, anchored at its centre and filled layer by layer. Each setter makes its
/// layer when it is first needed, and changes it afterwards. The glows are those of `ItemFace`.
class Widget_ItemIcon : public ItemFace {
public:
    Widget_ItemIcon();

    /// Frame, picture, stars and lock, or else what the overrides ask for. Null for no item.
    static Ref<Widget_ItemIcon> quickCreateEquipIcon(const Ref<ItemInfo>& item,
                                                     const std::optional<IconOverrides>& overrides = {},
                                                     bool clickable = false);
    /// Replaces the children of `panel` by the item's icon, in its lower left corner.
    static Widget_ItemIcon& createItemIcon(Node& panel, int itemID, int64_t count = 1,
                                           bool touchEnabled = true, Color countColor = Color::White);

    static std::string getEquipQualityTexturePath(int quality);
    static std::string getEquipIconTexturePath(int picID);
    /// Null when the theme has no such picture.
    static const Picture* getEquipIconSpriteFrame(int picID);

    /// A picture that the theme lacks changes nothing.
    void setEquipQualityBg(int quality);
    void setEquipIcon(int picID);
    /// Shown above 1. The font size counts only for the first count that is shown.
    void setEquipCount(int64_t count, std::optional<float> fontSize = {});
    /// Shows any count. The colour counts only for the first count that is shown.
    void setEquipCountWithColor(int64_t count, Color color = Color::White);
    int64_t getEquipCount() const { return equipCount_.value_or(0); }
    void setEquipStars(int stars);
    void setBindStatus(bool bound);
    void setStrengthen(int level);
    void setSpecialItemLv(int level);
    void setZodiacLv(int level);
    void setEquipRank(int rank);
    /// Only for a race whose stage shows.
    void setEquipRankByRaceAndRankLv(TItemRace race, int rank);
    void setRareAttr(std::span<const int> grades);
    void setSpecialEffect(int qualityEx);

    /// Tags the icon with the item, and lets a tap open its tooltip beside the worn piece.
    void showTooltipOnTap(int itemID);

protected:
    Ref<Node> cloneSelf() const override;

private:
    void showCount(int64_t count, bool shown);
    void showBadge(std::string_view layer, int number, bool shown = true);
    void showRaceBadge(TItemRace race, const ItemInfo& item);
    void onClick_prop();

    std::optional<int64_t> equipCount_;
    int itemID_ = 0;
};

/// Picture, rank, stars and rare marks of an item, on its frame if asked. Null for no item.
Ref<Widget_ItemIcon> game_getEquipIcon(const Ref<ItemInfo>& item, bool showQualityBg);
Ref<Widget_ItemIcon> game_getEquipIconEx(int iconID, int quality, int stars, bool showQualityBg,
                                         TItemRace race, int rank, std::span<const int> rareGrades = {});
/// Frame, picture and count.
Ref<Widget_ItemIcon> game_getEquipView(int iconID, int quality, int64_t count);
