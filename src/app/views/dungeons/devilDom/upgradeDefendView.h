#pragma once

#include "app/views/dungeons/devilDom/DefenceDialog.h"

/// The upgrade of a defence tower by one level: its figure, level, power now and next, and the price.
class upgradeDefendView : public DefenceDialog {
public:
    explicit upgradeDefendView(Json dataInfo);
    static Ref<upgradeDefendView> create(const Json& dataInfo) { return make<upgradeDefendView>(dataInfo); }

private:
    void onBuild() override;
};
