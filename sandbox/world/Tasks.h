#pragma once

#include "protocol/messages/Task.h"
#include "sandbox/game/Handler.h"

class CM_ClickNpc;

namespace sandbox {

/// The tasks of the scenario file "world", and what NPCs say when they have none.
class Tasks : public Handler {
public:
    explicit Tasks(Session& session);
    void onEnter() override;

    void countKill(const std::string& monster);

private:
    TaskState stateOf(const Json& task) const;
    void setState(const Json& task, TaskState state);
    /// The NPC who gives the task, or takes it back.
    Json npcOf(const Json& task) const;
    std::string traceOf(const Json& task) const;
    void sendTask(const Json& task);

    void talk(const CM_ClickNpc& request);
    void step(const CM_TaskClick& request);

    Json states_;
    Json kills_;
    /// The window that is open: only its task can be accepted or handed in.
    int offeredTask_ = 0;
    int transID_ = 0;
};

}  // namespace sandbox
