#pragma once

#include "app/views/character/roleInfo/RoleDetailInfo.h"
#include "app/views/common/frames/Widget_CommonTabViewBackground.h"
#include "app/views/stage/Window.h"

/// The character window. Its first tab holds the paper doll and the attributes; the others hold views of
/// `Features`, each on a content panel of 864 by 509 points.
class RoleInfoView : public Window {
public:
    /// The numbers are a panel request's. The negative ones are the first tab with the doll on another page.
    enum class Tab { Suit = -2, Zodiac, Attributes, Titles, Meridians, HPMPStrength, InnerStrength, Wings };

    /// The window opened last; null when it has closed. Tabs add their popups to it.
    static RoleInfoView* getInstance();

    /// Guide mode 1 opens on the attributes, and points the player at `tab`.
    explicit RoleInfoView(Tab tab = Tab::Attributes, std::optional<int> titleID = {}, int guideMode = 0);

    /// Does nothing until the attributes tab has been shown.
    void showDropStoneUpgradeView() const;
    /// Null when no tab has that red dot.
    TabButton* getTabByHotPointID(HotPointID id) const;

protected:
    void onOpen() override;

private:
    std::vector<TabInfo> tabs();
    Ref<Node> createAttributesPage();
    void onDropStoneUpgraded(const Json& data) const;

    Tab tab_;
    std::optional<int> titleID_;
    int guideMode_;
    Ref<Widget_CommonTabViewBackground> frame_;
    Ref<RoleDetailInfo> details_;
};
