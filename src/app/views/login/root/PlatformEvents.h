#pragma once

#include "base/Owner.h"

/// Connects the app shell: its messages, its low-memory warning and, on Android, the back key.
class PlatformEvents : public Owner {
public:
    PlatformEvents();
};
