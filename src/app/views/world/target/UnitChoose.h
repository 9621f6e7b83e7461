#pragma once

#include <map>
#include <vector>

#include "core/Listening.h"
#include "core/world/UnitName.h"

class SM_IntValueChanged;
class SM_StrValueChanged;

/// Answers the request to switch target: it picks another player near the target, or near the main player,
/// who suits the attack mode, or else says why there is none.
class UnitChoose : public Model {
public:
    UnitChoose();

private:
    struct UnitInfo {
        int64_t objectID;
        UnitKind objectType;
        int pkState;
        UnitName names;
    };

    /// Null for a unit that has not appeared, and for an NPC.
    UnitInfo* getUnitInfo(int64_t objectID);
    void onIntValueChanged(const SM_IntValueChanged& change);
    void onStrValueChanged(const SM_StrValueChanged& change);
    void switchTarget();
    /// Drops those whom the attack mode spares, and gives the hint for when that leaves nobody.
    static std::string keepFoes(std::vector<UnitInfo>& candidates);

    std::map<int64_t, UnitInfo> unitInfoTable_;
};
