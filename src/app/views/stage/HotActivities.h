#pragma once

#include <map>
#include <optional>

#include "core/Listening.h"

/// Buttons that come and go with a test, which runs again every two seconds. Each change is posted as
/// `LM_HOTACTIVITY_INFO`: the button's record with its "btnid" and a "status" of 1 or 0.
class HotActivities : public Model {
public:
    static HotActivities& getInstance();
    HotActivities();

    /// Replaces a button of that identifier, and posts its state at once.
    void registerHotActivityButton(int buttonID, Json info, Callback<bool()> test);
    void doAction_checkHotActivity(int buttonID);

private:
    struct Entry {
        Json info;
        Callback<bool()> test;
        std::optional<bool> shown;  // as last posted
    };
    std::map<int, Entry> buttons_;
};
