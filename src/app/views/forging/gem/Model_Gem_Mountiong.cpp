/*
 * Keeps what the server says of the gem slots and answers the mounting tab, the red dots and the
 * progress display from it. Data arrives in two steps: first the configuration, whose arrival
 * requests the slots, then replies that each carry one slot, update user_info_ and redraw the
 * registered tab. Mount and unmount requests change no slot locally; the slot reply does. Until
 * both steps have happened, the static questions fall back to fixed answers such as false, an
 * empty list or kNoActivation.
 */
#include "app/views/forging/gem/Model_Gem_Mountiong.h"

#include <algorithm>

#include "app/Game_UserDefault.h"
#include "app/models/Model_ModuleSwitch.h"
#include "app/views/forging/gem/Widget_Gem_Mountiong.h"
#include "base/Runtime.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/functions/Forging.h"

namespace {

using enum GEM_FUNCID;

constexpr ModuleID kModule = ModuleID::MODULE_ID_GEM;
constexpr const char* kActivateKey = "gemActivateLevel";

bool isGemOpen() {
    return Model_ModuleSwitch::isOpen(Module_Switch_ID::GEM);
}

}  // namespace

Model_Gem_Mountiong& Model_Gem_Mountiong::getInstance() {
    return gameInstance<Model_Gem_Mountiong>();
}

Model_Gem_Mountiong::Model_Gem_Mountiong() {
    onReply(kModule, &Model_Gem_Mountiong::onGemReply);
}

void Model_Gem_Mountiong::queryBaseSoltInfo() {
    JsonMsg_postToGameServer(kModule, FUNC_SEND_CONFIG);
}

void Model_Gem_Mountiong::queryAllSoltInfo() {
    JsonMsg_postToGameServer(kModule, FUNC_SLOT_INFO);
}

void Model_Gem_Mountiong::doAction_putOn(int pos, int64_t recogid) {
    // Drops a flag left by an earlier mount, so that a failed attempt cannot play the animation.
    getInstance().willPutOn_ = false;
    JsonMsg_postToGameServer(kModule, FUNC_TAKE_ON, Json::object({{"pos", pos}, {"recogid", recogid}}));
}

void Model_Gem_Mountiong::doAction_putOff(int pos) {
    JsonMsg_postToGameServer(kModule, FUNC_TAKE_OFF, Json::object({{"pos", pos}}));
}

void Model_Gem_Mountiong::doAction_quickPutOn(int pos) {
    getInstance().willPutOn_ = false;
    JsonMsg_postToGameServer(kModule, FUNC_TAKE_ON_QUICK, Json::object({{"pos", pos}}));
}

void Model_Gem_Mountiong::onGemReply(FuncID function, const Json& data) {
    if (data.absent()) return;
    if (function == FUNC_SEND_CONFIG) return storeConfig(data);
    if (function == FUNC_SLOT_INFO) return storeSlot(data);
    // Retcode 0 raises the flag; the next slot reply draws with it and lowers it again in
    // storeSlot.
    if (function == FUNC_TAKE_ON) willPutOn_ = data["retcode"] == 0;
}

void Model_Gem_Mountiong::storeConfig(const Json& config) {
    race_ = config["race"].asInt();
    // The configuration can arrive more than once, and its rows would otherwise double. user_info_
    // needs no clearing here, since storeSlot replaces its entries by position.
    slotconfig_.clear();
    for (const Json& row : config["slotconfig"]) {
        slotconfig_.push_back({.pos = row["pos"].asInt(),
                               .equippos = row["equippos"].as(EquipPos::EQUIPPOS_NONE),
                               .gemtype = row["gemtype"].asInt(),
                               .gemname = row["gemname"].asText(),
                               .name = row["name"].asText()});
    }
    // Requested after the rows are stored, because storeSlot copies gemname and gemtype from them;
    // a slot stored without its row would keep an empty name and kind 0.
    queryAllSoltInfo();
    if (const Ref<Widget_Gem_Mountiong> widget = notifyWidget_.lock()) widget->refreshItems();
}

void Model_Gem_Mountiong::storeSlot(const Json& slot) {
    GemSlotInfo info{.pos = slot["pos"].asInt(),
                     .itemid = slot["itemid"].asInt(),
                     .level = slot["level"].asInt(),
                     .bind = slot["bind"].asBool()};
    // A position can have several rows, one per accepted kind; the first one gives the slot its
    // name and kind.
    const auto row = std::ranges::find(slotconfig_, info.pos, &GemSlotConfig::pos);
    if (row != slotconfig_.end()) {
        info.gemname = row->gemname;
        info.gemtype = row->gemtype;
    }
    const auto held = std::ranges::find(user_info_, info.pos, &GemSlotInfo::pos);
    if (held != user_info_.end()) {
        *held = std::move(info);
    } else {
        user_info_.push_back(std::move(info));
    }
    // The redraw has to come before the flag is lowered: the widget reads willPutOn() while it
    // draws, and in the reverse order the animation would not play.
    if (const Ref<Widget_Gem_Mountiong> widget = notifyWidget_.lock()) widget->refresh(slot["pos"].asInt());
    willPutOn_ = false;
}

// The pointer leads into user_info_, which can move when storeSlot adds a slot, so use it at once
// and do not keep it.
const GemSlotInfo* Model_Gem_Mountiong::slotInfo(int pos) const {
    const auto held = std::ranges::find(user_info_, pos, &GemSlotInfo::pos);
    return held != user_info_.end() ? &*held : nullptr;
}

