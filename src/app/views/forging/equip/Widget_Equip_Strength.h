#pragma once

#include <vector>

#include "app/Features.h"
#include "app/views/stage/View.h"
#include "protocol/EquipPos.h"

class CostLabel;
class EquipPositionSlot;
class Layer_SwallowTouch;
class Message;
class SM_IntValueChanged;
class Widget_ResPlusList;

/// The strengthen tab. Levels belong to the ten positions, and the server picks the next one: the tab shows
/// the levels, frames the next position and its bonuses and cost, and strengthens it once or, by one key, as
/// many in turn as the purse allows, walking the tiles in an animation.
class Widget_Equip_Strength : public View {
public:
    /// Bound gold, whose icon marks the gold cost, and the strengthen stone.
    static constexpr int _resID[] = {141, 406};

    /// Whether the next strengthening that the player model knows of can be paid for.
    static bool hasNewPoint();
    /// The strengthen levels of the worn pieces, and the player's level for each.
    static Progress getStrengthLoadingData();
    /// The tiles that a one-key result walks, from the former next position to the one before the new.
    static std::vector<EquipPos> animationQueue(EquipPos former, EquipPos next, int successes);

    /// The tab holds nothing that must stop when another is shown.
    void setActive(bool /*active*/) {}

protected:
    void onEnter() override;
    void onExit() override;

private:
    void onAllStrength(const Json& data);
    void onQuery(const Json& data);
    void onStrengthened(const Json& data);
    void onStrengthenedAll(const Json& data);
    void onBagItem(const Message& news);
    void onIntValue(const SM_IntValueChanged& change);
    void onEquipChanged() { drawTiles(); }

    void strengthenOnce();
    void strengthenAll();
    void showSuitBonus();

    void drawTiles();
    void drawTile(EquipPos position, int shownLevel);
    void updateCurSelect(EquipPos position);
    void drawDetail();
    void refresh();
    void playQueue(int generation);
    bool isWalking() const { return !queue_.empty(); }
    int levelOf(EquipPos position) const;
    EquipPositionSlot* slotOf(EquipPos position) const;

    std::vector<Ref<EquipPositionSlot>> slots_;
    Ref<Layer_SwallowTouch> block_;
    Ref<Widget_ResPlusList> resources_;
    Ref<CostLabel> goldCost_;
    Ref<CostLabel> stoneCost_;
    Json config_;
    Json info_;
    Json suitTiers_;
    EquipPos nextpos_ = EquipPos::EQUIPPOS_HELMET;
    std::vector<EquipPos> queue_;
    size_t queueIndex_ = 0;
    /// Counts the chains of effects, so that a chain that a newer one replaced stops at its next step.
    int generation_ = 0;
    Weak<Node> playing_;
};
