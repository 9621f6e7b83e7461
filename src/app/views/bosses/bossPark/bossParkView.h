#pragma once

#include "app/views/stage/Window.h"

/// The boss park as a panel of its own, which the boss red-packet event opens.
class bossParkView : public Window {
protected:
    void onOpen() override;
};
