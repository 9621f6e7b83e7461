#pragma once

#include "core/Listening.h"

/// The pushes that concern the whole client: hidden elements, a changed password, a forced update, and the
/// end of a dungeon fight, which is shown whatever screen is open.
class RootReplies : public Model {
public:
    RootReplies();
};
