#pragma once

#include "app/views/stage/Window.h"

/// A list of ten reward rows that carry nothing yet.
class SingleRewardView : public Window {
public:
    static Ref<SingleRewardView> create() { return make<SingleRewardView>(); }

protected:
    void onOpen() override;
};
