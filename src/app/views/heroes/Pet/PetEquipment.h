#pragma once

#include <map>
#include <optional>

#include "app/views/stage/View.h"
#include "core/player/ItemList.h"

class ItemDetailInfoView;
class ItemGrid;
class Message;
struct GridCell;

/// The chosen pet's four equipment slots, the pet bag (the player's pet equipment in four pages of 16, in an
/// order of its own), the six ability rows and the pet-count bonus. An unseen child of the main page, whose
/// nodes it draws; details open over `screen`.
class PetEquipment : public View {
public:
    explicit PetEquipment(Node& screen) : screen_(screen) {}

    static constexpr int kBagCells = 64;

    void updateSlots(int petID, int bestQuality);
    void updatePetBagInfo();
    /// True when the message concerned a piece of pet equipment.
    bool onBagMessage(ServerMsgID id, const Ref<Message>& message, int petID);
    /// Asks for the pet's abilities at its level and, below the top, the next.
    void sendMsgToServerForAttr(int petID) const;
    void updateCurPetAbility(const Json& reply, int petID);

protected:
    void onEnter() override;

private:
    Node& page() const { return *getParent(); }
    void initPetBag();
    GridCell cellAt(int pos) const;
    void displayBagItem(const Ref<ItemInfo>& item);
    bool onMainPlayerBagItemAdd(const Ref<ItemInfo>& item);
    bool onMainPlayerBagItemUpdate(const Ref<ItemInfo>& item);
    bool onMainPlayerBagItemDel(int64_t recogID);
    bool onMainPlayerBagItemChange(int64_t recogID);
    bool isBetter(const ItemInfo& piece) const;
    void onSlotTouched(int slot);
    void onPetBagItemClicked(int pos, const Ref<ItemInfo>& item);
    void showWorn(const Ref<ItemInfo>& worn) const;
    void requestWorn(int itemID);
    void onItemInfoMsg(const ItemInfo& reply);
    void onPetBagTidyUpButtonClicked();
    void onPetBagComposeButtonClicked() const;
    void showBonus() const;
    void showPage();

    Weak<Node> screen_;
    Weak<ItemGrid> grid_;
    Weak<ItemDetailInfoView> bagDetail_;
    ItemList bag_;
    std::map<int, Ref<ItemInfo>> worn_;
    /// The worn piece whose full record was asked for, and the listener that waits for it.
    std::optional<int> awaited_;
    Handle itemInfoListener_;
    int petID_ = 0;
    int selectedSlot_ = 0;
    int bestQuality_ = 1;
};
