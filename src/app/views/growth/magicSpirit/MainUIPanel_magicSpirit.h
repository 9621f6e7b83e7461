#pragma once

#include "app/views/stage/View.h"

/// The HUD's magic-spirit panel: the next level's emblem and how many of its targets are finished, with a dot
/// while something waits. A tap opens the magic spirit's window.
class MainUIPanel_magicSpirit : public View {
public:
    MainUIPanel_magicSpirit();

protected:
    void onEnter() override;

private:
    void showConfig(const Json& config);
    void showChange(const Json& change);
    void showLevel();

    int nextLv_ = 0;
};
