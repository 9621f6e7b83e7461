/*
 * Keeps the player's settings in UserDefault, with data/settings.json supplying defaults and
 * option sets. A getter prefers the stored value and falls back to the default, so the store needs
 * to hold only what was set. Switches and drop-down choices are stored first and then announced
 * through the table of notices, while percentages and the untyped switches are stored without a
 * message. The numbered config slots live only in memory.
 */
#include "core/LocalSettingMgr.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Math.h"
#include "base/Runtime.h"
#include "core/AudioManager.h"
#include "core/LocalDataManager.h"
#include "core/MsgCenter.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UserDefault.h"

namespace {

using enum ELocalSettingType;

// A type without a row here changes without a local message.
constexpr std::pair<ELocalSettingType, LocalMsgID> kNotices[] = {
    {eLocalSetting_showPlayerName, LocalMsgID::LM_SHOW_PLAYER_NAME_SWITCH},
    {eLocalSetting_showOtherPlayer, LocalMsgID::LM_SHOW_OTHER_PLAYER_SWITCH},
    {eLocalSetting_showMonsterName, LocalMsgID::LM_SHOW_MOSNTER_NAME_SWITCH},
    {eLocalSetting_openMusic, LocalMsgID::LM_OPEN_MUSIC_SWITCH},
    {eLocalSetting_manualUseHPDrug, LocalMsgID::LM_MANUAL_USE_DRUG_CHANGED},
    {eLocalSetting_manualUseTeleportItem, LocalMsgID::LM_MANUAL_USE_TELEPORT_ITEM_CHANGED},
};

constexpr const char* kAllowTeamUp = "setting.allowTeamUp";
constexpr const char* kAutoUseHeroStone = "setting.autoUseHeroStone";
constexpr const char* kAutoFillBlessing = "setting.autoFillBlessing";

UserDefault& stored() {
    return UserDefault::getInstance();
}

// Type number 3 with "on" gives "setting.3.on". The same number indexes the defaults, so
// renumbering the types would attach saved values to other settings.
std::string keyOf(ELocalSettingType type, std::string_view aspect) {
    return fmt::format("setting.{}.{}", toInt(type), aspect);
}

std::string autoUseKeyOf(int magicID) {
    return fmt::format("setting.autoUseMagic.{}", magicID);
}

void announceChange(ELocalSettingType type) {
    for (const auto& [changed, notice] : kNotices) {
        if (changed == type) MsgCenter::getInstance().postLocalMsg(notice);
    }
}

}  // namespace

LocalSettingMgr& LocalSettingMgr::getInstance() {
    return appInstance<LocalSettingMgr>();
}

LocalSettingMgr::LocalSettingMgr() : defaults_(FileUtils::getInstance().readJson("data/settings.json")) {}

bool LocalSettingMgr::getIsSelected(Type type) const {
    return stored().getBoolForKey(keyOf(type, "on"), defaultsOf(type)["on"].asBool());
}

void LocalSettingMgr::setSelected(bool value, Type type) {
    // An unchanged value is neither stored nor announced. Choosing what is already the default
    // thus leaves the store empty, and a later change of the default still takes effect.
    if (value == getIsSelected(type)) return;
    // Stored before anyone is told, so that a listener which reads the setting back gets the new
    // value.
    stored().setBoolForKey(keyOf(type, "on"), value);
    if (type == eLocalSetting_openSoundEffect || type == eLocalSetting_openMusic) {
        AudioManager::getInstance().applySettings();
    }
    announceChange(type);
}

int LocalSettingMgr::getPercent(Type type) const {
    const int percent =
        stored().getIntegerForKey(keyOf(type, "percent"), defaultsOf(type)["percent"].asInt());
    // setPercent stores its argument as given, so the range is enforced on reading: a stored 150
    // reads as 99, and -5 as 0.
    return std::clamp(percent, 0, kMaxPercent);
}

void LocalSettingMgr::setPercent(Type type, int percent) {
    stored().setIntegerForKey(keyOf(type, "percent"), percent);
}

SettingConfig LocalSettingMgr::getSettingConfig(Type type) const {
    SettingConfig config;
    for (const Json& option : defaultsOf(type)["options"]) {
        const int value = option.asInt();
        config.values_.push_back(value);
        // The options of this type are levels. Those of the others are looked up as item ids, and
        // an unknown item shows its number in place of a name.
        if (type == eLocalSetting_autoPickUpEquip) {
            config.texts_.push_back(fmt::format("{}级以上", value));
        } else {
            const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(value);
            config.texts_.push_back(item ? item->getName() : option.asText());
        }
    }
    return config;
}

int LocalSettingMgr::getDropDownListIndex(Type type) const {
    const int index = stored().getIntegerForKey(keyOf(type, "choice"));
    // A saved position that the option set lacks, such as 5 in a set of three, falls back to the
    // first option.
    return defaultsOf(type)["options"][index].present() ? index : 0;
}

void LocalSettingMgr::setDropDownListIndex(Type type, int index) {
    if (defaultsOf(type)["options"][index].absent()) return;
    stored().setIntegerForKey(keyOf(type, "choice"), index);
    // Posted even when the position is the one already chosen, unlike setSelected.
    announceChange(type);
}

int LocalSettingMgr::getChosenValue(Type type) const {
    return defaultsOf(type)["options"][getDropDownListIndex(type)].asInt();
}

bool LocalSettingMgr::getIsAllowTeamUp() const {
    return stored().getBoolForKey(kAllowTeamUp, true);
}

void LocalSettingMgr::setIsAllowTeamUp(bool on) {
    stored().setBoolForKey(kAllowTeamUp, on);
}

bool LocalSettingMgr::getIsAutoUseHeroStone() const {
    return stored().getBoolForKey(kAutoUseHeroStone, true);
}

void LocalSettingMgr::setIsAutoUseHeroStone(bool on) {
    stored().setBoolForKey(kAutoUseHeroStone, on);
}

bool LocalSettingMgr::getIsAutoFillInSecureAndLuckyItem() const {
    return stored().getBoolForKey(kAutoFillBlessing);
}

void LocalSettingMgr::setIsAutoFillInSecureAndLuckyItem(bool on) {
    stored().setBoolForKey(kAutoFillBlessing, on);
}

bool LocalSettingMgr::getIsMagicAutoUse(int magicID) const {
    // Each skill has its own key and counts as on until it is switched off.
    return stored().getBoolForKey(autoUseKeyOf(magicID), true);
}

void LocalSettingMgr::setIsMagicAutoUse(int magicID, bool on) {
    stored().setBoolForKey(autoUseKeyOf(magicID), on);
}

int LocalSettingMgr::getConfig(int key, int fallback) const {
    // Looking up with find adds no slot. The fallback is for keys never set; a slot set to 0 gives
    // 0.
    const auto found = config_.find(key);
    return found != config_.end() ? found->second : fallback;
}

Json LocalSettingMgr::defaultsOf(Type type) const {
    return defaults_[toInt(type)];
}
