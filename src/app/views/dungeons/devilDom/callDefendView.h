#pragma once

#include "app/views/dungeons/devilDom/DefenceDialog.h"

/// The summoning of a defence tower: the common and the super tower side by side, each with its price.
class callDefendView : public DefenceDialog {
public:
    static constexpr int TOWER_TYPE_COMMON = 1, TOWER_TYPE_SUPER = 2;

    explicit callDefendView(Json dataInfo);
    static Ref<callDefendView> create(const Json& dataInfo) { return make<callDefendView>(dataInfo); }

private:
    void onBuild() override;
    void buildHalf(int towerType);
};
