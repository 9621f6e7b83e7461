#pragma once

#include "app/views/stage/View.h"
#include "protocol/EquipPos.h"

class ItemInfo;

/// The shown hero's side of the hero screen: quality, name and job, the figure among its worn pieces, and
/// whether it is out or waits to be revived. It fills the layout that it is added to.
class HeroPortrait : public View {
public:
    /// 0 shows the empty side.
    void updateHeroAvatarInfo(int heroID);
    /// Every second: the wait of a dead hero, or the mark of the called one.
    void updateHeroReliveCountDownTime(bool detailShown);

protected:
    void onEnter() override;

private:
    void showWorn(int heroID);
    /// The rank on a worn piece, at its frame's upper right corner; none below rank 1.
    static void setHeroEquipRank(const ItemInfo& item, Node& slot, const Node& frame);
    void updateHeroStatusUI();
    void onHeroEquipButtonClicked(EquipPos pos);

    int heroID_ = 0;
};
