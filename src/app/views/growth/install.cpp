#include "app/views/growth/install.h"

#include "app/Features.h"
#include "app/views/growth/haloFuMo/haloFuMoView.h"

void installGrowth(Features& features) {
    features.addView("haloFuMoView", [](const Json& with) -> Ref<Node> {
        return make<haloFuMoView>(with["itemID"].asInt());
    });
}
