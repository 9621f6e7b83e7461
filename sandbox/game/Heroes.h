#pragma once

#include "protocol/messages/Hero.h"
#include "sandbox/game/Handler.h"

namespace sandbox {

/// The character's heroes: the cards of the twelve of heroes.json, levels, skills, training, advance ranks,
/// worn hero equipment and the line-up of three slots, one to a job. The called hero and its mode are the
/// character's values. No hero walks in the world.
class Heroes : public Handler {
public:
    explicit Heroes(Session& session);
    void onEnter() override;
    void onAdvance(double seconds) override;

private:
    /// A table or template of heroes.json; absent without that file.
    Json heroesData(std::string_view name) const;
    // A hero of the roster, and the record of one that the character owns (absent while not owned).
    Json rosterEntry(int heroID) const;
    Json owned(int heroID) const { return owned_[std::to_string(heroID)]; }
    Json own(int heroID);

    Ref<HeroCardInfo> card(int heroID) const;
    Ref<SM_HeroAbility> ability(int heroID) const;
    Abilities abilitiesOf(int heroID) const;
    /// Of a roster entry with an owned hero's record, which need not be its own.
    Abilities abilitiesOf(const Json& entry, const Json& record) const;
    Ref<SM_HeroMagicList> magics(int heroID) const;
    Ref<MagicInfo> magic(int heroID, int magicID) const;
    Ref<SM_HeroTrainingInfo> training(int heroID) const;
    Ref<SM_HeroEquipList> equipment(int heroID) const;
    Json skillRecord(int heroID, int magicID) const;
    /// Everything about one hero, as on entering.
    void sendHero(int heroID);
    void sendCard(int heroID);
    void sendAbility(int heroID);
    void setCalled(int heroID);
    /// The onboard hero of a slot, 0 for none.
    int inSlot(int slot) const;
    /// Puts an owned hero into its job's slot; the one there rests.
    void board(int heroID, int slot);
    void rest(int heroID);

    void recall(const CM_HeroRecall& request);
    void relive(const CM_HeroRelive& request);
    void changeMode(const CM_HeroChangeMode& request);
    void changeStatus(const CM_HeroCardChangeStatus& request);
    void recruit(int heroID);
    /// A hero given outright, as a bought one: `heroID`, or each of `heroIDs`. One already owned is not given
    /// again, but gives `stones` of its stone, if any.
    void giveHero(const Json& request);
    /// A hero just won, offered for the line-up: it takes its job's slot from a weaker one, and the client
    /// is told to go on with what it shows.
    void offerForLineUp(const Json& request);
    void upgrade(const CM_HeroReqUpgrade& request);
    void useItem(const CM_HeroUseItem& request);
    void flipSkill(const CM_HeroSkillStatus& request);
    void addSkillExp(const CM_HeroReqAddSkillExp& request);
    void train(const CM_HeroReqTraining& request);
    void breakThrough(int heroID);
    void takeOn(const CM_HeroEquipChange& request);
    void takeOff(const CM_HeroEquipChange& request);
    void queryRecycle(const CM_HeroQueryRecycle& request);
    void recycle(const CM_HeroReqRecycle& request);
    void askRecycle(const Json& request);
    void compare(const Json& request);
    Json compareInfo(int heroID) const;
    /// The hero before and after its next breakthrough; the card after it brings the next skill of its job.
    void queryTraining(const Json& request);
    Json trainingState(int heroID, const Json& record, int level, bool nextCard) const;
    void sendCardList(const Json& request);
    void sendAllRanks(const Json& request);
    void sendRankInfo(const Json& request);
    void sendRankCosts(const Json& request);
    void advance(const Json& request);
    void outfit(const Json& request);
    void onLevelUp(const Json& request);
    void chooseGender(const Json& request);
    bool calledHasCombo() const;
    void sendAnger();
    /// With a combo skill learnt, each kill fills the anger, and a full anger lets the two strike together.
    void gainAnger(const Json& request);
    void strikeTogether(const Json& request);
    Json rankInfo(int heroID) const;
    /// The god skills' states, `skill1Lv` to `skill3Lv`: each 1 once some hero has met its gate of
    /// heroes.json (a training level, an advance rank or a level), and kept from then on.
    Json godSkills();
    /// The names of the god skills that have just met their gates.
    std::vector<std::string> wakeGodSkills();
    void sendGodSkills(bool commonSkills, bool training);
    void answerCommonSkills(const Json& /*request*/) { sendGodSkills(true, false); }
    void answerTrainingSkills(const Json& /*request*/) { sendGodSkills(false, true); }
    /// After a hero has risen: tells of each god skill that this has activated, and pushes both states.
    void checkGodSkills();
    Json recycleReturns(int heroID) const;

    Json state_;
    Json owned_;
    int anger_ = 0;
};

}  // namespace sandbox
