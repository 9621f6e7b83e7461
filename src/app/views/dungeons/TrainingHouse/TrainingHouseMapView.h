#pragma once

#include "app/views/stage/View.h"
#include "base/Json.h"

/// Where the current chapter stands among the chapters of its degree, and the three degrees. It only
/// informs: no tap changes the chapter or the degree. It stays in the exercise room once made, and hides.
class TrainingHouseMapView : public View {
public:
    TrainingHouseMapView() { setName("TrainingHouseMapView"); }

    void show(const Json& phaselist, int chapter);

protected:
    void onEnter() override;

private:
    int current_ = 0;
    int degree_ = 1;
};
