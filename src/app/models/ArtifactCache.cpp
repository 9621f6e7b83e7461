/*
 * Each reply replaces its whole map; the keys differ in case, `Idx` in the base rows and `idx` in
 * the change rows.
 */
#include "app/models/ArtifactCache.h"

#include "app/models/JsonMaps.h"
#include "protocol/functions/Growth.h"

using enum ModuleID;

void ArtifactCache::onCreate() {
    onReply(MODULE_ID_ARTIFACT, Artifact_FUNC_ID::FUNC_ID_BASE_INFO,
            guarded([this](const Json& rows) { artifactConfigTb_ = mapOf(rows, "Idx"); }));
    onReply(MODULE_ID_ARTIFACT, Artifact_FUNC_ID::FUNC_ID_CHG_INFO,
            guarded([this](const Json& rows) { artifactChangeTb_ = mapOf(rows, "idx"); }));
}
