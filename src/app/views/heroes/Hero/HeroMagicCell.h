#pragma once

#include "app/views/stage/View.h"

class HeroAbility;
class MagicInfo;
class SkillInfo;

/// What the skills page knew of a skill when it listed it: whether the hero may study it, and by which item.
struct LearnMagicInfo {
    bool canStudy = false;
    int MagicID = 0;
    int LearnNeedItem = 0;
};

/// One skill of the skills page: learnt, with its level and switch, or what it takes to learn it.
class HeroMagicCell : public View {
public:
    HeroMagicCell(Ref<SkillInfo> skill, LearnMagicInfo learn)
        : clientMagicInfo_(std::move(skill)), learn_(learn) {}

    const Ref<SkillInfo>& getClientMagicInfo() const { return clientMagicInfo_; }
    const Ref<MagicInfo>& getServerMagicInfo() const { return serverMagicInfo_; }
    void setServerMagicInfo(Ref<MagicInfo> magic) { serverMagicInfo_ = std::move(magic); }
    const Ref<HeroAbility>& getHeroAbility() const { return heroAbility_; }
    void setHeroAbility(Ref<HeroAbility> ability) { heroAbility_ = std::move(ability); }
    bool getIsMagicLearned() const { return serverMagicInfo_ != nullptr; }

    void updateDisplay();
    void showRedPoint();
    void setIsSelected(bool selected);

protected:
    void onEnter() override;

private:
    void onMagicLearnButtonClicked() const;
    void onMagicSwitchClicked() const;
    void showNoDes(const std::string& markup);

    Ref<SkillInfo> clientMagicInfo_;
    Ref<MagicInfo> serverMagicInfo_;
    Ref<HeroAbility> heroAbility_;
    LearnMagicInfo learn_;
};
