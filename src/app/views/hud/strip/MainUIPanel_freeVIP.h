#pragma once

#include "app/views/stage/View.h"

class SM_IntValueChanged;
class FingerTip;

/// The ball that fills with the experience towards the next free VIP level. The chat strip hosts it.
class MainUIPanel_freeVIP : public View {
public:
    MainUIPanel_freeVIP();

protected:
    void onEnter() override;

private:
    /// The level-up view when the next level can be taken, and else the free-VIP window.
    void open();
    void onChangeInfo(const Json& change);
    void onIntValueChanged(const SM_IntValueChanged& change);
    void redraw();
    void drawBall(int64_t need, bool isHighest);
    void playExpEffect();

    Ref<Node> root_;
    Ref<FingerTip> tapHint_;
    Size fullSize_;
    int curLv_ = 0;
    int64_t curExp_ = 0;
    bool canLevelUp_ = false;
};
