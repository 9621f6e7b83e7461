#pragma once

#include <vector>

#include "app/views/stage/View.h"
#include "protocol/ItemInfo.h"

class ListView;
struct GemSlotInfo;

/// The gem window's first tab: the slots on the left, the chosen slot's gem on the right. It draws from the
/// gem model, which redraws it as slot contents arrive.
class Widget_Gem_Mountiong : public View {
public:
    /// Rebuilds the list of slots.
    void refreshItems();
    /// Redraws the slot's row, and the detail when it is chosen.
    void refresh(int pos);

    void onSelectItem(int row);
    int getSelectIndex() const { return selIndex_; }

    struct Slot {
        const GemSlotInfo* content = nullptr;
        /// Of the mounted gem; null for an empty slot.
        Ref<ItemInfo> item;
    };
    Slot getSlotInfo(int row) const;

    /// The lines of a gem's abilities, as the attribute text shows them.
    static std::string attributeText(const ItemInfo& gem);

protected:
    void onEnter() override;
    void onExit() override;

private:
    Node* rowNode(int row) const;
    void refreshItemInfo(int row);
    void refreshDetailInfo(int row);
    void onUpdate_hasNew();
    void onItemInfoMsg(const ItemInfo& reply);

    void openStatList() const;
    void openActivation();
    void onActionButton() const;

    /// The chosen row, -1 until the first choice. Rows and positions are the same numbers.
    int selIndex_ = -1;
    std::vector<int> indexInfo_;
};
