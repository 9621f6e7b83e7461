/*
 * Keeps the level of each known skill and the state of the wheel in two sections of the character,
 * and tells the client of changes. On entry it adds the skills that have come due and sends the
 * whole list with the slots; later level-ups and requests send single skills. What the client sees
 * of a skill is built by `describe` from the career's record and the stored level, and `raise`
 * takes its price and its conditions from that same description.
 */
#include "sandbox/world/Skills.h"

#include "protocol/Names.h"
#include "protocol/messages/Hud.h"
#include "sandbox/game/Attributes.h"
#include "sandbox/game/Bag.h"
#include "sandbox/game/Session.h"

namespace sandbox {
namespace {

constexpr int kMaxLevel = 4;
constexpr int kSkillPageItem = 242;
constexpr int kPagesPerLevel = 5;

// A kind that is not among the known names counts as active.
MagicKind kindOf(const Json& record) {
    return protocol::valueOf<MagicKind>(record["MagicKind"].asText()).value_or(MagicKind::active);
}

}  // namespace

Skills::Skills(Session& session)
    : Handler(session),
      levels_(session.character().section("skills")),
      wheel_(session.character().section("wheel")) {
    on(events::kLevelUp, &Skills::onLevelUp);
    on("MODULE_ID_UI FUN_LEARN_JINGMAI_SKILL", &Skills::learnMeridianSkill);
    on(ClientMsgID::CM_REQ_ADDSKILLEXP, &Skills::raise);
    on(ClientMsgID::CM_SWITCHCHANGED, &Skills::flip);
    on(ClientMsgID::CM_SHORTCUT_UPDATE, &Skills::storeSlots);
}

void Skills::onEnter() {
    // Skills that came due are noted without messages here, because the full list sent below
    // carries them.
    for (const int magicID : dueSkills()) {
        if (!knows(magicID)) levels_.set(std::to_string(magicID), 1);
    }
    const auto list = SM_MagicList::create();
    const auto slots = ShortCutList::create();
    for (const auto& [key, level] : levels_.members()) {
        const Ref<MagicInfo> skill = describe(Json(key).asInt());
        list->editMagics().push_back(skill);
        // The first wheel shows the strongest skills, and leaves a weaker one for the player to place.
        constexpr size_t kPlaced = 4;
        auto& placed = slots->editMagicIDs();
        // Each skill goes in front and the fifth drops off the back: five active ones listed as 1
        // to 5 leave 5, 4, 3, 2.
        if (skill->getMagicKind() != MagicKind::passive) placed.insert(placed.begin(), skill->getMagicID());
        if (placed.size() > kPlaced) placed.pop_back();
    }
    // Slots that the player stored take the place of this default.
    if (wheel_.has("slots")) slots->fill(wheel_["slots"]);
    session_.send(ServerMsgID::SM_MAGICLIST, list);
    session_.send(ServerMsgID::SM_SHORTCUT, slots);
}

Json Skills::recordOf(int magicID) const {
    const std::string job(protocol::nameOf(static_cast<Job>(session_.character().job())));
    for (const Json& record : session_.backend().content->skills) {
        // A record without a job fits every career, since its default is the very job it is
        // compared with.
        if (record["MagicID"] == magicID && record["Job"].asText(job) == job) return record;
    }
    return {};
}

std::vector<int> Skills::dueSkills() const {
    std::vector<int> due;
    for (const Json& record : session_.backend().content->skills) {
        const int magicID = record["MagicID"].asInt();
        // Skills with a tag do not come with levels; `learnMeridianSkill` handles one such tag.
        if (!record.has("MagicTag") && record["NeedLevel"].asInt() <= session_.get<Attributes>().level() &&
            recordOf(magicID).present()) {
            due.push_back(magicID);
        }
    }
    return due;
}

Ref<MagicInfo> Skills::describe(int magicID) const {
    const Json record = recordOf(magicID);
    const int level = levels_[magicID].asInt();
    // Either way the product of steps and pages is 5 times the level, which `raise` charges at
    // once. Level 2 shows 10 steps of one page; level 3, the last before the top, shows one step
    // of 15 pages.
    const bool advances = level == kMaxLevel - 1;
    const auto skill = MagicInfo::create();
    skill->setMagicID(magicID);
    skill->setMagicName(record["Name"].asText());
    skill->setMagicKind(kindOf(record));
    skill->setLevel(level);
    skill->setMaxLevel(kMaxLevel);
    skill->setAddExpItemID(kSkillPageItem);
    skill->setMaxExp(advances ? 1 : kPagesPerLevel * level);
    skill->setAddExpItemNum(advances ? kPagesPerLevel * level : 1);
    // A skill with a needed level of 10 asks for character level 12 to leave its level 1, and 14
    // to leave its level 2.
    skill->setNextNeedLevel(record["NeedLevel"].asInt(1) + 2 * level);
    skill->setCDTime(record["CDTime"].asInt());
    skill->setIsSwitchOpen(wheel_["on"] == magicID);
    return skill;
}

void Skills::learn(int magicID) {
    if (knows(magicID) || recordOf(magicID).absent()) return;
    levels_.set(std::to_string(magicID), 1);
    session_.send(ServerMsgID::SM_MAGICADD, describe(magicID));
    const auto tip = SM_MobileClientTip::create();
    tip->setTipType(TipsType::addSkill);
    tip->setParams({magicID});
    session_.send(ServerMsgID::SM_MOBILE_CLIENT_TIP, tip);
}

void Skills::onLevelUp(const Json&) {
    for (const int magicID : dueSkills()) learn(magicID);
}

void Skills::learnMeridianSkill(const Json& request) {
    if (recordOf(request["magicid"].asInt())["MagicTag"] == "meridian") learn(request["magicid"].asInt());
}

void Skills::raise(const CM_ReqAddSkillExp& request) {
    const int magicID = request.getSkillID();
    const Ref<MagicInfo> skill = describe(magicID);
    const Json price =
        Json::object({{"item", kSkillPageItem}, {"count", skill->getMaxExp() * skill->getAddExpItemNum()}});
    // Taking the pages comes last, so that a refusal for another reason costs the player nothing.
    const bool raised = knows(magicID) && skill->getLevel() < kMaxLevel &&
                        session_.get<Attributes>().level() >= skill->getNextNeedLevel() &&
                        session_.get<Bag>().take(Json::array({price}));
    if (raised) {
        levels_.set(std::to_string(magicID), skill->getLevel() + 1);
        session_.send(ServerMsgID::SM_MAGIC_INTVALUE_CHANGED, describe(magicID));
    }
    const auto answer = SM_AckAddSkillExp::create();
    answer->setSkillID(magicID);
    // Zero stands for a refusal, so a success answers at least 1 even when the request's own value
    // is 0.
    answer->setParam(raised ? std::max(1, request.getParam()) : 0);
    session_.send(ServerMsgID::SM_ACK_ADDSKILLEXP, answer);
}

void Skills::flip(const MagicSwitch& request) {
    if (!knows(request.getMagicID())) return;
    // One stance at a time.
    const int former = wheel_["on"].asInt();
    wheel_.set("on", request.getIsOpen() ? request.getMagicID() : 0);
    // Both skills are reported, because opening one closes the former. It had to be read before
    // "on" was overwritten, and 0 means that none was open.
    for (const int magicID : {former, request.getMagicID()}) {
        const auto state = MagicSwitch::create();
        state->setMagicID(magicID);
        state->setIsOpen(wheel_["on"] == magicID);
        if (magicID != 0) session_.send(ServerMsgID::SM_MAGICSTATUS, state);
    }
}

void Skills::storeSlots(const ShortCutList& slots) {
    Json ids = Json::array();
    for (const int magicID : slots.getMagicIDs()) {
        // An unknown skill becomes 0 instead of being left out, so that those after it keep their
        // slots. Entries past the wheel's size are dropped.
        if (ids.size() < kShortCutCount) ids.push(knows(magicID) ? magicID : 0);
    }
    wheel_.set("slots", Json::object({{"MagicIDs", ids}}));
}

}  // namespace sandbox