std::vector<BagGemEntry> Model_Gem_Mountiong::getPlayerGems(int pos) const {
    if (!race_) return {};
    // At most four kinds, so a mask beats a set.
    unsigned accepted = 0;
    for (const GemSlotConfig& row : slotconfig_) {
        // Bit n stands for kind n, so kinds 1 and 3 give 2 | 8 = 10. Kinds outside 0 to 31 are
        // left out because shifting a 32-bit value by that much is undefined.
        if (row.pos == pos && row.gemtype >= 0 && row.gemtype < 32) accepted |= 1u << row.gemtype;
    }
    if (accepted == 0) return {};

    struct Group {
        int type;
        BagGemEntry entry;
    };
    std::vector<Group> groups;
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    const int capacity = player.getBagCapacity();
    for (int cell = 0; cell < capacity; ++cell) {
        const Ref<ItemInfo> item = player.getBagItemInfoWithPos(cell);
        // A gem's level is read from getMaxDura and its kind from getSubRace; an item whose level
        // is 0 or less is passed over.
        if (!item || static_cast<int>(item->getRace()) != *race_ || item->getMaxDura() <= 0) continue;
        const int type = item->getSubRace();
        if (type < 0 || type >= 32 || (accepted & (1u << type)) == 0) continue;
        const bool bound = item->isBound();
        const int level = item->getMaxDura();
        const auto group = std::ranges::find_if(groups, [&](const Group& held) {
            return held.type == type && held.entry.lvl == level && held.entry.isBind == bound;
        });
        if (group != groups.end()) {
            // Only the count grows; idx and the other fields stay those of the first stack met in
            // the bag.
            group->entry.count += item->getPileCount();
            continue;
        }
        groups.push_back({type,
                          {.isBind = bound,
                           .lvl = level,
                           .count = item->getPileCount(),
                           .idx = item->getRecogID(),
                           .picID = item->getPicID(),
                           .QualityLv = item->getQuality(),
                           .name = item->getName(),
                           .itemID = item->getItemID()}});
    }

    std::vector<BagGemEntry> entries;
    for (Group& group : groups) {
        if (group.entry.count > 0) entries.push_back(std::move(group.entry));
    }
    // Level 5 unbound, 7 unbound and 5 bound end as 7 unbound, 5 bound, 5 unbound. Gems of other
    // kinds at the same level and binding keep their bag order. hasNew relies on this sort, since
    // it looks only at the front entry.
    std::ranges::stable_sort(entries, [](const BagGemEntry& a, const BagGemEntry& b) {
        return a.lvl != b.lvl ? a.lvl > b.lvl : a.isBind && !b.isBind;
    });
    return entries;
}

void Model_Gem_Mountiong::addNotifyWidget(Widget_Gem_Mountiong* widget) {
    notifyWidget_ = widget;
}

void Model_Gem_Mountiong::removeNotifyWidget(const Widget_Gem_Mountiong& widget) {
    // If another tab has registered since, the one that leaves must not clear it.
    if (notifyWidget_.lock().get() == &widget) notifyWidget_ = {};
}

std::vector<int> Model_Gem_Mountiong::hasNew() {
    const Model_Gem_Mountiong& model = getInstance();
    if (!isGemOpen() || !model.knowsSlots()) return {};
    std::vector<int> positions;
    for (const GemSlotConfig& row : model.slotconfig_) {
        const GemSlotInfo* slot = model.slotInfo(row.pos);
        if (!slot) continue;
        // Only the front gem is compared: a slot holding item 503 is flagged for a 504 but not for
        // another 503, and an empty slot, with itemid 0, is flagged for any gem with a positive
        // id.
        const std::vector<BagGemEntry> gems = model.getPlayerGems(row.pos);
        // A higher item id stands for a better gem.
        if (!gems.empty() && gems.front().itemID > slot->itemid) positions.push_back(row.pos);
    }
    return positions;
}

int Model_Gem_Mountiong::rememberedLevel() {
    if (!activateLevel_) activateLevel_ = Game_UserDefault::get(kActivateKey, 0).asInt();
    return *activateLevel_;
}

bool Model_Gem_Mountiong::hasNewActivate() {
    Model_Gem_Mountiong& model = getInstance();
    // Without slots there is nothing to activate, and 999 would light the dot for nothing.
    if (!isGemOpen() || !model.knowsSlots()) return false;
    return model.rememberedLevel() < getMountiongMiniActivateLevel();
}

void Model_Gem_Mountiong::lookNewActivate() {
    Model_Gem_Mountiong& model = getInstance();
    if (!model.knowsSlots()) return;
    const int level = getMountiongMiniActivateLevel();
    // The remembered level only rises here. After 4 has been looked at, a fall to 2 leaves 4
    // stored, so climbing back to 4 does not light the dot again, while 5 does.
    if (model.rememberedLevel() >= level) return;
    model.activateLevel_ = level;
    Game_UserDefault::set(kActivateKey, level);
}

int Model_Gem_Mountiong::getMountiongMiniActivateLevel() {
    const Model_Gem_Mountiong& model = getInstance();
    if (!model.knowsSlots()) return kNoActivation;
    // The minimum of an empty range is undefined; knowsSlots above makes sure that there is at
    // least one slot.
    return std::ranges::min(model.user_info_, {}, &GemSlotInfo::level).level;
}

Progress Model_Gem_Mountiong::getMountiongLoadingData() {
    const Model_Gem_Mountiong& model = getInstance();
    int64_t sum = 0;
    if (model.knowsSlots()) {
        for (const GemSlotInfo& slot : model.user_info_) sum += slot.level;
    }
    return {sum, kMaxLoading};
}

int Model_Gem_Mountiong::getEquipPos(int pos) {
    const Model_Gem_Mountiong& model = getInstance();
    const auto row = std::ranges::find(model.slotconfig_, pos, &GemSlotConfig::pos);
    return row != model.slotconfig_.end() ? static_cast<int>(row->equippos) : -1;
}
