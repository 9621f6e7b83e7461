#pragma once

#include <map>

#include "app/views/bosses/BossPage.h"
#include "base/Json.h"
#include "protocol/ActivityEnums.h"
#include "protocol/Message.h"

/// The random bosses: a grid of three columns, each boss marked by where the player's level stands to its
/// range, the chosen boss's drops, the rules, the tries left, and go for a boss in range.
class DemonBossView : public BossPage {
public:
    void setViewFocus(const PageFocus& focus) override;

    /// Where the level stands to a range that holds both its ends.
    static RandomBossState stateOf(int level, int minLevel, int maxLevel);

protected:
    void onEnter() override;
    void onExit() override;

private:
    void onRecv(FuncID function, const Json& reply);
    void showDemonBossConfigInfo(const Json& config);
    void evaluate();
    void refreshDropItemList(int idx, RandomBossState state);
    void scrollToRow(int row, int rows);

    Json config_;
    std::map<int, Json> drops_;
    std::map<int, RandomBossState> states_;
    Ref<Node> cellTemplate_;
};
