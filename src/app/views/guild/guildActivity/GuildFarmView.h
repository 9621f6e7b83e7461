#pragma once

#include <array>
#include <optional>
#include <string>

#include "app/views/stage/View.h"

class SlidingDrawer;

/// The guild farm's page among the guild's activities: eight fields that are unlocked, planted from the
/// bag, watered and collected by a tap, with their count-downs; one-key watering and collecting, what the
/// player may still collect today, the leaders' removing of a crop, and a drawer with the guild's and the
/// player's histories. It draws from the player model's copies of the farm's replies.
class GuildFarmView : public View {
public:
    static constexpr int kFields = 8;
    /// A field that runs out of time asks for its record again, but not more often than this.
    static constexpr double kLeastAskSeconds = 1;

    /// Asks for every field and the collections again, as the activity list does when it shows the page
    /// again.
    static void refreshActivityView();
    /// A seed's time from planting to ripeness: "2分钟", "1小时", "1小时30分钟".
    static std::string harvestPeriod(int64_t seconds);

protected:
    void onEnter() override;

private:
    struct Countdown {
        int64_t left = 0;
        const char* suffix = "";
        Handle timer;
        std::optional<double> askedAt;
        Handle ask;
    };

    void buildFields();
    void drawField(const Json& record);
    void startCountdown(int field, int64_t seconds, const char* suffix);
    bool countDown(int field);
    void askForField(int field);
    void tapField(int field);
    void removeCrop(int field);
    void chooseSeed(int field);
    void drawCollectable();
    void selectTab(int tab);
    void requestHistory(int tab);
    void drawHistory(const Json& entries);
    Node& cell(int field);

    std::array<Countdown, kFields> countdowns_;
    SlidingDrawer* drawer_ = nullptr;
    std::optional<int> historyTab_;
    Json shownHistory_;
};
