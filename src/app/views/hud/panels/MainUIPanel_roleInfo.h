#pragma once

#include "app/views/stage/View.h"

class SM_IntValueChanged;

/// The player's portrait, name, level, combat score, health, mana and VIP level. It also tells the app shell
/// of every level-up.
class MainUIPanel_roleInfo : public View {
public:
    /// Does nothing while the VIP module is closed.
    static void openVipPage();

protected:
    void onEnter() override;

private:
    void bindButtons();
    void hideForRevision();
    void showPlayer();
    void showVitals();
    void onIntValueChanged(const SM_IntValueChanged& change);
};
