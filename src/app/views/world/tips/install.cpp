#include "app/views/world/tips/install.h"

#include "app/Features.h"
#include "app/views/world/tips/TipsView.h"

void installTips(Features& features) {
    features.addView<TipsView>("TipsView");
}
