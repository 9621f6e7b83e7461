#pragma once

#include "app/views/hud/HudComponent.h"

/// What the server asks of the HUD itself, and the list of team dungeons that one opener reads.
class ServerRequests : public HudComponent {
protected:
    void onEnter() override;

private:
    void onUiRequest(FuncID function, const Json& data);
    void openGroupCopyTeam(std::optional<int> copyID) const;

    Json baseInfo_groupCopy_;
};
