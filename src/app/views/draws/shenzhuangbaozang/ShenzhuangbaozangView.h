#pragma once

#include <optional>
#include <string>

#include "app/views/common/frames/Widget_CommonTabViewBackground.h"
#include "app/views/stage/Window.h"

class Label;

/// The divine-gear treasure: the hunt, the secret treasure's turntable with its draw-count rewards, the score
/// shop and the draw storage, each a tab built on its first visit. Frame 3 opens the score shop, on
/// `pageType` where given.
class ShenzhuangbaozangView : public Window {
public:
    enum TabListType { xunbao = 1, mibao = 2, jifen = 3, storage = 4 };

    explicit ShenzhuangbaozangView(std::optional<int> frameID = {}, std::optional<int> pageType = {});

    /// The HUD's red dot: a token, a piece in the draw storage, or a lit turntable or reward.
    static bool hasNew();
    static bool showRedPoint();
    /// A token for one draw; the tokens for ten.
    static bool showRedPointTab1();
    static bool showRedPointTab1_2();
    /// A piece waits in the draw storage.
    static bool showRedPointTab2();

    /// "01:01:01", and beyond 24 hours "1天 01时01分01秒".
    static std::string Time_sencondToDDHHMMSS(int64_t seconds);
    /// Counts a label down from `seconds`, the `ended` node shown in its place once nothing is left; a new
    /// count replaces a running one.
    static void runCountdown(Label& label, Node& ended, int64_t seconds);

    void tabClick(int tab);
    int getTab() const;

protected:
    void onOpen() override;

private:
    void updateTabRedPoint();

    int frameID_;
    std::optional<int> pageType_;
    Ref<Widget_CommonTabViewBackground> frame_;
};
