#include "app/views/events/monopoly/install.h"

#include "app/Features.h"
#include "app/views/events/monopoly/monopolyView.h"

void installMonopoly(Features& features) {
    // A page of the limited events' frame, made on its tab's first choice.
    features.addView<monopolyView>("monopolyView");
}
