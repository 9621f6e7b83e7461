#pragma once

#include <optional>
#include <vector>

#include "app/views/stage/View.h"
#include "protocol/ItemInfo.h"

class ItemInfo;
class Layer_SwallowTouch;
class SM_AckStrengthEquip;

/// What the zodiac and the special-item pages share: a worn piece rises along its line for a material, and
/// an empty position offers its base item. A page names its positions and its current one, and redraws.
class ComposePage : public View {
public:
    /// Redraws when a bag change concerns one of the page's positions; whether it did.
    bool updateView(int itemID);

    /// An empty position whose base item is in the bag, or a worn piece whose next level the bag pays for.
    /// The module switches are for each page to test.
    static bool canCompose(EquipPos position);
    /// The arrow that points at a page's button bobs for ever: up, then down and squashed.
    static void bob(Node& arrow);

protected:
    explicit ComposePage(std::vector<EquipPos> positions) : positions_(std::move(positions)) {}

    virtual EquipPos currentPos() const = 0;
    /// Whether the current entry can be drawn and acted on: its position and base item are known.
    virtual bool knowsEntry() const { return true; }
    /// The race of a material or base cell when the server has not described the item.
    virtual TItemRace fallbackRace(const ItemInfo& base) const = 0;
    virtual void redraw() = 0;
    virtual void onComposed() {}
    virtual void onBagHit() {}

    /// Hears the answers of a composition and the item records.
    void listenFlow();
    /// Wires the two panels of the layout and adds the touch block.
    void bindPanels();
    /// Forgets the next level's record and finds it again; true when it is at hand.
    bool checkIsNeedToReqToGameServer();
    /// The panels of the current position. Those without a record are left empty.
    void refreshUI();

    Ref<ItemInfo> worn() const;
    std::optional<int> baseItem() const;
    const Ref<ItemInfo>& nextItemInfo() const { return nextItemInfo_; }

private:
    void addItemUi(Node& panel, const Ref<ItemInfo>& record, int iconID, int quality,
                   std::optional<int> itemID, TItemRace race, int level) const;
    static void clearItemUi(Node& panel);
    TItemRace materialRace(int itemID) const;
    void drawWorn(const Ref<ItemInfo>& wornPiece);
    void drawEmpty();
    void onUpgradeBtnEvent();
    void onGetBtnEvent() const;
    void onAck(const SM_AckStrengthEquip& answer);
    void onItemInfo();

    std::vector<EquipPos> positions_;
    Ref<ItemInfo> nextItemInfo_;
    Ref<Layer_SwallowTouch> swallow_;
};
