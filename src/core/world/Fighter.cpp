/*
 * Runs the player's combat: it keeps one target, decides when the next blow is due and sends it to
 * the server. `advance` runs every frame and acts if automatic fight, manual fight or a queued
 * skill asks for it; it finds a foe, then strikes it or has the `Navigator` bring the player
 * closer. Target changes go through `select`, which also tells the screens. The `departed` signal
 * ends fighting, and starting to fight stops a walk.
 */
#include "core/world/Fighter.h"

#include "base/Runtime.h"
#include "core/LocalSettingMgr.h"
#include "core/MainPlayerModel.h"
#include "core/NetManager.h"
#include "core/Requests.h"
#include "core/world/MapModel.h"
#include "core/world/Navigator.h"
#include "core/world/SkillBook.h"

namespace {

constexpr int kSearchCells = 12;
constexpr int kFramesPerBlow = 36;

Ref<LM_ObjBriefInfo> briefOf(const Actor& actor) {
    const auto info = LM_ObjBriefInfo::create();
    info->setObjID(actor.getObjID());
    info->setType(actor.getType());
    info->setName(actor.getType() == UnitKind::Monster ? actor.getName() : actor.names.name);
    info->setMasterName(actor.getMasterName());
    info->setSex(actor.getSex());
    info->setJob(actor.getJob());
    info->setCurHP(actor.getHP());
    info->setMaxHP(actor.getMaxHP());
    info->setIsFriend(actor.getIsFriend());
    info->setLevel(actor.getLevel());
    info->setClothID(actor.getClothID());
    return info;
}

template <class Test>
Ref<MagicInfo> firstSkill(Test test) {
    const auto& skills = SkillBook::getInstance().getSkills();
    const auto found =
        std::ranges::find_if(skills, [&](const Ref<MagicInfo>& skill) { return test(*skill); });
    return found == skills.end() ? nullptr : *found;
}

bool castsByItself(const MagicInfo& skill) {
    return skill.getMagicKind() == MagicKind::active &&
           SkillBook::getInstance().getLeftCDTime(skill.getMagicID()) == 0 &&
           LocalSettingMgr::getInstance().getIsMagicAutoUse(skill.getMagicID());
}

}  // namespace

Fighter& Fighter::getInstance() {
    return gameInstance<Fighter>();
}

Fighter::Fighter() {
    for (const ServerMsgID id : {NetMsgID::SM_DIE, NetMsgID::SM_DISAPPEAR, NetMsgID::SM_MAPINFO}) {
        // `MapModel` applies these messages before listeners hear them, so the handler can look
        // the target up in the new state.
        onNet(id, &Fighter::dropTargetIfGone);
    }
    Navigator& navigator = Navigator::getInstance();
    navigator.departed.connect(*this, guarded(&Fighter::standDown));
    navigator.arrived.connect(*this, guarded([this](const Navigator::Destination& place) {
        if (place.type != FindPathType::Monster) return;
        const Ref<Actor> prey =
            MapModel::getInstance().findNearest(UnitKind::Monster, kSearchCells, place.name);
        if (prey) select(prey->getObjID(), false);
    }));
    everyFrame(guarded(&Fighter::advance));
}

void Fighter::select(int64_t objID, bool isManual) {
    const MapModel& world = MapModel::getInstance();
    const Ref<Actor> actor = objID == world.getPlayer().getObjID() ? nullptr : world.lookupActor(objID);
    if (!actor && targetID_ == 0) return;
    // Another target ends the manual fight and forgets the queued skill, so callers that want
    // either must set it after selecting.
    if (targetID_ != objID) setManualFight(false);
    targetID_ = actor ? objID : 0;
    isTargetManual_ = actor && isManual;
    if (!actor) return MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_HIDE_OBJ_BRIEF_INFO);
    MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_SHOW_OBJ_BRIEF_INFO, briefOf(*actor));
}

bool Fighter::mayAttack(const Actor& actor) {
    if (actor.isDead || actor.getType() == UnitKind::Npc) return false;
    if (actor.getType() == UnitKind::Monster) return true;
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    if (player.getIsInSafeArea() || MapModel::getInstance().getMap().isSafe(actor.getGridPos())) return false;
    const auto differs = [](const std::string& own, const std::string& other) {
        // Without a group or guild of his own the player has no companions: an empty name differs
        // even from another empty one.
        return own.empty() || own != other;
    };
    switch (player.getAttackMode()) {
        case AttackMode::ATTACKMODE_ALL: return true;
        case AttackMode::ATTACKMODE_GROUP: return differs(player.getGroupName(), actor.names.groupName);
        case AttackMode::ATTACKMODE_GUILD: return differs(player.getGuildName(), actor.names.guildName);
        case AttackMode::ATTACKMODE_PK: return isOutlaw(actor.getPKState());
        default: return false;
    }
}

