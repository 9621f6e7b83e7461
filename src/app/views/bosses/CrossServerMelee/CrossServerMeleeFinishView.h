#pragma once

#include "app/views/bosses/KuaFuZhan/WarResult.h"

/// The end of the cross-server melee: a win with its sound and light, a loss grey, and the prizes.
class CrossServerMeleeFinishView : public WarResult {
public:
    explicit CrossServerMeleeFinishView(const Json& result);
};
