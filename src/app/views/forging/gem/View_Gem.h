#pragma once

#include "app/views/common/frames/Widget_CommonTabViewBackground.h"
#include "app/views/stage/Window.h"

/// The gem window: the gem slots on tab 1, the runes on tab 2.
class View_Gem : public Window {
public:
    /// A tab above 1 opens that tab; any other opens the gems.
    explicit View_Gem(std::optional<int> tab = {});

protected:
    void onOpen() override;
    void onClose() override;

private:
    int selTab_;
    Ref<Widget_CommonTabViewBackground> frame_;
};