void Fighter::setAutomatic(bool on) {
    if (on) {
        Navigator::getInstance().stop();
        setManualFight(false);
    }
    automatic_.set(on);
}

void Fighter::setManualFight(bool on) {
    if (!on) queuedMagicID_ = 0;
    // `engage` may select a monster, which calls back here with false; that call stops at `on`,
    // and the outer one then sets the switch. During automatic fight the manual switch stays off.
    manual_.set(on && engage() && !isAutomatic());
}

void Fighter::useSkill(int magicID) {
    const SkillBook& book = SkillBook::getInstance();
    const Ref<MagicInfo> skill = book.find(magicID);
    if (!skill || skill->getMagicKind() == MagicKind::passive) return;
    if (skill->getMagicKind() == MagicKind::toggled) {
        const auto request = MagicSwitch::create();
        request->setMagicID(magicID);
        // The skill's switch is not flipped here; the request only asks the server for the
        // opposite state.
        request->setIsOpen(!skill->getIsSwitchOpen());
        return NetManager::getInstance().sendMsgToGameServer(NetMsgID::CM_SWITCHCHANGED, request);
    }
    if (book.getLeftCDTime(magicID) > 0) return showTip("技能冷却中");
    // Queued after `engage`, because a target chosen there would clear the queue.
    if (engage()) queuedMagicID_ = magicID;
}

Ref<Actor> Fighter::findFoe() {
    const MapModel& world = MapModel::getInstance();
    Ref<Actor> foe = world.lookupActor(targetID_);
    if (foe && mayAttack(*foe)) return foe;
    foe = world.findNearest(UnitKind::Monster, kSearchCells);
    // A target that may not be attacked, such as an NPC, is replaced here by the nearest monster.
    if (foe) select(foe->getObjID(), false);
    return foe;
}

bool Fighter::engage() {
    if (!findFoe()) {
        showTip("附近没有可攻击的目标");
        return false;
    }
    Navigator::getInstance().stop();
    return true;
}

void Fighter::advance() {
    // Counts down even while no fight is on, so stopping and starting again does not bring the
    // next blow forward.
    if (framesToNextBlow_ > 0) --framesToNextBlow_;
    if (!isAutomatic() && !manual_.isOn() && queuedMagicID_ == 0) return;
    const Actor& player = MapModel::getInstance().getPlayer();
    if (player.isDead) return standDown();
    if (player.isMoving() || framesToNextBlow_ > 0) return;

    const Ref<Actor> foe = findFoe();
    // Automatic fight stays on and looks again in the next frame.
    if (!foe) return setManualFight(false);
    const int range = attackRange(player.getJob());
    if (player.getGridPos().isWithin(range, foe->getGridPos())) return strike(*foe);
    // The approach is asked for anew whenever the player stands still out of range, so a foe that
    // moves is followed.
    if (!Navigator::getInstance().approach(foe->getGridPos(), range)) standDown();
}

void Fighter::strike(const Actor& foe) {
    SkillBook& book = SkillBook::getInstance();
    // Taking the queued id resets it to 0, so a skill is cast once. Without a spell, a skill whose
    // switch is open goes along with a plain hit; without that, the magic id is 0.
    Ref<MagicInfo> spell = book.find(std::exchange(queuedMagicID_, 0));
    if (!spell && isAutomatic()) spell = firstSkill(castsByItself);
    const Ref<MagicInfo> skill =
        spell ? spell : firstSkill([](const MagicInfo& known) { return known.getIsSwitchOpen(); });

    const auto attack = CM_Attack::create();
    attack->setTargetID(foe.getObjID());
    attack->setMagicID(skill ? skill->getMagicID() : 0);
    NetManager::getInstance().sendMsgToGameServer(spell ? NetMsgID::CM_SPELL : NetMsgID::CM_HIT, attack);
    MapModel::getInstance().getPlayer().face(foe.getGridPos());
    framesToNextBlow_ = kFramesPerBlow;
    if (spell) book.startCoolDown(*spell);
}

void Fighter::standDown() {
    setManualFight(false);
    setAutomatic(false);
}

void Fighter::dropTargetIfGone() {
    const Ref<Actor> target = MapModel::getInstance().lookupActor(targetID_);
    // With no target this changes nothing, as `select` returns early.
    if (!target || target->isDead) select(0, false);
}
