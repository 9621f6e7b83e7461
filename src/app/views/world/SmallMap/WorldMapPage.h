#pragma once

#include "app/views/stage/View.h"

/// A button for each region, which sends the player on the way there.
class WorldMapPage : public View {
public:
    explicit WorldMapPage(Callback<> departed) : departed_(std::move(departed)) {}

protected:
    void onEnter() override;

private:
    void travelTo(const Json& region);

    Callback<> departed_;
};
