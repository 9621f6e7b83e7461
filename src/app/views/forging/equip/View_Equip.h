#pragma once

#include "app/views/common/frames/Widget_CommonTabViewBackground.h"
#include "app/views/stage/Window.h"

/// The forge window: strengthen, bless, star-up, refine and the super weapon, each a tab of its own that is
/// built when first chosen and kept, hidden, until the window closes.
class View_Equip : public Window {
public:
    /// The window opened last; null when it has closed. Tabs put their rules in it.
    static View_Equip* getInstance();

    /// A tab above 1 is chosen at once. Guide mode 1 shows the first tab and points the player at `selTab`.
    explicit View_Equip(int selTab = 1, int guideMode = 0);

protected:
    void onOpen() override;

private:
    std::vector<TabInfo> tabs() const;
    void onTabChosen(int index, int previous);

    int selTab_;
    int guideMode_;
    Ref<Widget_CommonTabViewBackground> frame_;
};
