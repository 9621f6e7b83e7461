#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/Features.h"
#include "core/Listening.h"
#include "protocol/EquipPos.h"

class Widget_Gem_Mountiong;

/// A slot of the configuration: the worn position that it belongs to, and the one kind of gem that it takes.
struct GemSlotConfig {
    int pos = 0;
    EquipPos equippos = EquipPos::EQUIPPOS_NONE;
    int gemtype = 0;
    std::string gemname;
    std::string name;
};

/// What a slot holds, as the server last said. `itemid` is 0 while it is empty.
struct GemSlotInfo {
    int pos = 0;
    int itemid = 0;
    int level = 0;
    bool bind = false;
    /// Of the slot's first configuration row.
    std::string gemname;
    int gemtype = 0;
};

/// The gems of the bag that are alike: kind, level and binding.
struct BagGemEntry {
    bool isBind = false;
    int lvl = 0;
    int64_t count = 0;
    /// The recog id of the group's first stack in the bag, which a mount names.
    int64_t idx = 0;
    int picID = 0;
    int QualityLv = 0;
    std::string name;
    int itemID = 0;
};

/// The gem slots of the character: their configuration, what each holds and which gems of the bag fit
/// them. It lives while in the game, asks for its data on entering, and redraws the one open mounting tab.
class Model_Gem_Mountiong : public Model {
public:
    static constexpr int kMaxLoading = 90;  // ten slots of level 9
    /// The level of activation while nothing is known.
    static constexpr int kNoActivation = 999;

    static Model_Gem_Mountiong& getInstance();
    Model_Gem_Mountiong();

    static void queryBaseSoltInfo();
    static void queryAllSoltInfo();
    static void doAction_putOn(int pos, int64_t recogid);
    static void doAction_putOff(int pos);
    static void doAction_quickPutOn(int pos);

    /// The slots that a gem of the bag would better, in the order of the configuration.
    static std::vector<int> hasNew();
    /// Whether the least mounted level has risen above the one that the player last looked at.
    static bool hasNewActivate();
    /// Remembers the least mounted level as looked at.
    static void lookNewActivate();
    static int getMountiongMiniActivateLevel();
    /// The levels of every mounted gem, of 90.
    static Progress getMountiongLoadingData();
    /// Of the slot's first configuration row; -1 without one.
    static int getEquipPos(int pos);

    /// The fitting gems of the bag, the highest level first and, at one level, the bound ones first.
    std::vector<BagGemEntry> getPlayerGems(int pos) const;
    bool hasBaseInfo() const { return race_.has_value(); }
    const std::vector<GemSlotConfig>& slotConfig() const { return slotconfig_; }
    /// Null before the server has told of the slot.
    const GemSlotInfo* slotInfo(int pos) const;

    /// The one tab to redraw; null clears it.
    void addNotifyWidget(Widget_Gem_Mountiong* widget);
    void removeNotifyWidget(const Widget_Gem_Mountiong& widget);

    /// Set by a mount that succeeded, until the next slot has been drawn: that redraw plays the animation.
    bool willPutOn() const { return willPutOn_; }

private:
    void onGemReply(FuncID function, const Json& data);
    void storeConfig(const Json& config);
    void storeSlot(const Json& slot);
    bool knowsSlots() const { return hasBaseInfo() && !user_info_.empty(); }
    int rememberedLevel();

    std::optional<int> race_;
    std::vector<GemSlotConfig> slotconfig_;
    std::vector<GemSlotInfo> user_info_;
    Weak<Widget_Gem_Mountiong> notifyWidget_;
    bool willPutOn_ = false;
    /// Read from the character's preferences on first use.
    std::optional<int> activateLevel_;
};
