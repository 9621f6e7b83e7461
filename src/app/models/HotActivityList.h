#pragma once

#include "app/models/CacheFamily.h"

/// The activities that the HUD advertises as buttons just now.
class HotActivityList : public CacheFamily {
public:
    using CacheFamily::CacheFamily;

    /// Entries of `btnid`, `moduleid`, `caption`, `ico` and `effect`, in the order in which they came.
    Json getAllActiveActivity() const { return activeActivityTab_; }
    /// `status` 1 lists the entry unless its button is listed. 0, or a closed module, removes the button.
    void doAction_refreshHotActivityInfo(const Json& entry);

private:
    void onCreate() override;
    void onActionNotify(const Json& entry);

    Json activeActivityTab_ = Json::array();
};
