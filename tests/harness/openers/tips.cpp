#include "core/Requests.h"
#include "tests/harness/tour/Steps.h"

/// With {"item": ID, "count": N}.
TOUR_CALL(itemHint) {
    showItemTip(with["item"].asInt(), with["count"].asInt());
}
