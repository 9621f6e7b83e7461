#pragma once

#include "app/views/social/roleChat/strip/StripWidget.h"

/// A row of icons for activities that the server or the client's own tests switch on; a tap tells the server.
class HotActivityIcons : public StripWidget {
public:
    static constexpr float kCellWidth = 56;
    static constexpr float kCellHeight = 60;
    /// Four and a half: the row ends short of the drink, clear of the middle of the screen.
    static constexpr float kWidest = 4.5F * kCellWidth;

    void updateHotActivityInfo(const Json& info);
    void addActivity(const Json& info);
    void removeActivity(int btnid);

protected:
    void onEnter() override;

private:
    void fitWidth();

    Ref<Node> activity_list_;
};
