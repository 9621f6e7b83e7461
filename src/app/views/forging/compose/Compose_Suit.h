#pragma once

#include <optional>
#include <vector>

#include "app/views/stage/View.h"
#include "protocol/ItemInfo.h"

/// The compose window's second page: the eight suit positions, the chosen piece's next set with its price and
/// level gate, and how far each set of the career is lit.
class Compose_Suit : public View {
public:
    static bool isShowRedPoint(EquipPos position);
    /// The first recipe that raises the item; absent at the top of its line.
    static Json getSuitConfig(int itemID);
    /// The texts of a set for so many counted pieces: four and eight light its two parts.
    static std::pair<std::string, std::string> suitTexts(const std::string& active,
                                                         const std::string& inactive, int count);

    int selected() const { return selIndex_; }
    const std::vector<EquipPos>& rows() const { return rows_; }

protected:
    void onEnter() override;

private:
    void reLoadData(std::optional<int> kept = {});
    bool refreshEquipItem(Node& row, EquipPos position);
    void onSelectItem(int index, bool force);
    void refreshEquipDetailInfo();
    void showWorn(const ItemInfo& piece, EquipPos position);
    void showEmpty(EquipPos position);
    void checkNeedLevel(int itemID);
    void updateCostItem(const Json& recipe);
    void showBaseAbility(int itemID);
    void updateSuitAttr();
    void onButton();
    void addGlow(int quality);

    enum class Action { Upgrade, Wear, Fetch };
    void setAction(Action action);

    std::vector<EquipPos> rows_;
    int selIndex_ = -1;
    bool firstFill_ = true;
    /// The bag's piece that "立即穿戴" puts on.
    int wearItemID_ = 0;
    Action action_ = Action::Upgrade;
};
