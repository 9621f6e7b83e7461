#pragma once

#include "app/views/stage/View.h"
#include "protocol/PlayerEnums.h"

/// What the next breakthrough of a hero's training makes of it: the hero before and after side by side, the
/// skills that the new card brings and the abilities with their gains. It only shows the server's two states,
/// `info1` before and `info2` after; its buttons close it.
class HeroUpgradePreview : public View {
public:
    explicit HeroUpgradePreview(Json reply) : reply_(std::move(reply)) {}

    /// The abilities of `info2` and what the last five gain over `info1`; `job` picks the attack row.
    static void setHeroAbility(Node& panel, const Json& reply, Job job);

protected:
    void onEnter() override;

private:
    void onCloseBtnEvent();
    void setHeroDisplay(Node& panel, const Json& state, bool male) const;
    void setHeroSkill();

    Json reply_;
};
