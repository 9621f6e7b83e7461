#pragma once

#include <map>

#include "app/views/stage/View.h"

class CostLabel;

/// The gem window's rune tab: the board of rune positions, and the chosen one's rune with its upgrade. It
/// draws from the player model's runes, which hears each reply first.
class RunesView : public View {
public:
    /// Draws every position of a list of rune records, then the detail.
    void showBaseInfoView(const Json& list);
    void updateSingleRuneInfoView(const Json& record);
    void updateCurSelectedRunesDetailInfo();

    int selected() const { return curSelectedIndex_; }

protected:
    void onEnter() override;

private:
    void onRecvJsonMsg(FuncID function, const Json& data);
    void updateRuneAbility(const Json& record);
    void showEmpty(const Json& record);
    void select(int pos);

    /// 0 while nothing is chosen.
    int curSelectedIndex_ = 0;
    int runeMaxLv_ = 0;
    std::map<int, Ref<Node>> cells_;
    /// The layout's icon size, which a rune or a lock takes back after the larger empty picture.
    Size iconSize_;
    Ref<CostLabel> cost_;
};
