#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/views/common/doll/DollSlots.h"
#include "app/views/common/doll/RoleFigure.h"
#include "app/views/common/items/ItemDetailRequest.h"
#include "app/views/stage/Window.h"
#include "app/views/stage/WorldCover.h"
#include "protocol/FrameID.h"
#include "protocol/messages/Social.h"

/// Another player's worn equipment on the three pages of a paper doll, with his figure, gems,
/// strengthening, set glows, guild and the levels of his meridians, fate, inner strength and membership.
/// While it is open, the item details count his set pieces.
class PlayerEquipInfoView : public Window, public ObservedEquipment {
public:
    /// The screen that opened last, while it is open.
    static PlayerEquipInfoView* getInstance();

    explicit PlayerEquipInfoView(Ref<SM_PlayerEquipCheck> payload);

    Ref<const EquipList> equipListObj() const override;

    /// "9 级" below 10, "2 重" for 25.
    static std::string meridianLevel(int level);
    /// One line for each ability that the list gives, in the order of the bonus list.
    static std::vector<std::string> abilityLines(const Json& abilities);

protected:
    void onOpen() override;
    void onClose() override;

private:
    struct AbilityRow {
        std::string heading;
        Json abilities;
    };

    void showHeader();
    void showSlots();
    void showFigure();
    void onGems(const Json& gems);
    void onFashion(const Json& wearing);
    void onExtended(const Json& info);
    void onItemInfo(const ItemInfo& item);
    void openDetail(const Ref<ItemInfo>& item) const;
    void showPage(RoleInfoPageType page);
    void onPageButton();
    void addAbilityRows(const Json& info);
    void showBubble(const Node& row, const AbilityRow& ability);
    void showStrengthening(const Json& levels);

    Ref<SM_PlayerEquipCheck> payload_;
    DollSlots slots_;
    Ref<RoleFigure> figure_;
    FigureLook look_;
    RoleInfoPageType page_ = RoleInfoPageType::RoleInfoPage_Equip;
    std::map<EquipPos, int> gemFlags_;
    std::map<EquipPos, int> gemIDs_;
    /// The gem whose item was asked for last.
    std::optional<int> askedGem_;
    std::optional<EquipPos> askedGemSlot_;
    int freeviplv_ = 0;
    std::vector<AbilityRow> abilityRows_;
    CoverMark cover_;
};
