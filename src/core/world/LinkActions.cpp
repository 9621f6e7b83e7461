/*
 * Turns the text of a tapped link into a walk or a script request to the server, and clicks the
 * NPC when a walk to one ends. `run` tries the journeys first and then script names; other text is
 * ignored. Scripts go to the NPC that `setTalkNpc` named last, so it must be called beforehand.
 */
#include "core/world/LinkActions.h"

#include <cctype>

#include "base/Runtime.h"
#include "base/Text.h"
#include "core/NetManager.h"
#include "core/world/MapModel.h"
#include "core/world/Navigator.h"
#include "protocol/messages/Local.h"

namespace {

constexpr int kTalkCells = 4;
constexpr std::pair<std::string_view, FindPathType> kJourneys[] = {{"Walk.Place", FindPathType::Place},
                                                                   {"Walk.Npc", FindPathType::Npc},
                                                                   {"Walk.Monster", FindPathType::Monster}};

bool isScriptName(std::string_view name) {
    const auto fits = [](unsigned char letter) {
        return std::isalnum(letter) || letter == '.' || letter == '_';
    };
    // Accepts "Shop.Open" but not "Shop" or "A.B.C", since exactly one dot is required.
    return std::ranges::count(name, '.') == 1 && std::ranges::all_of(name, fits);
}

void clickNpc(int64_t objID, const std::string& script) {
    const auto request = CM_ClickNpc::create();
    request->setObjID(objID);
    request->setScript(script);
    NetManager::getInstance().sendMsgToGameServer(NetMsgID::CM_CLICKNPC, request);
}

void talkOnArrival(const Navigator::Destination& place) {
    if (place.type != FindPathType::Npc) return;
    const MapModel& world = MapModel::getInstance();
    const Ref<Actor> npc = world.findNearest(UnitKind::Npc, kTalkCells, place.name);
    if (!npc) return;
    world.getPlayer().face(npc->getGridPos());
    clickNpc(npc->getObjID(), {});
}

}  // namespace

LinkActions& LinkActions::getInstance() {
    return gameInstance<LinkActions>();
}

LinkActions::LinkActions() {
    onLocal<LM_ClickLinkNode>(LocalMsgID::LM_CLICK_LINK_NODE,
                              guarded([this](const LM_ClickLinkNode& link) { run(link.getextData()); }));
    Navigator::getInstance().arrived.connect(*this, talkOnArrival);
}

void LinkActions::run(const std::string& data) const {
    enum Field { kAction, kMap, kX, kY, kName, kFieldCount };
    std::vector<std::string> fields = stringSplit(data, "~");
    // Missing fields become empty and extra ones are dropped, so every index below is valid, even
    // for a place link without a name.
    fields.resize(kFieldCount);
    const auto number = [&fields](Field field) { return Json(fields[field]).asInt(); };
    for (const auto& [action, type] : kJourneys) {
        if (action != fields[kAction]) continue;
        // "Walk.Npc~3~10~20~Guard" leads to Guard at cell 10, 20 of map 3.
        return Navigator::getInstance().travelTo(
            {type, number(kMap), {number(kX), number(kY)}, fields[kName]});
    }
    // The script gets the whole text, so "Shop.Open~5" arrives with its argument.
    if (isScriptName(fields[kAction])) clickNpc(talkNpcID_, data);
}
