#pragma once

#include "app/views/stage/View.h"

class HeroAbility;
class MagicInfo;
class SkillInfo;

/// The panel beside the skills page that raises one skill. Hero skills and the combo skill differ only in
/// what their `Kind` says. A touch elsewhere closes it, and still reaches what lies there.
class HeroMagicUpgradeView : public View {
public:
    struct Kind;
    static const Kind& normal();
    static const Kind& combo();

    HeroMagicUpgradeView(const Kind& kind, Ref<SkillInfo> skill, Ref<MagicInfo> learnt,
                         Ref<HeroAbility> ability, Callback<> closeCallback);

    void setHeroAbility(Ref<HeroAbility> ability) { heroAbility_ = std::move(ability); }
    void updateDisplay();

protected:
    void onEnter() override;
    void onExit() override;

private:
    int missingExp() const;
    int neededPieces() const;
    int ownedPieces() const;
    bool isConditionMeeted() const;
    void sendUpgradeMsg(int param) const;
    void onUpgradeButtonClickEvent();
    void onUpgradeButtonClicked() const;
    void drawCost();
    void onHeroMagicAdd(const Ref<Message>& message);

    const Kind& kind_;
    Ref<SkillInfo> clientMagicInfo_;
    Ref<MagicInfo> serverMagicInfo_;
    Ref<HeroAbility> heroAbility_;
    Callback<> closeCallback_;
    bool locked_ = false;
};
