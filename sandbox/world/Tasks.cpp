/*
 * Leads the character through the tasks of the world's table. A task goes from offered to
 * accepted, complete and passed; `talk` opens a window for a task that waits at an NPC, `step`
 * moves that task on when the client confirms, and `countKill` completes a hunt. States and kill
 * counts live in sections of the character, by task identifier, and `setState` sends the client
 * the whole task after each change.
 */
#include "sandbox/world/Tasks.h"

#include <fmt/core.h>

#include "protocol/messages/Login.h"
#include "sandbox/game/Attributes.h"
#include "sandbox/game/Bag.h"
#include "sandbox/game/Session.h"
#include "sandbox/world/Units.h"

namespace sandbox {
namespace {

using enum TaskState;

// Monster 5 steps right and 7 down on map 2, named Wolf, gives the data "Walk.Monster~2~5~7~Wolf"
// with "Wolf" as the text shown.
std::string linkTo(std::string_view kind, const Json& unit, const Json& at) {
    return fmt::format("<link data='Walk.{0}~{1}~{2}~{3}~{4}' text='{4}'/>", kind, unit["map"].asInt(),
                       at[0].asInt(), at[1].asInt(), unit["name"].asText());
}

void addPage(TaskData& data, std::string talker, int portrait, const Json& text) {
    TaskDialog& page = data.editDialogs().emplace_back();
    page.setTalkerName(std::move(talker));
    page.setTalkerIcon(portrait);
    page.setDialogContent(text.asText());
}

}  // namespace

Tasks::Tasks(Session& session)
    : Handler(session),
      states_(session.character().section("tasks")),
      kills_(session.character().section("kills")) {
    on(ClientMsgID::CM_CLICKNPC, &Tasks::talk);
    on(ClientMsgID::CM_TASK_CLICK, &Tasks::step);
}

void Tasks::onEnter() {
    for (const Json& task : worldTable(session_, "tasks")) {
        if (stateOf(task) >= TASK_STATE_ACCEPT) sendTask(task);
    }
}

// A state that was stored wins. Without one, the task is on offer if it follows no other or if the
// one before it has passed, so finishing a task opens the next without writing anything for it.
TaskState Tasks::stateOf(const Json& task) const {
    const bool isOpen = !task.has("after") || states_[task["after"].asText()] == TASK_STATE_PASSED;
    return states_[task["id"].asText()].as(isOpen ? TASK_STATE_ACCEPT : TASK_STATE_NULL);
}

void Tasks::setState(const Json& task, TaskState state) {
    states_.set(task["id"].asText(), state);
    sendTask(task);
}

// The answer depends on the state: the giver counts only while the task is on offer, and after
// that the taker does.
Json Tasks::npcOf(const Json& task) const {
    return worldTable(session_, "npcs")
        .findBy("id", task[stateOf(task) == TASK_STATE_ACCEPT ? "giver" : "taker"]);
}

// An accepted task shows its prey, linked to the first place where that monster stands, and the
// kills so far, such as 2/5. In other states the text sends the player to the NPC.
std::string Tasks::traceOf(const Json& task) const {
    if (stateOf(task) != TASK_STATE_ACCEPTED) {
        const Json npc = npcOf(task);
        return (stateOf(task) == TASK_STATE_ACCEPT ? "拜访" : "回复") + linkTo("Npc", npc, npc["at"]);
    }
    const Json prey = worldTable(session_, "monsters").findBy("name", task["prey"]);
    return fmt::format("击败{} {}/{}", linkTo("Monster", prey, prey["at"][0]),
                       kills_[task["id"].asText()].asInt(), task["count"].asInt());
}

void Tasks::sendTask(const Json& task) {
    const Json npc = npcOf(task);
    const auto data = TaskData::create();
    data->setTaskID(task["id"].asInt());
    data->setTaskType(task["type"].as<TaskType>());
    data->setTaskState(stateOf(task));
    data->setTaskPriority(task["type"].asInt());
    data->setTaskName(task["name"].asText());
    data->setTraceDesc(traceOf(task));
    data->setNpcID(npcObjID(npc["id"].asInt()));

    const bool isOffer = stateOf(task) == TASK_STATE_ACCEPT;
    // An offer has two pages, the NPC's words and then the answer to them; after acceptance one
    // page of thanks remains.
    addPage(*data, npc["name"].asText(), npc["look"].asInt(), task[isOffer ? "offer" : "thanks"]);
    if (isOffer) addPage(*data, "0", 0, task["answer"]);
    for (const Json& entry : task["gifts"]) {
        TaskGift& gift = data->editGifts().emplace_back();
        gift.setItemID(entry["item"].asInt());
        gift.setCount(entry["count"].asInt64());
        // The table gives just item and count, so the quality comes from the item's template.
        gift.setQuality(session_.get<Bag>().templateOf(gift.getItemID()).getQuality());
    }
    session_.send(ServerMsgID::SM_TASK_DATA, data);
}

// One kill counts for every accepted task with this prey, each with a counter of its own. With a
// count of 3, the first two kills send only the new trace text, and the third completes the task
// and sends it whole.
void Tasks::countKill(const std::string& monster) {
    for (const Json& task : worldTable(session_, "tasks")) {
        if (stateOf(task) != TASK_STATE_ACCEPTED || task["prey"] != monster) continue;
        const int kills = kills_[task["id"].asText()].asInt() + 1;
        kills_.set(task["id"].asText(), kills);
        if (kills >= task["count"].asInt()) {
            setState(task, TASK_STATE_COMPLETE);
            continue;
        }
        const auto progress = SM_TaskParam::create();
        progress->setTaskID(task["id"].asInt());
        progress->setTraceDesc(traceOf(task));
        session_.send(ServerMsgID::SM_TASK_PARAM, progress);
    }
}

void Tasks::talk(const CM_ClickNpc& request) {
    if (request.getScript() == "Npc.Heal") {
        Attributes& attributes = session_.get<Attributes>();
        attributes.restore(attributes.ability(AllTAbility::ABILITY_MAXHP),
                           attributes.ability(AllTAbility::ABILITY_MAXMP));
        return session_.say("伤势已经痊愈");
    }
    // NPC identifiers in the world are a base plus the table's number; taking off the base gives
    // the number back.
    const Json npc = worldTable(session_, "npcs").findBy("id", request.getObjID() - npcObjID(0));
    if (npc.absent() || !request.getScript().empty()) return;

    const auto window = SM_OpenWindow::create();
    window->setObj(request.getObjID());
    window->setWinType(ClientWindowType::cwScriptDialog);
    window->setParam(npc["look"].asInt());
    window->setInfo(npc["says"].asText());
    for (const Json& task : worldTable(session_, "tasks")) {
        // Only an offered or a complete task has business with an NPC; an accepted hunt waits for
        // its kills. The first match in the table's order takes the window, and without one the
        // NPC's usual words stay in it.
        const bool waits = stateOf(task) == TASK_STATE_ACCEPT || stateOf(task) == TASK_STATE_COMPLETE;
        if (!waits || !npcOf(task).sharesWith(npc)) continue;
        offeredTask_ = task["id"].asInt();
        window->setWinType(ClientWindowType::cwTaskPanel);
        window->setParam(offeredTask_);
        // A new number for each task window makes clicks from earlier windows fail the check in
        // `step`.
        window->setTransID(++transID_);
        break;
    }
    session_.send(ServerMsgID::SM_OPENWINDOW, window);
}

void Tasks::step(const CM_TaskClick& request) {
    // The exchange uses up the offer, so a repeated click cannot hand in the task twice. A wrong
    // window number is refused before that and leaves the offer standing.
    if (request.getTransID() != transID_ || request.getTaskID() != std::exchange(offeredTask_, 0)) return;
    const Json tasks = worldTable(session_, "tasks");
    const Json task = tasks.findBy("id", request.getTaskID());
    if (task.absent()) return;
    if (stateOf(task) == TASK_STATE_ACCEPT)
        return setState(task, task.has("prey") ? TASK_STATE_ACCEPTED : TASK_STATE_COMPLETE);

    // The state has to be passed before the loop, since `stateOf` opens the following tasks by it.
    setState(task, TASK_STATE_PASSED);
    for (const Json& next : tasks) {
        if (next["after"] == task["id"]) sendTask(next);
    }
    session_.get<Bag>().give(task["gifts"]);
    session_.raise(events::kTaskDone, Json::object({{"task", task["id"]}}));
}

}  // namespace sandbox
