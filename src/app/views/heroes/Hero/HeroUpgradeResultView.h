#pragma once

#include <string>

#include "app/views/stage/View.h"
#include "protocol/Abilities.h"
#include "protocol/PlayerEnums.h"

class SM_HeroAckUpgrade;

/// A hero before and after a level-up or an advance, side by side. A touch closes it; under the recruit
/// guide it closes itself after two seconds.
class HeroUpgradeResultView : public View {
public:
    /// One side: the hero, its level or rank, and its abilities.
    struct Side {
        int heroID = 0;
        std::string grade;
        Abilities abilities;
        Job job = Job::JOB_NONE;
    };

    static Ref<HeroUpgradeResultView> ofUpgrade(const SM_HeroAckUpgrade& result);
    /// An advance's reply: "HeroID", the two ranks and their ability lists.
    static Ref<HeroUpgradeResultView> ofAdvance(const Json& result);

    HeroUpgradeResultView(std::string title, Side before, Side after);

protected:
    void onEnter() override;
    void onExit() override;

private:
    void initPanelWithHeroAbility(Node& panel, const Side& side) const;
    static bool underRecruitGuide();

    std::string title_;
    Side before_;
    Side after_;
};
