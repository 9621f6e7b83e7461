/*
 * Holds the main player's state and keeps it current from server messages. enter fills it from the
 * character data, and the handlers registered in the constructor then update values, guild,
 * friends, health and mana. Messages that can concern other objects are compared with the player's
 * object id first. Changes of combat score, health and mana are announced as local messages once
 * the new state is in place. The hero manager is created here and ends its subscriptions together
 * with the player's.
 */
#include "core/MainPlayerModel.h"

#include <algorithm>

#include "base/Runtime.h"
#include "core/GameController.h"
#include "protocol/messages/Guild.h"
#include "protocol/messages/Local.h"

MainPlayerModel& MainPlayerModel::getInstance() {
    return gameInstance<MainPlayerModel>();
}

MainPlayerModel::MainPlayerModel() {
    keep<SM_IntValueChanged>(NetMsgID::SM_INTVALUE_CHANGED, &MainPlayerModel::onIntValue);
    keep<SM_StrValueChanged>(NetMsgID::SM_STRVALUE_CHANGED, &MainPlayerModel::onStrValue);
    keep<SM_PlayerGuildInfo>(NetMsgID::SM_PLAYER_GUILD_INFO, &MainPlayerModel::onGuildInfo);
    // Empty arguments make setGuild drop the rank, the lists and their versions as well.
    keep<Message>(NetMsgID::SM_LEAVE_GUILD, guarded([this] { setGuild({}, {}); }));
    keep<SM_FriendOpResult>(NetMsgID::SM_FRIEND_OP_RESULT, &MainPlayerModel::onFriendOp);
    keep<SM_GuildOpResult>(NetMsgID::SM_GUILD_OP_RESULT, &MainPlayerModel::onGuildOp);
    keep<SM_AddExp>(NetMsgID::SM_ADD_EXP, &MainPlayerModel::onAddExp);
    keep<SM_PlayerAbility>(NetMsgID::SM_PLAYER_ABILITY, &MainPlayerModel::onAbility);
    keep<SM_HPChanged>(NetMsgID::SM_HPCHANGED, &MainPlayerModel::onHP);
    keep<SM_HPMPChanged>(NetMsgID::SM_HPMPCHANGED, &MainPlayerModel::onHPMP);
    // After the player's own keepers, so that the heroes see the bag and the values already changed.
    heroes_ = make<HeroManager>();
}

// The manager exists from construction on, but callers get null until the game controller has a
// main player, so they must check.
Ref<HeroManager> MainPlayerModel::getHeroManager() const {
    return GameController::getInstance().getMainPlayer() ? heroes_ : nullptr;
}

void MainPlayerModel::endSubscriptions() {
    stopKeepingItems();
    // The heroes hold subscriptions of their own, which ending the player's would not reach.
    heroes_->endSubscriptions();
    StateKeeper::endSubscriptions();
}

void MainPlayerModel::enter(const SM_EnterGame& character) {
    // The handlers compare message ids with this one, so until it is set they cannot recognise the
    // player's own messages.
    objID_ = character.getObjID();
    name_ = character.getName();
    sex_ = character.getSex();
    career_ = character.getCareer();
    hairID_ = character.getHairID();
    guildName_ = character.getGuildName();
    // Goes straight to applyValue and not through onIntValue, so the score a character enters with
    // posts no notice.
    for (const IntValue& value : character.getValues()) applyValue(value.getType(), value.getValue());
    enterWorld();
}

// Entry and later changes share this path, so neither can store a value and miss the capacity
// step.
void MainPlayerModel::applyValue(IntValueType type, int64_t value) {
    setIntValue(type, value);
    applyCapacity(type, value);
}

void MainPlayerModel::onIntValue(const SM_IntValueChanged& message) {
    if (message.getObjID() != objID_) return;
    // Must be read before the value is applied. A score going from 1200 to 1350 is announced as a
    // change of 150 with 1350 as the current score; a fall to 1100 would give -100.
    const int formerScore = getCombatScore();
    applyValue(message.getType(), message.getValue());
    // The first report of the score is no gain.
    if (formerScore == 0 || getCombatScore() == formerScore) return;
    const auto notice = LM_CombatScoreChanged::create();
    notice->setChangedCombatScore(getCombatScore() - formerScore);
    notice->setCurrentCombatScore(getCombatScore());
    announce(LocalMsgID::LM_COMBAT_SCORE_CHANGED, notice);
}

