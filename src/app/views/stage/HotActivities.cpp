/*
 * Posts a button's state only when its test's answer differs from the one last posted.
 * Registration and the repeated pass share one check, so a button first shows its state at once
 * and then follows its test.
 */
#include "app/views/stage/HotActivities.h"

#include "base/Runtime.h"
#include "core/Requests.h"

namespace {
constexpr double kPassSeconds = 2;
}

HotActivities& HotActivities::getInstance() {
    return gameInstance<HotActivities>();
}

HotActivities::HotActivities() {
    every(kPassSeconds, guarded([this] {
              for (const auto& [buttonID, entry] : buttons_) doAction_checkHotActivity(buttonID);
          }));
}

void HotActivities::registerHotActivityButton(int buttonID, Json info, Callback<bool()> test) {
    buttons_[buttonID] = {std::move(info), std::move(test)};
    doAction_checkHotActivity(buttonID);
}

void HotActivities::doAction_checkHotActivity(int buttonID) {
    const auto found = buttons_.find(buttonID);
    if (found == buttons_.end()) return;
    Entry& entry = found->second;
    const bool shown = entry.test();
    // A new or replaced entry has an empty `shown`, which equals neither answer, so its first
    // check posts even a 0.
    if (std::exchange(entry.shown, shown) == shown) return;

    Json record = entry.info.clone();
    record.set("btnid", buttonID);
    record.set("status", shown ? 1 : 0);
    postKivMsg(LocalMsgID::LM_HOTACTIVITY_INFO, record);
}
