#pragma once

#include "app/views/stage/View.h"
#include "base/Json.h"

/// What a stage of the exercise room asks, yields by the hour while it is the highest cleared one, and gives
/// once cleared. It stays in the room once made, and hides on a tap beside its box.
class TrainingHouseRewardPreView : public View {
public:
    TrainingHouseRewardPreView() { setName("TrainingHouseRewardPreView"); }

    /// `next` is the place of the stage to fight next in the chapter, 0 when unknown.
    void show(const Json& stage, int position, int chapter, int next);
    /// A box stage shows what its box holds instead, and claims nothing.
    static void showBox(const Json& prizes);

protected:
    void onEnter() override;
};
