#pragma once

#include <optional>

#include "app/views/stage/View.h"

class SM_HeroTrainingInfo;

/// The training page of the hero screen: stages of ten levels, whose tenth step is a breakthrough that the
/// player starts with a button of its own and watches fill a bar. It shows the abilities now and after the
/// next step, what that costs, and the god skills that training feeds. The server makes every step.
class HeroTrainPage : public View {
public:
    enum class Kind { autotrain = 1, upgrade = 2 };

    void setHero(int heroID) { heroID_ = heroID; }
    /// Levels, abilities, stock, cost and the action button; blank without the hero's records.
    void updateHeroTrainInfo();
    /// Pips, the next breakthrough and the action button; `animate` lights the new pip on a change of level.
    void refreshHeroTrainPoint(bool animate = false);
    /// Asks for the configuration when none is cached, else for the god skills' state.
    void refreshHeroTrainGodSkill() const;
    /// One row for each god skill of the configuration, active by the state's `skill1Lv` to `skill3Lv`.
    void updateTrainGodSkillData(const Json& config, const Json& state);
    /// A training record changed while the page shows: redraws it, and asks for the god skills again.
    void onHeroTrainingInfo();
    /// Once after each training request: whether its answer raised the level.
    bool takeSuccess();
    /// The tutorial's hint goes onto whichever action button shows next.
    void askForGuide() { isNeedGuide_ = true; }

protected:
    void onEnter() override;

private:
    Ref<SM_HeroTrainingInfo> record() const;
    /// The level of the next breakthrough.
    static int nextBreak(int level) { return 10 * (level / 10 + 1); }
    bool isBreakNext(const SM_HeroTrainingInfo& info) const;
    void showActionButton(const SM_HeroTrainingInfo& info);
    void showCost(const SM_HeroTrainingInfo& info);
    void doAction_train(Kind kind);
    void onBreakClicked();
    void showUpgradeBar();
    void upgradeAction();
    void sendPreviewQuery() const;

    int heroID_ = 0;
    std::optional<int> lastLevel_;
    bool isShowAni_ = false;
    int curLv_ = 0;
    bool isNeedGuide_ = false;
    Weak<Node> layout_;
    Ref<Node> rowTemplate_;
    Handle bar_;
    double barElapsed_ = 0;
};
