#pragma once

#include <array>

#include "app/views/stage/Window.h"

class Message;
class PetDetail;
class PetEquipment;
class PetFeeding;
class TabButton;

/// The pet screen (战灵): the pets and the chosen one with its growth or the pet bag, and the foster and
/// adopt pages. A thin owner: the list and detail, the feeding and the equipment are parts of their own,
/// which it tells what the pet replies and the bag messages change, in the order that they need.
class PetView : public Window {
public:
    PetView();

    enum Tab { Pets = 1, Equipment, Foster, Adopt };
    Tab selectedTab() const { return tab_; }
    /// The pet whose detail is shown, 0 for none.
    int selectedPet() const;

protected:
    void onOpen() override;

private:
    void buildTabs();
    void onTabClicked(Tab tab);
    void onRecvJsonMsg(FuncID function, const Json& data);
    void onBagMessage(ServerMsgID id, const Ref<Message>& message);
    /// The list, then the detail of the chosen pet.
    void refresh();
    void updatePetDetailInfo();
    void onPetChosen();
    void updatePetEquipRedPoint();
    void updateHotDots(const Json& hot);

    Weak<PetDetail> detail_;
    Weak<PetFeeding> feeding_;
    Weak<PetEquipment> equipment_;
    std::array<Weak<TabButton>, 4> tabs_;
    Tab tab_ = Pets;
    bool fosterMade_ = false;
    bool adoptMade_ = false;
};
