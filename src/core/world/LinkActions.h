#pragma once

#include "core/Listening.h"

/// Carries out tapped links, and talks to the NPC at the end of a path. A link's data is one of:
/// - "Walk.Npc~map~x~y~name", "Walk.Monster~map~x~y~name" or "Walk.Place~map~x~y", a journey;
/// - any other "Name.Action~argument", which the server's scripts run;
/// - anything else, which is left to the screen that shows the link.
class LinkActions : public Model {
public:
    static LinkActions& getInstance();
    LinkActions();

    /// The NPC for which scripts run; 0 for none.
    void setTalkNpc(int64_t objID) { talkNpcID_ = objID; }

private:
    void run(const std::string& data) const;

    int64_t talkNpcID_ = 0;
};
