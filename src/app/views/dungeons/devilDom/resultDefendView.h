#pragma once

#include "app/views/dungeons/devilDom/DefenceDialog.h"

/// The end of a defence run: the kills and the experience, and the single or the double reward.
class resultDefendView : public DefenceDialog {
public:
    explicit resultDefendView(Json dataInfo);
    static Ref<resultDefendView> create(const Json& dataInfo) { return make<resultDefendView>(dataInfo); }

private:
    void onBuild() override;
    /// Sends the choice, after the dialog has gone.
    void choose(bool isdouble);
};
