#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Json.h"
#include "protocol/UiEnums.h"

/// The choices of a drop-down setting: texts, and at the same positions item ids or levels.
class SettingConfig {
public:
    const std::vector<std::string>& getOptionDescVec() const { return texts_; }
    const std::vector<int>& getOptionValueVec() const { return values_; }

private:
    friend class LocalSettingMgr;
    std::vector<std::string> texts_;
    std::vector<int> values_;
};

/// The player's settings, kept on the device. Defaults and option sets stand in res/data/settings.json. A
/// setting has a switch and may have a threshold and a choice; each is reached by its type, and those that
/// the game reads also have a name.
class LocalSettingMgr : public Object {
public:
    using Type = ELocalSettingType;
    using enum ELocalSettingType;
    static constexpr int kMaxPercent = 99;

    static LocalSettingMgr& getInstance();

    LocalSettingMgr();

    /// A change posts the local message of the switch, where it has one.
    bool getIsSelected(Type type) const;
    void setSelected(bool value, Type type);

    /// The health or mana below which the setting acts, from 0 to `kMaxPercent`.
    int getPercent(Type type) const;
    void setPercent(Type type, int percent);

    SettingConfig getSettingConfig(Type type) const;
    /// A position in the option set; one outside it is ignored. The choice of a HUD button's item posts
    /// `LM_MANUAL_USE_DRUG_CHANGED` or `LM_MANUAL_USE_TELEPORT_ITEM_CHANGED`.
    int getDropDownListIndex(Type type) const;
    void setDropDownListIndex(Type type, int index);
    /// The item id or level at the chosen position.
    int getChosenValue(Type type) const;

    bool getIsShowPlayerName() const { return getIsSelected(eLocalSetting_showPlayerName); }
    bool getIsShowOtherPlayer() const { return getIsSelected(eLocalSetting_showOtherPlayer); }
    bool getIsShowHero() const { return getIsSelected(eLocalSetting_showHero); }
    bool getIsShowMonsterName() const { return getIsSelected(eLocalSetting_showMonsterName); }
    bool getIsShowDamageLabel() const { return getIsSelected(eLocalSetting_showDamageEffect); }
    bool getIsShowTitle() const { return getIsSelected(eLocalSetting_showTitle); }
    bool getIsOpenSoundEffect() const { return getIsSelected(eLocalSetting_openSoundEffect); }
    bool getIsOpenMusic() const { return getIsSelected(eLocalSetting_openMusic); }
    bool getIsRefuseToAddFirend() const { return getIsSelected(eLocalSetting_friendUP); }
    bool getIsAutoBuyHeroStone() const { return getIsSelected(eLocalSetting_autoBuyHeroStone); }
    bool getIsAutoUseHPDrug() const { return getIsSelected(eLocalSetting_autoUseHPDrug); }
    int getAutoUseHPDrugHPPercent() const { return getPercent(eLocalSetting_autoUseHPDrug); }
    int getManualUseHPDrugItemID() const { return getChosenValue(eLocalSetting_manualUseHPDrug); }
    int getManualUseTeleportItemID() const { return getChosenValue(eLocalSetting_manualUseTeleportItem); }

    // Switches that have no type.
    bool getIsAllowTeamUp() const;
    void setIsAllowTeamUp(bool on);
    bool getIsAutoUseHeroStone() const;
    void setIsAutoUseHeroStone(bool on);
    bool getIsAutoFillInSecureAndLuckyItem() const;
    void setIsAutoFillInSecureAndLuckyItem(bool on);
    bool getIsMagicAutoUse(int magicID) const;
    void setIsMagicAutoUse(int magicID, bool on);

    /// Numbered slots through which start-up and loading configure the world's drawing. They are not stored.
    void setConfig(int key, int value) { config_[key] = value; }
    void setConfig(GameScene_UI_Config key, int value) { setConfig(static_cast<int>(key), value); }
    int getConfig(int key, int fallback = 0) const;
    int getConfig(GameScene_UI_Config key, int fallback = 0) const {
        return getConfig(static_cast<int>(key), fallback);
    }

private:
    Json defaultsOf(Type type) const;

    Json defaults_;
    std::map<int, int> config_;
};
