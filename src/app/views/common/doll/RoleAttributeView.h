#pragma once

#include "app/views/common/doll/DollSlots.h"
#include "app/views/common/doll/ModuleGates.h"
#include "app/views/common/doll/RoleFigure.h"
#include "app/views/stage/View.h"
#include "protocol/FrameID.h"

class LM_EquipChanged;
class SM_IntValueChanged;

/// The player's paper doll, 440 by 496 points: the figure among its slots, on an equipment, a zodiac and a
/// suit page. It follows what is worn. A doll of anybody else is a `RoleFigure` and `DollSlots` on the layout
/// "doll/Pages".
class RoleAttributeView : public View {
public:
    static constexpr const char* kOwnLayout = "csb/RoleInfo1.csb";
    /// Shows the zodiac page only.
    static constexpr const char* kComposeLayout = "csb/Zodiac_RoleInfo.csb";

    /// With `selectsZodiac`, a tap on a zodiac slot chooses it instead of opening its piece.
    explicit RoleAttributeView(RoleInfoPageType page = RoleInfoPageType::RoleInfoPage_Equip,
                               bool selectsZodiac = false, std::string layout = kOwnLayout);

    /// Redraws one cell from what is worn now.
    void updateEquipUi(EquipPos position) const;
    /// While choosing, lights the red dot of each zodiac slot for which `isShowRedPoint` holds.
    void setRedPointTest(Callback<bool(EquipPos)> isShowRedPoint) {
        isShowRedPoint_ = std::move(isShowRedPoint);
    }
    void checkIsRedPoint() const;

protected:
    void onEnter() override;

private:
    bool hasPages() const { return layout_ != kComposeLayout; }
    void listen();
    void showHeader() const;
    void buildSlots();
    void showFigure() const;
    void showLocks() const;
    void onEmptySlotTapped(EquipPos position) const;

    void bindPageButtons();
    void enablePageButtons() const;
    void showPage(RoleInfoPageType page);
    void onPageButton();
    void openSubPage(RoleInfoPageType page);

    void onPutOn(const LM_EquipChanged& change);
    void onEquipChanged(const LM_EquipChanged& change) const;
    void intValueChanged(const SM_IntValueChanged& change) const;
    void moveSelection(EquipPos position);

    RoleInfoPageType page_;
    bool selectsZodiac_;
    std::string layout_;
    Callback<bool(EquipPos)> isShowRedPoint_;
    Ref<RoleFigure> figure_;
    Ref<Node> selection_;
    DollSlots slots_;
    ModuleGates gates_;
};
