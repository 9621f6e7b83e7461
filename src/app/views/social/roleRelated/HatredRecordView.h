#pragma once

#include <string>

#include "app/views/stage/View.h"

class ListView;

/// The hatred records tab: who killed the player, how long ago, and what fell; the newest on top. The
/// friends window asks for them each time the tab is chosen, and every answer replaces the list.
class HatredRecordView : public View {
public:
    /// "2 分钟前" for 120 seconds: seconds below a minute, minutes below an hour, hours below a day, else
    /// days.
    static std::string ageText(int64_t seconds);

protected:
    void onEnter() override;

private:
    void showRecords(const Json& reply);
    /// Skips a record that does not read as age, killer and loot.
    void addRecord(ListView& list, const std::string& record);

    Ref<Node> template_;
};
