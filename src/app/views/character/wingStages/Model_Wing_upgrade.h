#pragma once

#include "app/Features.h"
#include "app/views/character/wingStages/WingStage.h"
#include "core/Listening.h"
#include "engine/scene/Node.h"

/// Keeps the wing's stage table in the in-game cache while it is in the scene.
class Model_Wing_upgrade : public Listening<Node> {
public:
    /// Null unless one is in the scene.
    static Model_Wing_upgrade* getInstance();

    static bool hasTable();
    static std::vector<WingStage> stages();
    /// False for a reply without content, which changes nothing.
    static bool storeTable(const Json& rows);
    /// Asks for the table unless one with stages is cached.
    static void postMsg_queryInfo();

    /// Whether the player can pay for strengthening a wing that has a stage ahead.
    static bool hasNew();
    static Progress getUpgradeLoadingData();

protected:
    void onEnter() override;
};
