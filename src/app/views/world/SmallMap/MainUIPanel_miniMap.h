#pragma once

#include "app/views/stage/View.h"

/// The HUD's map corner: where the player is, and the way to the map window.
class MainUIPanel_miniMap : public View {
protected:
    void onEnter() override;

private:
    void showPosition(int x, int y);
    void showArea();
};
