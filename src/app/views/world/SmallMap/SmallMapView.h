#pragma once

#include "app/views/stage/Window.h"

/// The map window: the current map, and the world.
class SmallMapView : public Window {
public:
    static constexpr int kCurrentMapTab = 1, kWorldMapTab = 2;

    static void show(int tab);
    explicit SmallMapView(int tab) : tab_(tab) {}

protected:
    void onOpen() override;

private:
    int tab_;
};
