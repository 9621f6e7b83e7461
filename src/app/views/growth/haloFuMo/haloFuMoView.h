#pragma once

#include <optional>
#include <vector>

#include "app/views/growth/haloFuMo/HaloEnchantRules.h"
#include "app/views/stage/Window.h"

/// The halo enchanting window, opened from an enchant gem in the bag: the worn halo's slots on the left, the
/// placed gem and its pool on the right. An ability created from the gem stays pending, also on the server,
/// until it is saved over the chosen slot or given up.
class haloFuMoView : public Window {
public:
    explicit haloFuMoView(int itemID);

    /// Places a gem of that item: asks the server for the state with it.
    void queryInfo(int itemID);

protected:
    void onOpen() override;

private:
    using Ability = HaloEnchantRules::Ability;

    void onRecvJsonMsg(FuncID function, const Json& reply);
    void showQuery(const Json& reply);
    void showGem(const Json& reply);
    void showHalo(const Json& reply);
    void showSlots(int unlocked);
    void showChoice();
    void showResult();
    void onEnchant();
    void onGemTapped();
    void onSave();
    void onGiveUp();
    void chooseRow(int index);
    void askUnlock();
    std::string textOf(const Ability& ability) const;

    int selItemId_;
    int64_t ballRecogID_ = 0;
    std::vector<Ability> curRandomABList_;
    std::optional<Ability> createAbility_;
    Json allAbilityInfo_ = Json::array();
    Json ballRandomABInfo_ = Json::array();
    /// The ability that each shown slot row carries, by row from 0.
    std::vector<AllTAbility> rowAbilities_;
    AllTAbility targAbilityID_{};
    int selIndex_ = 1;
    int maxRandomABNum_ = 0;
    int unlockNeedYB_ = 0;
    bool isHaveCreate_ = false;
    bool isCanClick_ = true;
};
