#pragma once

#include "base/Owner.h"

class View_SingleCopy;

/// The dungeon screen's star panel: the chapter's stars along a bar, with its three boxes where their
/// counts fall; a reached box opens with its contents. The first visit explains them.
class SingleCopyStarPanel : public Object {
public:
    static constexpr int kBoxes = 3;

    explicit SingleCopyStarPanel(View_SingleCopy& screen);

    void draw(int chapter);
    void doAction_HitBox(int chapter, int box) const;

private:
    View_SingleCopy* screen_;
};
