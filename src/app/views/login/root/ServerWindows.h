#pragma once

#include "core/Listening.h"

/// Opens the windows that a server asks for and that belong to no feature: a message, a long text, the
/// warehouse and the box for a new name. A forced guide turns them all away.
class ServerWindows : public Model {
public:
    ServerWindows();
};
