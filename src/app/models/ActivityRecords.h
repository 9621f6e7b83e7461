#pragma once

#include "base/Json.h"

// What the activity centre and the cross-server activity page do alike to an entry of their lists. Each
// field is replaced also by an absent value, and an absent record is skipped.

/// Takes the status line and the visibility from `change`.
void mergeActivityStatus(Json record, const Json& change);
/// The same, and the seconds until the entry refreshes, with the moment they arrived as `lefttimeAt`.
void mergeActivityChange(Json record, const Json& change);
void mergeActivityHotFlag(Json record, const Json& change);
