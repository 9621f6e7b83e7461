/*
 * Makes the object with the given 64-bit identifier the current selection.
 */
#include "core/MainPlayerModel.h"
#include "tests/harness/tour/Steps.h"

TOUR_CALL(selectUnit) {
    MainPlayerModel::getInstance().setCurSelectedObj(with.asInt64());
}
