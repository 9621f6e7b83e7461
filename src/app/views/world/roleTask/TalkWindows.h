#pragma once

#include "core/Listening.h"

/// Opens the task and NPC dialogues that the server asks for.
class TalkWindows : public Model {
public:
    TalkWindows();
};
