#pragma once

#include "app/views/hud/HudComponent.h"

/// The entry of the level gifts, whose offers stand in the record "levelBuy" of `g_gameConfCache`. Their
/// screen shows and hides it with the action "MainUIView.changeLevelBuyStatus" and a flag; a new offer shows
/// it while its first pack is a real one.
class LevelGiftButton : public HudComponent {
protected:
    void onEnter() override;

private:
    void changeLevelBuyStatus(bool show);
    void onLevelBuyChanged();
    void onClick_LevelBuy();
};
