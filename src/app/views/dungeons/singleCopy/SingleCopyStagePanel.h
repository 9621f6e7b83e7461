#pragma once

#include <optional>

#include "base/Owner.h"

class Node;
class View_SingleCopy;

/// The dungeon screen's stage panel: the stage's card, star conditions, rewards, stamina cost and entries
/// left, with its fight and sweep buttons.
class SingleCopyStagePanel : public Object {
public:
    explicit SingleCopyStagePanel(View_SingleCopy& screen);

    /// Redraws the shown stage, or, when forced, shows that one.
    void refresh(int copyid, bool force);
    std::optional<int> shownStage() const { return shownStage_; }

private:
    View_SingleCopy* screen_;
    Node* panel_;
    Ref<Node> cardTemplate_;
    std::optional<int> shownStage_;
};
