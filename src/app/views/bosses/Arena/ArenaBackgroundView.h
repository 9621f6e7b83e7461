#pragma once

#include "app/views/stage/Window.h"
#include "protocol/FrameID.h"

class Widget_CommonTabViewBackground;

/// The arena frame, whose tabs' ids are their page types: the ranking challenge page, the prestige shop, the
/// challenge history and the rank rewards, each built on its first choice and kept until the frame closes. It
/// always opens on the ranking page; the frame id only travels on to it.
class ArenaBackgroundView : public Window {
public:
    explicit ArenaBackgroundView(int frameID = 1, bool isGuide = false);

    /// The frame on the screen, or null.
    static ArenaBackgroundView* getInstance();
    /// The red-dot test of its button and ranking tab.
    static bool hasChallengesLeft();

    int curPageType() const;
    void showPage(ArenaPageType type);

protected:
    void onOpen() override;
    void onClose() override;

private:
    int nFrameID_;
    bool isGuide_;
    Ref<Widget_CommonTabViewBackground> frame_;
};
