#pragma once

#include "app/views/stage/View.h"
#include "app/views/stage/WorldCover.h"

/// The daily red packet: a player who has recharged today grabs a few times a day, with a cool-down between
/// grabs. Made once by the strip and then only hidden and shown; it keeps listening and counting while
/// hidden.
class NewRedBagView : public View {
public:
    enum Status {
        STATUS_FIRST_NOT_DRAW = 0,
        STATUS_NOT_DRAW,
        STATUS_NEED_RECHARGE,
        STATUS_CAN_DRAW,
        STATUS_ALL_DRAW
    };

    /// The red dot: the last state asked for attention.
    static bool hasNew();

    int cooldown() const { return lefttime_; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void onBaseConfig(const Json& config);
    void onChangeInfo(const Json& state);
    void onHistory(const Json& history);
    void showStatus(const std::string& markup);
    void tickCooldown();
    void open();
    void hidePanel();
    void setPrompt(std::string_view caption, bool enabled, bool grabs);

    int daytimes_ = 10;
    int64_t dayrecharge_ = 100;
    int64_t firstyb_ = 10;
    int lefttimes_ = 0;
    int lefttime_ = 0;
    bool promptGrabs_ = false;
    /// The history's row, out of the list.
    Ref<Node> historyRow_;
    Handle countdown_;
    /// Hidden, it shows nothing and so covers nothing.
    CoverMark cover_;
};
