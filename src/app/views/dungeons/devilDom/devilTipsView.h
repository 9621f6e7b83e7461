#pragma once

#include "app/views/stage/View.h"

/// The defence's banner in the middle of the screen: it plays once and goes.
class devilTipsView : public View {
public:
    devilTipsView() { setName("devilTipsView"); }
    static Ref<devilTipsView> create() { return make<devilTipsView>(); }

protected:
    void onEnter() override;
};
