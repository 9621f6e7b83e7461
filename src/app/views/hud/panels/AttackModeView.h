#pragma once

#include "app/views/stage/View.h"

class SM_IntValueChanged;

/// Shows the player's attack mode and offers the others. A choice only asks: the picture follows the server.
class AttackModeView : public View {
protected:
    void onEnter() override;
    void onExit() override;
    /// Any touch that comes this far closes the list, and goes on to what lies behind.
    TouchClaim touchBegan(const Touch& touch) override;

private:
    void choose(int mode);
    void showList(bool shown);
    void hideList() { showList(false); }
    void showMode(int64_t mode);
    void onIntValueChanged(const SM_IntValueChanged& change);

    Ref<Node> list_;
    Ref<Node> shade_;
};
