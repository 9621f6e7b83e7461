#pragma once

/// The items that a weapon soul's levels and advances cost, and that its lottery yields.
constexpr int kArtifactMaterial = 9300, kAdvanceMaterial = 9305;
