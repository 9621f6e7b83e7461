#pragma once

#include "app/models/CacheFamily.h"

/// The artifacts and which of them the player has, as maps by index.
class ArtifactCache : public CacheFamily {
public:
    using CacheFamily::CacheFamily;

    Json getArtifactBaseInfo() const { return artifactConfigTb_; }
    Json getArtifactBaseInfoWithIdx(int idx) const { return artifactConfigTb_[idx]; }
    Json getArtifactChangeInfo() const { return artifactChangeTb_; }
    Json getArtifactChangeInfoWithIdx(int idx) const { return artifactChangeTb_[idx]; }

private:
    void onCreate() override;
    Json artifactConfigTb_;
    Json artifactChangeTb_;
};
