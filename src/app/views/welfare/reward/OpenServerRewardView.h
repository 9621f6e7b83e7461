#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/views/stage/Window.h"
#include "base/Json.h"

class ClaimRow;
class ListView;

/// The open-server targets: the days since the server opened down one side, with a dot where something waits,
/// the chosen day's targets sorted claimable first, and the day's prize beside the showcase of the current
/// day. The player model keeps the days' configurations and states between openings.
class OpenServerRewardView : public Window {
public:
    static Ref<OpenServerRewardView> create() { return make<OpenServerRewardView>(); }

    int selectedDay() const { return selectedDay_; }

protected:
    void onOpen() override;

private:
    /// A target as the day's configuration lists it.
    struct Target {
        int64_t id = 0;
        int64_t goal = 0;
        Ref<ClaimRow> row;
    };

    void showDayConfig(const Json& config);
    /// Applies a day's state while that day's configuration is on screen.
    void applyChange(const Json& change);
    void showShowcase(int day);
    void buildDayList(const Json& flags);
    void selectDay(int day);
    void showOrAsk(int day);
    void markDay(int day, bool selected);
    void onRecvJsonMsg(FuncID function, const Json& reply);

    ListView* targets_ = nullptr;
    ListView* days_ = nullptr;
    int selectedDay_ = 1;
    /// The day whose configuration is on screen, 0 before any.
    int shownDay_ = 0;
    std::vector<Target> shown_;
    /// The rows made so far, reused by the next day shown.
    std::vector<Ref<ClaimRow>> rows_;
    std::map<int, Json> showcaseFallback_;
    std::map<int, std::string> lastChange_;
};
