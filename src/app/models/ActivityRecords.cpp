#include "app/models/ActivityRecords.h"

#include "base/Clock.h"

void mergeActivityStatus(Json record, const Json& change) {
    record.set("PlusInfo", change["PlusInfo"]);
    record.set("IsVisible", change["HideFlag"] == 0);
}

void mergeActivityChange(Json record, const Json& change) {
    mergeActivityStatus(record, change);
    record.set("lefttime", change["lefttime"]);
    // A countdown counts from here, however often its list is drawn again.
    record.set("lefttimeAt", Clock::getInstance().now());
}

void mergeActivityHotFlag(Json record, const Json& change) {
    record.set("HotFlag", change["HotFlag"]);
}