void MainPlayerModel::onStrValue(const SM_StrValueChanged& message) {
    if (message.getObjID() != objID_) return;
    if (message.getType() == StrValueChangeType::STRVALUE_GROUPNAME) groupName_ = message.getString();
    // This message brings only a name, so the rank held is passed along. An empty name still
    // clears it in setGuild.
    if (message.getType() == StrValueChangeType::STRVALUE_GUILDNAME) setGuild(message.getString(), powerLv_);
}

void MainPlayerModel::onGuildInfo(const SM_PlayerGuildInfo& message) {
    setGuild(message.getGuildName(), message.getPowerLv());
}

// A full list replaces the one held, with its version, so that the next version query ends the exchange.
void MainPlayerModel::onGuildOp(const SM_GuildOpResult& message) {
    // A failed reply leaves the lists and their versions as they were.
    if (message.getRes() != GuildOpResCode::RES_SUCCESS) return;
    if (message.getOpID() == GuildOpCode::GOP_GET_MEMBER) {
        members_ = message.getGuildMemberInfoVec();
        memberInfoVersion_ = message.getGuildVersionInfo().getMemberVersion();
    } else if (message.getOpID() == GuildOpCode::GOP_GET_RECRUIT) {
        recruits_ = message.getRecruitPlayerInfoVec();
        recruitInfoVersion_ = message.getGuildVersionInfo().getRecruitVersion();
    }
}

// Without a guild its lists go too: a later failed reply must not show the former guild's members.
void MainPlayerModel::setGuild(std::string name, GuildOpLimitCode rank) {
    guildName_ = std::move(name);
    // Tests the member, because the parameter has already been moved from.
    powerLv_ = guildName_.empty() ? GuildOpLimitCode{} : rank;
    if (!guildName_.empty()) return;
    members_.clear();
    recruits_.clear();
    memberInfoVersion_ = recruitInfoVersion_ = 0;
}

void MainPlayerModel::onFriendOp(const SM_FriendOpResult& result) {
    // Friends are matched by role name, here and when one is added, not by an id.
    const auto named = [&result](const FriendRoleInfo& role) {
        return role.getRoleName() == result.getTargName();
    };
    switch (result.getOpID()) {
        case FriendOpCode::FOP_FRIEND_LIST: friends_ = result.getRoleInfoVec(); break;
        case FriendOpCode::FOP_ADD_FRIEND:
            for (const FriendRoleInfo& role : result.getRoleInfoVec()) {
                // A repeated reply adds no second entry, and a friend already listed keeps the
                // record held.
                const bool known = std::ranges::any_of(friends_, [&role](const FriendRoleInfo& each) {
                    return each.getRoleName() == role.getRoleName();
                });
                if (!known) friends_.push_back(role);
            }
            break;
        case FriendOpCode::FOP_DEL_FRIEND: std::erase_if(friends_, named); break;
        case FriendOpCode::FOP_UP_ONLINE:
            // A name not in the list is ignored. Any result other than kFriendOnline marks the
            // friend as offline.
            if (const auto found = std::ranges::find_if(friends_, named); found != friends_.end())
                found->setIsOnline(result.getOpResult() == kFriendOnline);
            break;
        default: break;
    }
}

void MainPlayerModel::onAddExp(const SM_AddExp& message) {
    // The value replaces the experience held and is not added to it.
    setIntValue(IntValueType::INTVALUE_EXP, message.getExp());
}

void MainPlayerModel::onAbility(const SM_PlayerAbility& message) {
    setIntValue(IntValueType::INTVALUE_LEVEL, message.getLevel());
    setIntValue(IntValueType::INTVALUE_EXP, message.getExp());
    nextExp_ = message.getNextExp();
    // Comes before health and mana, whose maxima this message does not supply: they are read back
    // from the model, which should by then hold the new abilities.
    setAbilities(message.getAbilities());
    setHP(message.getHP(), getMaxHP());
    setMP(message.getMP(), getMaxMP());
    announce(LocalMsgID::LM_MAIN_PLAYER_HPMP_CHANGED);
}

void MainPlayerModel::onHP(const SM_HPChanged& message) {
    if (message.getObjID() != objID_) return;
    setHP(message.getHP(), message.getMaxHP());
    announce(LocalMsgID::LM_MAIN_PLAYER_HPMP_CHANGED);
}

void MainPlayerModel::onHPMP(const SM_HPMPChanged& message) {
    if (message.getObjID() != objID_) return;
    setHP(message.getHP(), message.getMaxHP());
    setMP(message.getMP(), message.getMaxMP());
    // Announced once, after both pairs are set, so that no listener sees new health beside old
    // mana.
    announce(LocalMsgID::LM_MAIN_PLAYER_HPMP_CHANGED);
}
