#include "app/models/ActivityRecords.h"

void mergeActivityStatus(Json record, const Json& change) {
    record.set("PlusInfo", change["PlusInfo"]);
    record.set("IsVisible", change["HideFlag"] == 0);
}

void mergeActivityChange(Json record, const Json& change) {
    mergeActivityStatus(record, change);
    record.set("lefttime", change["lefttime"]);
}

void mergeActivityHotFlag(Json record, const Json& change) {
    record.set("HotFlag", change["HotFlag"]);
}
