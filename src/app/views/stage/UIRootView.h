#pragma once

#include "app/views/stage/View.h"
#include "app/views/stage/ViewSlots.h"

class LM_CombatScoreChanged;

/// The layer that carries every screen of the game world. It lives from entering the game to leaving it.
class UIRootView : public View, public ViewSlots {
public:
    /// Null outside the game.
    static UIRootView* getInstance();

    static void addTipsView();

    /// Server-defined table dialogs, one for each identifier. They and the gained-equipment popups stand
    /// above the HUD and below every window.
    static void addGridView(const Ref<Node>& view, int64_t gridID);
    static Node* getGridView(int64_t gridID);
    static void removeGridView(int64_t gridID);
    static void addGainEquipView(const Ref<Node>& view);
    static Node* getGainEquipView();

protected:
    void onEnter() override;

private:
    void lowHPWarningUpdate();
    void onCombatScoreChanged(const LM_CombatScoreChanged& score);

    Ref<Node> gridNode_ = make<View>();
    Ref<Node> gainNode_ = make<View>();
    Ref<Node> lowHPWarningAnimation_;
};
