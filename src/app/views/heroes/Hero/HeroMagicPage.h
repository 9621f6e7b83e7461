#pragma once

#include <vector>

#include "app/views/stage/View.h"

class HeroMagicCell;
class HeroMagicUpgradeView;

/// The skills page: first the combo skill that pairs with the player's career, then the hero's own skills.
/// The rows are made for one hero and kept until another is shown; a touch on one opens its upgrade panel.
class HeroMagicPage : public View {
public:
    /// Redraws the rows from the hero manager, after making them anew for another hero.
    void updateHeroMagicInfo(int heroID);
    /// Hands a newer ability record to the rows and the open panel, without a redraw.
    void setHeroAbility(int heroID);
    void onHeroMagicStatusChanged(int heroID, int magicID);
    void removeSkillDetailInfo();
    bool hasRedDot(int heroID) const;

protected:
    void onEnter() override;

private:
    void rebuild(int heroID);
    void onHeroMagicListViewCellClicked(int index);

    int listedHero_ = 0;
    /// The row of each item of the list; null for a heading.
    std::vector<Ref<HeroMagicCell>> rows_;
    Weak<HeroMagicUpgradeView> upgrade_;
};
